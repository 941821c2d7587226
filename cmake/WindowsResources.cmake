# Gives a Windows executable the program's version resource and icon, which
# Explorer, the Start menu and the install record read. Nothing elsewhere.
function(tonarik_add_windows_resources target)
    if(NOT WIN32)
        return()
    endif()
    set(rc ${CMAKE_BINARY_DIR}/windows_resources/tonarik.rc)
    set(icon ${CMAKE_BINARY_DIR}/windows_resources/tonarik.ico)
    if(NOT TARGET tonarik_windows_icon)
        find_program(RSVG_CONVERT rsvg-convert REQUIRED)
        find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
        set(svg ${CMAKE_SOURCE_DIR}/app/resources/tonarik.svg)
        set(pngs)
        foreach(size 16 24 32 48 64 256)
            set(png ${CMAKE_BINARY_DIR}/windows_resources/icon-${size}.png)
            add_custom_command(OUTPUT ${png}
                COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
                DEPENDS ${svg})
            list(APPEND pngs ${png})
        endforeach()
        add_custom_command(OUTPUT ${icon}
            COMMAND ${IMAGEMAGICK_CONVERT} ${pngs} ${icon}
            DEPENDS ${pngs}
            COMMENT "Making the program's icon")
        add_custom_target(tonarik_windows_icon DEPENDS ${icon})
        set(TONARIK_ICON_FILE ${icon})
        configure_file(${CMAKE_SOURCE_DIR}/app/version.rc.in ${rc} @ONLY)
    endif()
    target_sources(${target} PRIVATE ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${icon})
    add_dependencies(${target} tonarik_windows_icon)
endfunction()

# The resource file `qrc` as the target builds it. On Windows, whose Qt here
# has no Svg module, each SVG picture becomes a PNG drawn at four times its
# size (twice for the large ones) under the same alias, so the code asks for
# the same names; Qt scales the PNG to each size it shows.
function(tonarik_picture_resources out qrc)
    if(NOT WIN32)
        set(${out} ${qrc} PARENT_SCOPE)
        return()
    endif()
    find_program(RSVG_CONVERT rsvg-convert REQUIRED)
    get_filename_component(name ${qrc} NAME)
    get_filename_component(folder ${qrc} DIRECTORY)
    set(pictures ${CMAKE_CURRENT_BINARY_DIR}/pictures)
    file(MAKE_DIRECTORY ${pictures})
    file(READ ${qrc} text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
    string(REGEX MATCHALL "<file alias=\"[^\"]+\">[^<]+\\.svg</file>" files "${text}")
    foreach(file IN LISTS files)
        string(REGEX REPLACE "<file alias=\"([^\"]+)\">([^<]+)</file>" "\\1;\\2" parts "${file}")
        list(GET parts 0 alias)
        list(GET parts 1 svg)
        file(READ ${folder}/${svg} picture)
        string(REGEX MATCH "width=\"([0-9]+)\"" ignored "${picture}")
        set(zoom 4)
        if(CMAKE_MATCH_1 GREATER 64)
            set(zoom 2)
        endif()
        get_filename_component(stem ${svg} NAME_WE)
        execute_process(COMMAND ${RSVG_CONVERT} -z ${zoom} -o ${pictures}/${stem}.png
                                ${folder}/${svg} COMMAND_ERROR_IS_FATAL ANY)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${svg})
        string(REPLACE "${file}" "<file alias=\"${alias}\">${pictures}/${stem}.png</file>"
                       text "${text}")
    endforeach()
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name} "${text}")
    set(${out} ${CMAKE_CURRENT_BINARY_DIR}/${name} PARENT_SCOPE)
endfunction()
