#!/usr/bin/env bash
# Time to add a 30-second recording as a sample set: from the window (the
# options dialog's "Dodaj" to the set listed) against tonarik-zestaw on the
# same file, with both cores kept busy by two other processes either way.
# The recording is 48 kHz 24-bit, so both resample and dither.
# Usage: bench/add_recording_speed.sh [BIN_DIR] [RUNS]
set -euo pipefail

bin=$(realpath "${1:-build/bench/bin}")
runs=${2:-3}
work=$(mktemp -d)
busy=()
cleanup() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

sox -n -r 48000 -c 2 -b 24 "$work/input.wav" synth 30 pinknoise vol 0.3 : \
    synth 30 sine 220-880 vol 0.3 2>/dev/null

for _ in 1 2; do
    (while :; do :; done) &
    busy+=($!)
done

now() { date +%s.%N; }
for run in $(seq 1 "$runs"); do
    rm -rf "$work/cli" "$work/window"
    start=$(now)
    "$bin/tonarik-zestaw" "$work/input.wav" --nazwa Pomiar --folder "$work/cli" 2>/dev/null
    printf 'run %d: tonarik-zestaw: %.2f s\n' "$run" "$(echo "$(now) - $start" | bc)"
    QT_QPA_PLATFORM=offscreen "$bin/bench_add_recording" "$work/input.wav" "$work/window" \
        2>/dev/null | sed "s/^/run $run: /"
done
