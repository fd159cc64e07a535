# The one version of the programs, their man pages, the metainfo and the
# Debian changelog: the project's version number and its release stage
# ("b1" is the first beta; empty for the release itself).
set(LECTARIA_VERSION_STAGE b1)
set(LECTARIA_VERSION ${PROJECT_VERSION}${LECTARIA_VERSION_STAGE})
set(LECTARIA_RELEASE_DATE 2026-12-26)
# Debian sorts "1.0~b1" before "1.0".
if(LECTARIA_VERSION_STAGE)
  set(LECTARIA_DEBIAN_VERSION ${PROJECT_VERSION}~${LECTARIA_VERSION_STAGE})
else()
  set(LECTARIA_DEBIAN_VERSION ${PROJECT_VERSION})
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/LectariaVersion.h.in
               ${CMAKE_BINARY_DIR}/generated/LectariaVersion.h @ONLY)
add_library(lectaria_version INTERFACE)
target_include_directories(lectaria_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
foreach(program lectaria lectaria-cli lectaria-import)
  if(TARGET ${program})
    target_link_libraries(${program} PRIVATE lectaria_version)
  endif()
endforeach()
