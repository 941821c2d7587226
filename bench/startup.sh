#!/usr/bin/env bash
# Start-up time (launch to the main window shown) and peak resident memory of
# the program, on a virtual display with the demo set, over several runs,
# measured from outside: the time until the window appears on the display,
# the peak from the kernel's record of the process.
# Usage: bench/startup.sh [BIN_DIR] [RUNS]
set -euo pipefail

bin=$(realpath "${1:-build/release/bin}")
runs=${2:-10}
display=:$((90 + RANDOM % 9))

Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1

# The program's own language, whose title the loop waits for.
export DISPLAY=$display SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 LANGUAGE=
export XDG_CONFIG_HOME=$(mktemp -d)
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$bin/tonarik" >/dev/null 2>&1 &
    program=$!
    until xdotool search --onlyvisible --name "^Tonarik - Test słuchu$" >/dev/null 2>&1; do
        sleep 0.005
    done
    shown=$(date +%s%N)
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program/status")
    kill "$program"
    wait "$program" 2>/dev/null || true
    echo "$(( (shown - start) / 1000000 )) $peak"
done | awk '{ t += $1; if ($1 > tmax) tmax = $1; m = ($2 > m ? $2 : m); n++ }
    END { printf "launch to window shown: mean %.0f ms, worst %.0f ms over %d runs\n", t/n, tmax, n;
          printf "peak resident memory: %.1f MB\n", m/1024 }'
