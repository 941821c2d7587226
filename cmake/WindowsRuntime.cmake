# The cross-built Windows program: its executables and tests run under Wine
# straight from the build folder, so everything they load at run time is
# copied beside them once, at configure time: the DLLs of the libraries'
# prefix, the compiler's runtime, the Qt plugins they use, Qt's Polish texts
# and a qt.conf that makes the executable's folder Qt's prefix.
find_package(Qt6 REQUIRED COMPONENTS Core)
set(TONARIK_WINDOWS_PREFIX ${QT6_INSTALL_PREFIX})
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

# The plugins the program needs; the offscreen platform only for the tests.
set(TONARIK_QT_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll)
# The release ships the same ones (scripts/windows-bundle.sh reads this list).
list(JOIN TONARIK_QT_PLUGINS "\n" shipped_plugins)
file(WRITE ${CMAKE_BINARY_DIR}/shipped_qt_plugins.txt "${shipped_plugins}\n")

function(tonarik_compiler_runtime out)
    set(found)
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "The compiler's ${dll} was not found")
        endif()
        list(APPEND found ${path})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()
tonarik_compiler_runtime(TONARIK_COMPILER_RUNTIME)

set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(GLOB prefix_dlls ${TONARIK_WINDOWS_PREFIX}/bin/*.dll)
file(COPY ${prefix_dlls} ${TONARIK_COMPILER_RUNTIME} DESTINATION ${bin})
foreach(plugin IN LISTS TONARIK_QT_PLUGINS ITEMS platforms/qoffscreen.dll)
    get_filename_component(kind ${plugin} DIRECTORY)
    file(COPY ${TONARIK_WINDOWS_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin} DESTINATION ${bin}/${kind})
endforeach()
set(TONARIK_QT_TRANSLATIONS /usr/share/qt6/translations/qtbase_pl.qm)
file(COPY ${TONARIK_QT_TRANSLATIONS} DESTINATION ${bin}/translations)
file(COPY ${CMAKE_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION ${bin})

# RapidJSON is headers only, the same for every platform: the build
# machine's copy serves, without putting its whole include folder in reach.
find_path(TONARIK_RAPIDJSON_HEADERS rapidjson/document.h PATHS /usr/include
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${TONARIK_RAPIDJSON_HEADERS}/rapidjson
     DESTINATION ${CMAKE_BINARY_DIR}/third_party/include)
set(TONARIK_RAPIDJSON_INCLUDE ${CMAKE_BINARY_DIR}/third_party/include)
set(TONARIK_HOST_DRIVE Z:)  # where Wine shows the build machine's root

# Qt's offscreen platform on Windows draws with FreeType from one folder of
# fonts, none by default: the window tests get the fonts the Linux runs use.
# (The real program uses Windows' own fonts through its own font engine.)
file(GLOB test_fonts /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation/*.ttf)
file(COPY ${test_fonts} DESTINATION ${CMAKE_BINARY_DIR}/test_fonts)
set(TONARIK_TEST_FONTS "QT_QPA_FONTDIR=${TONARIK_HOST_DRIVE}${CMAKE_BINARY_DIR}/test_fonts")
