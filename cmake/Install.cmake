# What `cmake --install` puts where (GNUInstallDirs): the three programs,
# their man pages, the desktop entry, the metainfo, the icons and the bash
# completions; and the tests that check the installed tree.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Version.cmake)

set(lectaria_data ${CMAKE_SOURCE_DIR}/data)
set(lectaria_generated ${CMAKE_BINARY_DIR}/data)
set(lectaria_programs)
foreach(program lectaria lectaria-cli lectaria-import)
  if(TARGET ${program})
    list(APPEND lectaria_programs ${program})
  endif()
endforeach()
if(lectaria_programs)
  install(TARGETS ${lectaria_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The desktop program started from its build folder finds the sample modules
# below it; the marker beside it says so, an install never copies it.
set(LECTARIA_BUILD_TREE_MARKER lectaria.build-tree)
if(TARGET lectaria)
  target_compile_definitions(lectaria PRIVATE LECTARIA_BUILD_TREE_MARKER="${LECTARIA_BUILD_TREE_MARKER}")
  set(marker $<TARGET_FILE_DIR:lectaria>/${LECTARIA_BUILD_TREE_MARKER})
  add_custom_target(lectaria_build_tree_marker ALL
    COMMAND ${CMAKE_COMMAND} -E touch ${marker}
    COMMENT "Marking the build folder of lectaria"
    VERBATIM)
  add_dependencies(lectaria lectaria_build_tree_marker)
endif()

# Man pages from the programs' own --help and --version, with the examples
# and files written by hand, so they never drift from the options.
find_program(LECTARIA_HELP2MAN help2man)
set(lectaria_man_dir ${lectaria_generated}/man1)
set(lectaria_man_pages)
set(lectaria_man_name_lectaria "scripture reader and search tool for small touch screens")
set(lectaria_man_name_lectaria-cli "the Lectaria reader without a window, for scripts")
set(lectaria_man_name_lectaria-import "make Lectaria modules from SWORD Bibles and USFM files")
if(LECTARIA_HELP2MAN)
  foreach(program ${lectaria_programs})
    set(page ${lectaria_man_dir}/${program}.1)
    set(include ${lectaria_data}/man/${program}.h2m)
    add_custom_command(
      OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${lectaria_man_dir}
      COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${LECTARIA_HELP2MAN} --no-info --section=1
              "--name=${lectaria_man_name_${program}}" --include=${include} --output=${page}
              $<TARGET_FILE:${program}>
      DEPENDS ${program} ${include}
      COMMENT "Writing the man page of ${program}"
      VERBATIM)
    list(APPEND lectaria_man_pages ${page})
  endforeach()
  add_custom_target(lectaria_man_pages ALL DEPENDS ${lectaria_man_pages})
  install(FILES ${lectaria_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "Man pages not built: help2man was not found")
endif()

if(TARGET lectaria)
  install(FILES ${lectaria_data}/lectaria.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  configure_file(${lectaria_data}/lectaria.metainfo.xml.in ${lectaria_generated}/lectaria.metainfo.xml @ONLY)
  install(FILES ${lectaria_generated}/lectaria.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icon as the program draws it, rendered to PNG at build time.
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/icon ${CMAKE_BINARY_DIR}/tools/icon)
  set(lectaria_icon_dir ${lectaria_generated}/icons)
  set(lectaria_icons)
  foreach(size 16 32 48 64 128 256)
    list(APPEND lectaria_icons ${lectaria_icon_dir}/hicolor/${size}x${size}/apps/lectaria.png)
  endforeach()
  add_custom_command(
    OUTPUT ${lectaria_icons}
    COMMAND lectaria-render-icon ${lectaria_icon_dir}
    DEPENDS lectaria-render-icon
    COMMENT "Rendering the program icon"
    VERBATIM)
  add_custom_target(lectaria_icons ALL DEPENDS ${lectaria_icons})
  install(DIRECTORY ${lectaria_icon_dir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

foreach(program lectaria-cli lectaria-import)
  if(TARGET ${program})
    install(FILES ${lectaria_data}/completion/${program}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  endif()
endforeach()

if(LECTARIA_BUILD_TESTS)
  set(install_tests ${CMAKE_SOURCE_DIR}/tests/install)
  # Installs into a DESTDIR of its own and checks the tree, the desktop
  # entry, the metainfo, the man pages against --help and the versions.
  add_test(NAME install_tree
           COMMAND bash ${install_tests}/check-installed-tree.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}
                   ${LECTARIA_VERSION} ${LECTARIA_DEBIAN_VERSION})
  set_tests_properties(install_tree PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
  if(TARGET lectaria AND TARGET lectaria-import)
    # The installed programs: the importer writes into the module library,
    # the installed reader lists it; the build's reader keeps its samples.
    add_test(NAME installed_library_under_xvfb
             COMMAND ${CMAKE_SOURCE_DIR}/tests/gui/run-with-xvfb.sh
                     bash ${install_tests}/check-module-library.sh ${CMAKE_BINARY_DIR}
                     $<TARGET_FILE:lectaria>)
    set_tests_properties(installed_library_under_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
  endif()
endif()
