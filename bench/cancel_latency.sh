#!/usr/bin/env bash
# How soon making a set stops once cancelled: tonarik-zestaw is interrupted
# (as Ctrl+C does; the window's Anuluj sets the same flag) while it decodes a
# long recording to reach a late start, and while it encodes the longest
# excerpt; prints the time from the signal to the end of the process.
# Usage: bench/cancel_latency.sh [BIN_DIR]
set -euo pipefail
bin=$(realpath "${1:-build/release/bin}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sox -n -r 48000 -b 24 -c 2 "$work/long.flac" synth 3600 pinknoise vol 0.3

measure() {  # what, seconds before the signal, maker arguments...
    local what=$1 wait=$2
    shift 2
    "$bin/tonarik-zestaw" "$@" --folder "$work/Sample" >/dev/null 2>&1 &
    local maker=$!
    sleep "$wait"
    local start
    start=$(date +%s.%N)
    kill -INT "$maker"
    wait "$maker" || true
    echo "$what: stopped $(echo "($(date +%s.%N) - $start) * 1000" | bc | cut -d. -f1) ms after the signal"
    [ ! -e "$work/Sample/Cancel" ] || echo "  but left a set behind"
}
measure "decoding towards a start at 50 min" 1.5 "$work/long.flac" --nazwa Cancel --start 3000 --dlugosc 300
measure "encoding a 300 s excerpt" 6 "$work/long.flac" --nazwa Cancel --dlugosc 300
