# One test executable per module, linking only that module (and what it
# already depends on), so a wrong dependency fails to link.
include(GoogleTest)
# Tests include their helpers as "tests/support/...".
tonarik_include_root(tests TONARIK_TESTS_INCLUDE)
function(tonarik_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${TONARIK_TESTS_INCLUDE})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main
                                          tonarik::warnings)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120)
endfunction()
