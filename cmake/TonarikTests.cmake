# One test executable per module, linking only that module (and what it
# already depends on), so a wrong dependency fails to link.
include(GoogleTest)
function(tonarik_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main
                                          tonarik::warnings)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120)
endfunction()
