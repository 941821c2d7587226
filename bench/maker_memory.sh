#!/usr/bin/env bash
# Peak memory of making a set from a long high-resolution recording: a
# 2-hour 48 kHz 24-bit stereo FLAC of noise (made with sox), the longest
# excerpt allowed, taken late in the recording.
# Usage: bench/maker_memory.sh [BIN_DIR]
set -euo pipefail
bin=$(realpath "${1:-build/release/bin}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox -n -r 48000 -b 24 -c 2 "$work/dwie-godziny.flac" synth 7200 pinknoise vol 0.3
/usr/bin/time -f '%M' -o "$work/peak" \
    "$bin/tonarik-zestaw" "$work/dwie-godziny.flac" --start 6900 --dlugosc 300 \
    --folder "$work/Sample" >/dev/null
echo "peak resident memory: $(( $(cat "$work/peak") / 1024 )) MB (2-hour 48 kHz 24-bit FLAC, 300 s excerpt)"
