# The catalogue editing's tests, in the full build and in the Windows check.
tonarik_add_test(catalogue_editing_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/maker/catalogue_editor_test.cpp
            ${CMAKE_SOURCE_DIR}/tests/maker/set_editing_test.cpp
            ${CMAKE_SOURCE_DIR}/tests/maker/user_text_test.cpp
    LIBRARIES tonarik::catalogue_editing tonarik::test_support)
