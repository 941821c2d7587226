#!/usr/bin/env bash
# Installs the Debian packages a purpose needs, but only those that are
# missing: on a machine that has them all, apt is not touched. As root it
# installs them; otherwise it prints the command to run.
#
#   scripts/install-deps.sh [PURPOSE...]      install for these (default: run)
#   scripts/install-deps.sh --list PURPOSE... print their packages on one line
#
# Purposes: run (build and run the program), test (the test suite and its
# checks), package (build, lint and try the .deb), windows (cross-build and
# run under Wine), fuzz (clang's fuzzers), bench (the benchmarks). What run
# lists is also what a packager reads as the build dependencies.
set -euo pipefail

purpose_packages() {
    case "$1" in
    run)
        echo build-essential cmake ninja-build pkg-config \
            qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools \
            rapidjson-dev libsdl2-dev libsndfile1-dev libsoxr-dev libmp3lame-dev \
            libopusenc-dev libvorbis-dev libogg-dev libavformat-dev libavcodec-dev \
            libxlsxwriter-dev zlib1g-dev libminizip-dev libkissfft-dev libutf8proc-dev librsvg2-bin fonts-dejavu-core ;;
    test)
        # The window tests under Xvfb, the recordings the sound checks make,
        # the other encoders' command lines whose files a hand-made set
        # holds, the translation check, LibreOffice (the spreadsheet files'
        # real client) and strace (to stop the keeping of a test at each step).
        echo libgtest-dev libgmock-dev xvfb xauth x11-apps imagemagick fonts-liberation \
            sox lame flac opus-tools vorbis-tools ffmpeg bc time python3 locales clang-format \
            libreoffice-calc-nogui strace ;;
    package)
        echo dpkg-dev desktop-file-utils appstream lintian \
            xvfb xauth xdotool x11-apps imagemagick fonts-liberation sox ;;
    windows)
        echo g++-mingw-w64-x86-64-posix wine64 nsis imagemagick \
            xvfb xauth xdotool x11-apps fonts-liberation sox locales ;;
    fuzz)
        echo clang libclang-rt-14-dev ;;
    bench)
        echo libbenchmark-dev opus-tools vorbis-tools ffmpeg ;;
    *)
        echo "unknown purpose: $1 (run, test, package, windows, fuzz, bench)" >&2
        return 1 ;;
    esac
}

list=false
if [[ "${1:-}" == "--list" ]]; then
    list=true
    shift
fi
purposes=("$@")
[[ ${#purposes[@]} -gt 0 ]] || purposes=(run)

packages=()
for purpose in "${purposes[@]}"; do
    read -r -a some <<< "$(purpose_packages "$purpose")"
    packages+=("${some[@]}")
done
if $list; then
    echo "${packages[*]}"
    exit 0
fi

# The tests check what a Polish desktop's decimal comma does to files the
# program writes, and the program under a Polish and an English Windows
# (Wine reads the recording's path in the locale's encoding): both locales
# must be built for those purposes.
needs_locales=false
for purpose in "${purposes[@]}"; do
    [[ "$purpose" == test || "$purpose" == windows ]] && needs_locales=true
done
locales_missing() {
    local name
    for name in pl_PL en_US; do
        locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8\$" || return 0
    done
    return 1
}
build_locales() {
    localedef -i pl_PL -f UTF-8 pl_PL.UTF-8
    localedef -i en_US -f UTF-8 en_US.UTF-8
}

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" && ! " ${missing[*]} " =~ " $package " ]]; then
        missing+=("$package")
    fi
done

if [[ ${#missing[@]} -gt 0 ]]; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if $needs_locales && locales_missing && [[ $(id -u) -eq 0 ]]; then
    build_locales
fi
