#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with, but
# only those that are missing: on a machine that has them all, apt is not
# touched. As root it installs them; otherwise it prints the command to run.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
    qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
    rapidjson-dev
    libsdl2-dev libsndfile1-dev libsoxr-dev libmp3lame-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-apps imagemagick fonts-dejavu-core fonts-liberation
    sox lame flac bc time
    g++-mingw-w64-x86-64-posix wine64 nsis
    dpkg-dev librsvg2-bin desktop-file-utils appstream lintian xdotool
    libxlsxwriter-dev zlib1g-dev locales python3
)

# The tests check what a Polish desktop's decimal comma does to files the
# program writes, and the program under a Polish and an English Windows
# (Wine reads the recording's path in the locale's encoding): both locales
# must be built.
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
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    if locales_missing && [[ $(id -u) -eq 0 ]]; then
        build_locales
    fi
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
if locales_missing; then
    build_locales
fi
