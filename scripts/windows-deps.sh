#!/usr/bin/env bash
# Builds the libraries the Windows program needs (Qt, SDL2, libsndfile with
# its codecs, libsoxr, LAME, libopusenc, FFmpeg's AAC) for x86_64-w64-mingw32 from the Debian source
# packages of the versions this Debian ships, into a prefix under the user's
# cache folder. The prefix is named after those versions and this recipe, so
# it is built once per machine; it counts as done only once its last library
# is installed (the .complete file), and a failed run resumes where it stopped.
#
#   scripts/windows-deps.sh           build what is missing, print the prefix
#   scripts/windows-deps.sh --prefix  print the prefix for the current versions
#   scripts/windows-deps.sh --check   succeed only if that prefix is complete
#   scripts/windows-deps.sh --has-base  succeed if its long part (Qt and the
#                                     first libraries, an hour) is built: the
#                                     later additions take minutes
set -euo pipefail

# Raise when the way a library is built changes: a new prefix is then built.
recipe=1
host=x86_64-w64-mingw32
jobs=${JOBS:-$(nproc)}
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/tonarik/windows-deps"

# The Debian binary packages whose sources are built, in build order (each
# needs only those before it; Qt first, as the longest). Their source names and versions come from
# apt's lists, which every machine has, so the prefix is found without
# source entries.
# (Qt's Svg module is not among them: the archive here does not serve its
# source, so the Windows build draws its pictures from PNG renditions.)
binaries=(qt6-base-dev libogg-dev libflac-dev libvorbis-dev libopus-dev
          libmpg123-dev libmp3lame-dev libsndfile1-dev libsoxr-dev libsdl2-dev)

source_of() {  # prints "name version" of a binary package's source
    apt-cache show --no-all-versions "$1" | awk '
        /^Package:/ { pkg = $2 }
        /^Version:/ { ver = $2 }
        /^Source:/  { src = $2; if ($3 != "") { sver = $3; gsub(/[()]/, "", sver) } }
        END { if (src == "") src = pkg; if (sver == "") sver = ver; sub(/^[0-9]+:/, "", sver)
              print src, sver }'
}

# Libraries added after the first ones, built into the same prefix on top of
# them: each counts as built by a stamp naming its version, so adding one (or
# a new version of one) builds only that, not the hour of Qt again.
additions=(zlib1g-dev libxlsxwriter-dev libkissfft-dev libutf8proc-dev libopusenc-dev
           libavcodec-dev libminizip-dev)

sources=()
for binary in "${binaries[@]}"; do
    sources+=("$(source_of "$binary")")
done
added=()
for binary in "${additions[@]}"; do
    added+=("$(source_of "$binary")")
done
compiler=$(${host}-g++-posix -dumpversion 2>/dev/null || echo none)
key=$( (echo "recipe $recipe compiler $compiler"; printf '%s\n' "${sources[@]}") |
       sha256sum | cut -c1-12)
prefix="$cache_root/win64-$key"

additions_built() {
    local entry name version
    for entry in "${added[@]}"; do
        read -r name version <<< "$entry"
        [[ -f "$prefix/.built-$name-$version" ]] || return 1
    done
}

case "${1:-}" in
    --prefix) echo "$prefix"; exit 0 ;;
    --check) test -f "$prefix/.complete" && additions_built; exit ;;
    --has-base) test -f "$prefix/.complete"; exit ;;
    "") ;;
    *) echo "usage: $0 [--prefix|--check|--has-base]" >&2; exit 2 ;;
esac

if [[ -f "$prefix/.complete" ]] && additions_built; then
    echo "$prefix"
    exit 0
fi

downloads="$cache_root/sources"
work="$cache_root/work-$key"
logs="$work/logs"
mkdir -p "$prefix" "$downloads" "$logs"
echo "Building the Windows libraries into $prefix"

