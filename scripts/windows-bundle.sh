#!/usr/bin/env bash
# Assembles the Windows release from the cross-built program
# (scripts/windows-build.sh) in build/windows:
#   Tonarik-<version>-win64.zip  - unpack anywhere and run: the program's
#       folder holds its DLLs, Qt's plugins, the demo set and the help;
#   Tonarik-<version>-setup.exe  - a per-user installer: the program in
#       bin\, the shipped sets and help in share\tonarik\ (read only), so
#       the user's own sets go to the user's data folder, as on Linux.
# The DLLs are those the executables and plugins import, found by reading
# their import tables, not listed by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/windows/program
out=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="Tonarik-$version-win64"
stage="$out/$name"
objdump=x86_64-w64-mingw32-objdump
export WINEDEBUG=-all

rm -rf "$stage"
mkdir -p "$stage"
cp "$build/bin/tonarik.exe" "$build/bin/tonarik-zestaw.exe" "$build/bin/tonarik-badanie.exe" \
    "$build/bin/qt.conf" "$stage/"
mapfile -t plugins < "$build/shipped_qt_plugins.txt"  # the build's own list
for plugin in "${plugins[@]}"; do
    mkdir -p "$stage/$(dirname "$plugin")"
    cp "$build/bin/$plugin" "$stage/$plugin"
done
mkdir -p "$stage/translations" "$stage/help"
cp "$build/bin/translations/qtbase_pl.qm" "$stage/translations/"
cp help/tonarik.html help/tonarik_en.html "$stage/help/"
# The licence and the libraries' notices, beside the program (as .txt: a
# Windows user opens them with a double click).
cp COPYING "$stage/COPYING.txt"
cp THIRD-PARTY-NOTICES "$stage/THIRD-PARTY-NOTICES.txt"

# Every DLL reachable from the executables and plugins that the build folder
# holds; the rest are Windows' own.
queue=("$stage/tonarik.exe" "$stage/tonarik-zestaw.exe" "$stage/tonarik-badanie.exe")
for plugin in "${plugins[@]}"; do queue+=("$stage/$plugin"); done
declare -A seen=()
system=()
while [[ ${#queue[@]} -gt 0 ]]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [[ -n "${seen[$key]:-}" ]] && continue
        seen[$key]=1
        found=$(find "$build/bin" -maxdepth 1 -iname "$dll" | head -n1)
        if [[ -z "$found" ]]; then
            system+=("$dll")
            continue
        fi
        cp "$found" "$stage/"
        queue+=("$stage/$(basename "$found")")
    done < <($objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
echo "DLLs of the program: $(cd "$stage" && ls *.dll | tr '\n' ' ')"
echo "Windows' own: ${system[*]}"
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# The demo set, the same bytes as every Linux install's, so a study of it
# needs no files handed out: made by the host's own maker. The Windows
# build's encoders round their floating point through another C library and
# give other bytes (AAC, Vorbis, one MP3 class), though they sound alike.
host_maker=${HOST_MAKER:-build/release/bin/tonarik-zestaw}
echo "Making the demo set with $host_maker"
"$host_maker" --demo --folder "$stage/Sample" >/dev/null 2>"$out/demo.log" ||
    { cat "$out/demo.log" >&2; exit 1; }
[[ -f "$stage/Sample/config.ini" && -f "$stage/Sample/Demo/wav.wav" ]] ||
    { echo "the demo set was not made" >&2; exit 1; }

rm -f "$out/$name.zip"
(cd "$out" && cmake -E tar cf "$name.zip" --format=zip "$name")
echo "$out/$name.zip: $(du -k "$out/$name.zip" | cut -f1) KiB"

# The installer's layout, and the list of files its uninstaller removes.
setup="$out/setup-stage"
rm -rf "$setup"
mkdir -p "$setup/bin" "$setup/share/tonarik"
cp -r "$stage/." "$setup/bin/"
mv "$setup/bin/Sample" "$setup/bin/help" "$setup/share/tonarik/"
{
    (cd "$setup" && find . -type f | sed 's|^\./||' | sort) | while read -r file; do
        echo "Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$setup" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r dir; do
        echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done
} > "$out/uninstall-files.nsh"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$(realpath "$setup")" \
    -DUNINSTALL_LIST="$(realpath "$out/uninstall-files.nsh")" \
    -DICON="$(realpath "$build/windows_resources/tonarik.ico")" \
    -DOUTFILE="$(realpath -m "$out/Tonarik-$version-setup.exe")" packaging/windows/tonarik.nsi
echo "$out/Tonarik-$version-setup.exe: $(du -k "$out/Tonarik-$version-setup.exe" | cut -f1) KiB"
