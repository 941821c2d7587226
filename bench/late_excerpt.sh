#!/usr/bin/env bash
# Time to make a set of an excerpt late in a long recording against the same
# excerpt at its start: the maker seeks to the excerpt (WAV, AIFF, FLAC)
# instead of decoding the hours before it, so the ratio late/early should
# stay near 1 (goal: under 1.5). A three-hour 48 kHz FLAC (resampled on the
# way) and the same as 44.1 kHz WAV (copied sample for sample).
# Usage: bench/late_excerpt.sh [BIN_DIR] [EXCERPT_SECONDS]
set -euo pipefail

bin=${1:-build/release/bin}
length=${2:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Three hours: 10,800 s; the late excerpt starts 10,500 s in.
sox -n -r 48000 -c 2 -b 24 "$work/long.flac" synth 10800 pinknoise vol 0.3
sox -n -r 44100 -c 2 -b 16 "$work/long.wav" synth 10800 pinknoise vol 0.3

now() { date +%s.%N; }
timed() {  # prints the seconds tonarik-zestaw took for a set of $1 from $2 s
    local begin
    begin=$(now)
    "$bin/tonarik-zestaw" "$1" --nazwa "Pomiar$RANDOM" --start "$2" --dlugosc "$length" \
        --folder "$work/Sample" >/dev/null 2>&1
    echo "$(now) - $begin" | bc
}

for input in long.flac long.wav; do
    early=$(timed "$work/$input" 0)
    late=$(timed "$work/$input" 10500)
    printf '%s, %s s excerpt: at 0 s %.2f s, at 10500 s %.2f s, ratio late/early %.2f\n' \
        "$input" "$length" "$early" "$late" "$(echo "$late / $early" | bc -l)"
done