# apt-get source needs source entries for the Debian suites apt already uses.
ensure_source_entries() {
    if apt-get --print-uris -qq source "${sources[0]%% *}" >/dev/null 2>&1; then
        return
    fi
    if [[ $(id -u) -ne 0 ]]; then
        echo "apt has no source entries (deb-src); add them for your Debian suites and run" >&2
        echo "  sudo apt-get update" >&2
        exit 1
    fi
    local list=/etc/apt/sources.list.d/tonarik-deb-src.sources
    echo "  adding source entries for Debian's suites ($list)"
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ "$file" == "$list" ]] && continue
        grep -qi 'debian' "$file" || continue
        # Each stanza that lists binaries gets a twin that lists sources.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb/ && !/deb-src/ && /debian/ {
                 sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file"
    done > "$list.new"
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list > /etc/apt/sources.list.d/tonarik-deb-src.list
    fi
    mv "$list.new" "$list"
    apt-get update -qq
}

# Downloads a source package's files into the cache; fails when the archive
# does not serve one of them (a signature file it may leave out).
download() {  # name=version as apt takes it
    (cd "$downloads" && apt-get --print-uris -qq source "$1" |
        while read -r uri file _; do
            uri=${uri//\'/}
            [[ -f "$file" ]] && continue
            /usr/lib/apt/apt-helper download-file "$uri" "$file.part" >/dev/null 2>&1 &&
                mv "$file.part" "$file" || {
                rm -f "$file.part"
                [[ "$file" == *.asc ]] || { echo "cannot download $uri" >&2; exit 1; }
            }
        done)
}

# Unpacks a source package (downloaded once into the cache). A .dsc whose
# signature file the archive no longer serves is unpacked by hand. When the
# archive does not serve the version asked for (a security update whose
# source it lacks), the newest version of the package it does serve is
# built instead.
unpack() {
    local name=$1 version=$2 into=$3
    if [[ ! -f "$downloads/${name}_${version}.dsc" ]]; then
        # apt wants versions with their epoch (zlib's "1:"); file names leave it out.
        local full bare fetched=""
        while read -r full; do
            bare=${full#*:}
            [[ "$full" == *:* ]] || bare=$full
            if [[ "$bare" == "$version" ]] && download "$name=$full"; then
                fetched=$bare
                break
            fi
        done < <(apt-cache showsrc "$name" | awk '/^Version:/ { print $2 }')
        if [[ -z "$fetched" ]]; then
            while read -r full; do
                bare=${full#*:}
                [[ "$full" == *:* ]] || bare=$full
                if download "$name=$full" 2>/dev/null; then
                    echo "  (the archive serves no source of $name $version; building $bare)"
                    version=$bare
                    fetched=$bare
                    break
                fi
            done < <(apt-cache showsrc "$name" | awk '/^Version:/ { print $2 }' | sort -rV)
        fi
        [[ -n "$fetched" ]] || { echo "cannot download the source of $name" >&2; return 1; }
    fi
    local dsc="$downloads/${name}_${version}.dsc"
    rm -rf "$into"
    if ! dpkg-source --no-check -x "$dsc" "$into" >/dev/null 2>&1; then
        rm -rf "$into"
        mkdir -p "$into"
        tar -xf "$(ls "$downloads/${name}_${version%-*}".orig.tar.* | grep -v '\.asc$' | head -n1)" \
            -C "$into" --strip-components=1
        tar -xf "$downloads/${name}_${version}".debian.tar.* -C "$into"
        if [[ -f "$into/debian/patches/series" ]]; then
            grep -v '^\s*\(#\|$\)' "$into/debian/patches/series" | while read -r patch _; do
                patch -d "$into" -p1 -s < "$into/debian/patches/$patch"
            done
        fi
    fi
}

write_toolchain() {
    mkdir -p "$prefix/share"
    cat > "$prefix/share/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER ${host}-gcc-posix)
set(CMAKE_CXX_COMPILER ${host}-g++-posix)
set(CMAKE_RC_COMPILER ${host}-windres)
set(CMAKE_FIND_ROOT_PATH "$prefix" /usr/${host})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=""

cmake_build() {  # source folder, then the project's own options
    local src=$1
    shift
    cmake -S "$src" -B "$src/build-win64" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/share/toolchain.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF "$@"
    cmake --build "$src/build-win64" -j "$jobs"
    cmake --install "$src/build-win64"
}

autotools_build() {  # source folder, then configure's options
    local src=$1
    shift
    (cd "$src" && ./configure --host=$host --prefix="$prefix" --enable-shared --disable-static \
        CC=${host}-gcc-posix CXX=${host}-g++-posix "$@" && make -j "$jobs" && make install)
}

build_libogg() {
    sed -i '/^LIBRARY/d' "$1/win32/ogg.def"
    cmake_build "$1" -DINSTALL_DOCS=OFF
}
build_flac() {
    cmake_build "$1" -DWITH_OGG=ON -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF \
        -DBUILD_EXAMPLES=OFF -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF
}
build_libvorbis() {
    sed -i '/^LIBRARY\s*$/d' "$1"/win32/vorbis*.def
    cmake_build "$1"
}
build_opus() {  # its CMake files are incomplete in the release tarball
    autotools_build "$1" --disable-doc --disable-extra-programs CPPFLAGS=-D_FORTIFY_SOURCE=0
}
build_mpg123() {
    autotools_build "$1" --with-audio=dummy --disable-modules --disable-components \
        --enable-libmpg123
}
# A pkg-config file for a library whose build installs none on Windows.
write_pc() {  # name, version, link flags
    cat > "$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 (cross-built for Windows)
Version: $2
Libs: -L\${libdir} $3
Cflags: -I\${includedir}
EOF
}
build_lame() {  # the symbol list names a function the library no longer has
    sed -i '/^lame_init_old$/d' "$1/include/libmp3lame.sym"
    autotools_build "$1" --disable-frontend
    write_pc lame 3.100 -lmp3lame
}
build_libsndfile() {
    cmake_build "$1" -DENABLE_EXTERNAL_LIBS=ON -DENABLE_MPEG=ON -DBUILD_PROGRAMS=OFF \
        -DBUILD_EXAMPLES=OFF -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF -DBUILD_REGTEST=OFF
}
build_libsoxr() {
    cmake_build "$1" -DWITH_OPENMP=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
    [[ -f "$prefix/lib/pkgconfig/soxr.pc" ]] || write_pc soxr 0.1.3 -lsoxr
}
build_libsdl2() {
    cmake_build "$1" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
}
build_qt6-base() {
    # Debian's source has no wintab, and with Direct2D off the platform
    # plugin must not reach for the DirectWrite font database it brings.
    sed -i 's/#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$1/src/plugins/platforms/windows/qwindowsintegration.cpp"
    cmake_build "$1" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
        -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_openssl=OFF -DINPUT_openssl=no \
        -DFEATURE_schannel=ON -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF \
        -DFEATURE_gssapi=OFF -DFEATURE_libproxy=OFF -DFEATURE_glib=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
}
build_zlib() {
    # Debian's source leaves out the DLL's version resource; a bare one does.
    mkdir -p "$1/win32"
    [[ -f "$1/win32/zlib1.rc" ]] ||
        printf '1 VERSIONINFO\nFILEVERSION 1,2,13,0\nBEGIN\nEND\n' > "$1/win32/zlib1.rc"
    cmake_build "$1"
    # Linked as -lz, as its pkg-config users (libxlsxwriter) ask.
    cp "$prefix/lib/libzlib.dll.a" "$prefix/lib/libz.dll.a"
}
build_libxlsxwriter() {
    # MinGW would open files by their UTF-8 names through the ANSI code page;
    # with the Windows branch it opens them by their wide names, so a user's
    # folder like "C:\Users\Paweł" works.
    sed -i '/^#ifdef __MINGW32__$/,/^#endif$/d' "$1/src/packager.c" "$1/src/utility.c"
    sed -i 's/^    if(MSVC)$/    if(MSVC OR MINGW)/' "$1/CMakeLists.txt"
    # Numbers are written locale-independently (no "0,5" under a comma locale).
    cmake_build "$1" -DUSE_DTOA_LIBRARY=ON -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
}
build_kissfft() {  # real-input FFTs in float, as Debian builds it
    # Its install folders come from GNUInstallDirs only when not cross-built:
    # named here, or they would be the file system's root.
    cmake_build "$1" -DKISSFFT_DATATYPE=float -DKISSFFT_STATIC=OFF -DKISSFFT_TEST=OFF \
        -DKISSFFT_TOOLS=OFF -DKISSFFT_OPENMP=OFF -DKISSFFT_PKGCONFIG=ON \
        -DCMAKE_INSTALL_INCLUDEDIR=include -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_INSTALL_BINDIR=bin
}
build_utf8proc() {
    cmake_build "$1" -DUTF8PROC_INSTALL=ON -DUTF8PROC_ENABLE_TESTING=OFF
    # Its pkg-config file asks its users to define the DLL's exports, which
    # only its own build may: they import them.
    sed -i 's/ -DUTF8PROC_EXPORTS//' "$prefix/lib/pkgconfig/libutf8proc.pc"
}
build_minizip() {
    # Its build files want autoreconf; its four sources build as they are.
    # Every function is exported, as its Linux library exports them.
    (cd "$1" && ${host}-gcc-posix -O2 -shared -o libminizip-1.dll ioapi.c zip.c unzip.c \
        iowin32.c -I"$prefix/include" -L"$prefix/lib" -lz -Wl,--out-implib,libminizip.dll.a)
    mkdir -p "$prefix/include/minizip"
    cp "$1"/ioapi.h "$1"/zip.h "$1"/unzip.h "$1"/iowin32.h "$1"/crypt.h "$prefix/include/minizip/"
    cp "$1/libminizip.dll.a" "$prefix/lib/"
    cp "$1/libminizip-1.dll" "$prefix/bin/"
    write_pc minizip 1.1 -lminizip
    # Its users include <zip.h>, as Debian's minizip.pc lets them.
    sed -i 's|^Cflags: .*|Cflags: -I${includedir}/minizip|' "$prefix/lib/pkgconfig/minizip.pc"
}
build_libopusenc() {
    autotools_build "$1" --disable-doc --disable-examples
}
build_ffmpeg() {
    # Only what the program uses: AAC in MPEG-4 files, read and written
    # through its own file access (no protocols), no assembly (no NASM),
    # nothing found on the build machine by itself.
    (cd "$1" && ./configure --prefix="$prefix" --target-os=mingw32 --arch=x86_64 \
        --cross-prefix=${host}- --cc=${host}-gcc-posix --cxx=${host}-g++-posix \
        --pkg-config=pkg-config --enable-shared --disable-static --disable-autodetect \
        --disable-programs --disable-doc --disable-network --disable-x86asm \
        --disable-avdevice --disable-swscale --disable-swresample --disable-postproc \
        --disable-avfilter --disable-everything --enable-decoder=aac --enable-encoder=aac \
        --enable-parser=aac --enable-demuxer=mov --enable-muxer=ipod --enable-muxer=mp4 &&
        make -j "$jobs" && make install)
}
ensure_source_entries
write_toolchain
started=$SECONDS
# Builds each "name version" given, skipping those with a stamp; `versioned`
# names the stamp by the version too.
build_each() {
    local versioned=$1
    shift
    local entry name version stamp begin src log status
    for entry in "$@"; do
        read -r name version <<< "$entry"
        stamp="$prefix/.built-$name"
        [[ "$versioned" == yes ]] && stamp="$stamp-$version"
        if [[ -f "$stamp" ]]; then
            echo "  $name $version: built before"
            continue
        fi
        printf '  %s %s ... ' "$name" "$version"
        begin=$SECONDS
        src="$work/$name"
        log="$logs/$name.log"
        set +e
        (set -e; unpack "$name" "$version" "$src"; "build_$name" "$src") > "$log" 2>&1
        status=$?
        set -e
        if [[ $status -ne 0 ]]; then
            echo "failed; the end of $log:"
            tail -n 30 "$log" >&2
            exit 1
        fi
        rm -rf "$src"
        touch "$stamp"
        echo "$(( (SECONDS - begin) / 60 )) min $(( (SECONDS - begin) % 60 )) s"
    done
}
if [[ ! -f "$prefix/.complete" ]]; then
    build_each no "${sources[@]}"
    touch "$prefix/.complete"
fi
build_each yes "${added[@]}"
# The libraries' own build files are not needed by the program's build.
rm -rf "$prefix/share/doc" "$prefix/share/man"
echo "Done in $(( (SECONDS - started) / 60 )) min; $(du -sh "$prefix" | cut -f1) in $prefix"
