# Warnings are errors for every target of this project (not for third-party code).
add_library(tonarik_warnings INTERFACE)
target_compile_options(tonarik_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Werror)
add_library(tonarik::warnings ALIAS tonarik_warnings)
