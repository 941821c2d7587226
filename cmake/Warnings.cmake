# Warnings are errors for every target of this project (not for third-party code).
add_library(tonarik_warnings INTERFACE)
target_compile_options(tonarik_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Werror)
# GCC 12 at -O3 (the Windows build) reports an overlapping copy inside
# libstdc++ for "literal" + std::string&& (GCC bug 105329): a false alarm in
# the standard library's own code, not in ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(tonarik_warnings INTERFACE -Wno-restrict)
endif()
add_library(tonarik::warnings ALIAS tonarik_warnings)
