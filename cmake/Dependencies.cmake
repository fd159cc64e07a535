# Every package the project uses, found once here. A missing one makes the
# build smaller (the parts that need it are left out and the summary says
# so); with LECTARIA_REQUIRE_ALL a missing FLTK, SWORD library, GoogleTest or
# Google Benchmark is a configure error instead.
include(FeatureSummary)

option(LECTARIA_REQUIRE_ALL "Fail the configure step when an optional dependency is missing" OFF)

# CLI11 (libcli11-dev): the command lines of lectaria, lectaria-cli and
# lectaria-import. Header only; found as a package or as its header.
find_package(CLI11 CONFIG QUIET)
if(TARGET CLI11::CLI11)
  add_library(lectaria_cli11 INTERFACE)
  target_link_libraries(lectaria_cli11 INTERFACE CLI11::CLI11)
else()
  find_path(LECTARIA_CLI11_INCLUDE_DIR CLI/CLI.hpp)
  if(LECTARIA_CLI11_INCLUDE_DIR)
    add_library(lectaria_cli11 INTERFACE)
    target_include_directories(lectaria_cli11 SYSTEM INTERFACE ${LECTARIA_CLI11_INCLUDE_DIR})
  endif()
endif()
add_feature_info("Command lines" "TARGET lectaria_cli11" "CLI11 for lectaria, lectaria-cli and lectaria-import (libcli11-dev)")

# FLTK 1.3 (the Xft build) and X11 itself, for asking whether the display
# opens before FLTK would give up: the GUI back end.
find_path(LECTARIA_FLTK_INCLUDE_DIR FL/Fl.H)
find_library(LECTARIA_FLTK_LIBRARY NAMES fltk)
find_library(LECTARIA_X11_LIBRARY NAMES X11)
if(LECTARIA_FLTK_INCLUDE_DIR AND LECTARIA_FLTK_LIBRARY AND LECTARIA_X11_LIBRARY)
  add_library(lectaria_fltk INTERFACE IMPORTED GLOBAL)
  set_target_properties(lectaria_fltk PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${LECTARIA_FLTK_INCLUDE_DIR}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${LECTARIA_FLTK_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${LECTARIA_FLTK_LIBRARY};${LECTARIA_X11_LIBRARY}")
endif()
add_feature_info("GUI back end" "TARGET lectaria_fltk" "FLTK and X11 for the desktop program (libfltk1.3-dev, libx11-dev)")

# The SWORD library, through pkg-config or as library and header: the
# importer.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(SWORD QUIET IMPORTED_TARGET sword)
endif()
if(SWORD_FOUND)
  add_library(lectaria_sword INTERFACE)
  target_link_libraries(lectaria_sword INTERFACE PkgConfig::SWORD)
else()
  find_library(SWORD_LIBRARY sword)
  find_path(SWORD_INCLUDE_DIR swmgr.h PATH_SUFFIXES sword)
  if(SWORD_LIBRARY AND SWORD_INCLUDE_DIR)
    add_library(lectaria_sword INTERFACE)
    target_include_directories(lectaria_sword SYSTEM INTERFACE ${SWORD_INCLUDE_DIR})
    target_link_libraries(lectaria_sword INTERFACE ${SWORD_LIBRARY})
  endif()
endif()
add_feature_info("Importer" "TARGET lectaria_sword" "the SWORD library for lectaria-import and the sample Bibles (libsword-dev)")

if(LECTARIA_BUILD_TESTS)
  find_package(GTest QUIET)
  add_feature_info("Tests" "TARGET GTest::gtest" "GoogleTest (libgtest-dev)")
endif()
if(LECTARIA_BUILD_BENCH)
  find_package(benchmark QUIET)
  add_feature_info("Benchmarks" "TARGET benchmark::benchmark" "Google Benchmark (libbenchmark-dev)")
endif()

if(LECTARIA_REQUIRE_ALL)
  set(missing)
  if(NOT TARGET lectaria_fltk)
    list(APPEND missing "FLTK (libfltk1.3-dev, libx11-dev)")
  endif()
  if(NOT TARGET lectaria_sword)
    list(APPEND missing "the SWORD library (libsword-dev)")
  endif()
  if(NOT TARGET lectaria_cli11)
    list(APPEND missing "CLI11 (libcli11-dev)")
  endif()
  if(LECTARIA_BUILD_TESTS AND NOT TARGET GTest::gtest)
    list(APPEND missing "GoogleTest (libgtest-dev)")
  endif()
  if(LECTARIA_BUILD_BENCH AND NOT TARGET benchmark::benchmark)
    list(APPEND missing "Google Benchmark (libbenchmark-dev)")
  endif()
  if(missing)
    list(JOIN missing ", " missing_text)
    message(FATAL_ERROR "LECTARIA_REQUIRE_ALL is on and these are missing: ${missing_text}")
  endif()
endif()
