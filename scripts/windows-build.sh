#!/usr/bin/env bash
# Cross-builds the Windows program in build/windows/program against the
# libraries of scripts/windows-deps.sh (which must have run). Arguments are
# the targets to build; none builds everything, the tests included.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(scripts/windows-deps.sh --prefix)
if [[ ! -f "$prefix/.complete" ]]; then
    echo "The Windows libraries are not built yet: run scripts/windows-deps.sh (make windows)." >&2
    exit 1
fi
build=build/windows/program
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTONARIK_BENCH=OFF -DTONARIK_WERROR=ON >/dev/null
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$build" -j "${JOBS:-$(nproc)}" "${targets[@]}"
