# tonarik_add_library(<name> [QT] [FOLDER <folder>] SOURCES ... [PUBLIC ...] [PRIVATE ...])
#
# One module's library, tonarik_<name> with the alias tonarik::<name>. Its
# headers are included as "<folder>/header.h" (the folder defaults to the
# name): every module has an include root of its own holding just a link to
# its folder, so a module can include only what it links, and an include of
# a module it does not link fails to build. QT adds the definitions every
# Qt-using module is built with.
function(tonarik_include_root folder out)
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    if(NOT EXISTS ${root}/${folder})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

function(tonarik_add_library name)
    cmake_parse_arguments(ARG "QT" "FOLDER" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    add_library(tonarik_${name} STATIC ${ARG_SOURCES})
    tonarik_include_root(${ARG_FOLDER} root)
    target_include_directories(tonarik_${name} PUBLIC ${root})
    target_link_libraries(tonarik_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE}
                                                 tonarik::warnings)
    if(ARG_QT)
        target_compile_definitions(tonarik_${name} PUBLIC QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII)
    endif()
    add_library(tonarik::${name} ALIAS tonarik_${name})
endfunction()
