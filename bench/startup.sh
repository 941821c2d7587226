#!/usr/bin/env bash
# Start-up time (launch to the main window shown) and peak resident memory of
# the program, on a virtual display with the demo set, over several runs.
# Usage: bench/startup.sh [BIN_DIR] [RUNS]
set -euo pipefail

bin=$(realpath "${1:-build/release/bin}")
runs=${2:-10}
display=:$((90 + RANDOM % 9))

Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1

export DISPLAY=$display SDL_AUDIODRIVER=dummy TONARIK_QUIT_WHEN_SHOWN=1
export XDG_CONFIG_HOME=$(mktemp -d)
for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %M" "$bin/tonarik" 2>&1 >/dev/null | tail -1
done | awk '{ t += $1; if ($1 > tmax) tmax = $1; m = ($2 > m ? $2 : m); n++ }
    END { printf "launch to window shown: mean %.0f ms, worst %.0f ms over %d runs\n", 1000*t/n, 1000*tmax, n;
          printf "peak resident memory: %.1f MB\n", m/1024 }'
