#!/bin/sh
# tonarik-zestaw makes the excerpt it is asked for: from a recording of 30 s
# at 440 Hz then 30 s at 1 kHz, --start 40 --dlugosc 5 gives 5 s of the
# 1 kHz tone; a quiet recording is made with the warning the window gives
# too. Run with the command (and its emulator) as arguments.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
sox -n -r 44100 -c 2 -b 16 "$folder/low.wav" synth 30 sine 440
sox -n -r 44100 -c 2 -b 16 "$folder/high.wav" synth 30 sine 1000
sox "$folder/low.wav" "$folder/high.wav" "$folder/nagranie.wav"
if ! "$@" "$folder/nagranie.wav" --folder "$folder/Sample" --nazwa Późny --start 40 --dlugosc 5 \
    >/dev/null 2>&1; then
    echo "the set was not made"
    exit 1
fi
made="$folder/Sample/Późny/wav.wav"
length=$(sox "$made" -n stat 2>&1 | sed -n 's/^Length (seconds): *//p')
frequency=$(sox "$made" -n remix 1 stat 2>&1 | sed -n 's/^Rough *frequency: *//p')
if [ "$length" != "5.000000" ] || [ "$frequency" -lt 990 ] || [ "$frequency" -gt 1010 ]; then
    echo "made $length s at $frequency Hz, asked for 5 s at 1000 Hz"
    exit 1
fi

# Peaks at -40 dBFS: made, with the quiet excerpt's warning.
sox -n -r 44100 -c 2 -b 16 "$folder/cichy.wav" synth 3 sine 440 vol -40dB
if ! "$@" "$folder/cichy.wav" --folder "$folder/Sample" --nazwa Cichy >/dev/null 2>"$folder/said"; then
    echo "the quiet set was not made"
    exit 1
fi
if ! grep -q "Fragment jest cichy" "$folder/said"; then
    echo "no quiet warning for a recording peaking at -40 dBFS:"
    cat "$folder/said"
    exit 1
fi
