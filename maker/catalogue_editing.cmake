# Editing the catalogue and naming sets: plain C++ over the samples module,
# so the Windows check builds and runs it with the plain modules.
add_library(tonarik_catalogue_editing STATIC
    ${CMAKE_SOURCE_DIR}/maker/catalogue_editor.cpp
    ${CMAKE_SOURCE_DIR}/maker/catalogue_lock.cpp
    ${CMAKE_SOURCE_DIR}/maker/set_editing.cpp
    ${CMAKE_SOURCE_DIR}/maker/set_folder.cpp
    ${CMAKE_SOURCE_DIR}/maker/set_name.cpp
    ${CMAKE_SOURCE_DIR}/maker/set_origin.cpp
    ${CMAKE_SOURCE_DIR}/maker/user_text.cpp
)
target_include_directories(tonarik_catalogue_editing PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tonarik_catalogue_editing PUBLIC tonarik::samples PRIVATE tonarik::warnings)
add_library(tonarik::catalogue_editing ALIAS tonarik_catalogue_editing)
