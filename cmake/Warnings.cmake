# The warnings every target of this project is built with (not third-party
# code); errors in make test, the Windows builds and CI (TONARIK_WERROR), so a
# distribution's newer compiler cannot break a package build.
add_library(tonarik_warnings INTERFACE)
target_compile_options(tonarik_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(TONARIK_WERROR)
    target_compile_options(tonarik_warnings INTERFACE -Werror)
endif()
# GCC 12 at -O3 (the Windows build) reports an overlapping copy inside
# libstdc++ for "literal" + std::string&& (GCC bug 105329): a false alarm in
# the standard library's own code, not in ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(tonarik_warnings INTERFACE -Wno-restrict)
endif()
add_library(tonarik::warnings ALIAS tonarik_warnings)
