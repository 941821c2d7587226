#!/usr/bin/env bash
# Starts the program under a virtual X display with the demo set and saves
# screenshots as PNG files: the settings page, a trial while slot A plays,
# a trial waiting for the answer, and the results page.
# Usage: scripts/screenshots.sh [BIN_DIR] [OUT_DIR]
set -euo pipefail

bin=$(realpath "${1:-build/release/bin}")
out=$(realpath -m "${2:-build/screenshots}")
mkdir -p "$out"

# The capture-to-file output, a little faster than real time: pictures
# can still be caught while a slot plays, and the test ends in seconds.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=2
export TONARIK_SCREENSHOT_DIR="$out"
xvfb-run -a -s "-screen 0 800x600x24" "$bin/tonarik-screenshots"
ls -1 "$out"
