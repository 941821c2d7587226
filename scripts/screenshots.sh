#!/usr/bin/env bash
# Starts the program under a virtual X display with the demo set and saves
# screenshots as PNG files: the settings page, a trial while slot A plays,
# a trial waiting for the answer, the results page and the About window.
# With --update, a local server announces a newer version whose note holds
# HTML, and the About window and its update hint are shot too.
# Usage: scripts/screenshots.sh [--update] [--screen WxH] [BIN_DIR] [OUT_DIR]
set -euo pipefail

# With --screen WxH the virtual screen has that size and the main window
# fills it, as maximised.
update=false
screen=800x600
while [[ "${1:-}" == --* ]]; do
    case "$1" in
        --update) update=true; shift ;;
        --screen) screen=$2; export TONARIK_SCREENSHOT_FILL=1; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
bin=$(realpath "${1:-build/release/bin}")
out=$(realpath -m "${2:-build/screenshots}")
mkdir -p "$out"

if $update; then
    site=$(mktemp -d)
    printf '[Tonarik]\nversion=1.0.1.0\nurl=https://fenwaldt.example/tonarik.zip\nnew=<b>Nowe</b> próbki <img src="/etc/hostname">\n' \
        > "$site/version.ini"
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >/dev/null 2>&1 &
    server=$!
    trap 'kill $server; rm -rf "$site"' EXIT
    sleep 0.5
    export TONARIK_INFO_URL="http://127.0.0.1:$port/version.ini"
fi

# The capture-to-file output, a little faster than real time: pictures
# can still be caught while a slot plays, and the test ends in seconds.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=2
export TONARIK_SCREENSHOT_DIR="$out"
xvfb-run -a -s "-screen 0 ${screen}x24" "$bin/tonarik-screenshots"
ls -1 "$out"
