# Warning flags for every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                    -Wcast-align -Wunused -Woverloaded-virtual -Wformat=2)
if(LECTARIA_WERROR)
  add_compile_options(-Werror)
endif()

# The shared test data beside the checkout (the Russian corpus); tests and
# benchmarks that need it skip when it is absent.
set(LECTARIA_SHARED_DIR "${CMAKE_SOURCE_DIR}/../shared" CACHE PATH
    "Folder of the shared test data (corpus/russian/...)")

# lectaria_test(NAME SOURCES... LIBS lib...) builds one GoogleTest binary and
# registers its cases with CTest, each with a timeout so nothing can hang CI.
function(lectaria_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120
      ENVIRONMENT "LECTARIA_SHARED_DIR=${LECTARIA_SHARED_DIR}")
endfunction()
