#!/usr/bin/env bash
# Time to make a sample set from a 30-second 44.1 kHz stereo recording with
# tonarik-zestaw, against the same encodings done one after another by the
# codecs' own command-line tools: MP3's ladder against lame and flac, then
# all four ladders against lame, ffmpeg (AAC), opusenc, oggenc and flac.
# Usage: bench/sample_set_speed.sh [BIN_DIR]
set -euo pipefail

bin=${1:-build/release/bin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox -n -r 44100 -c 2 -b 16 "$work/input.wav" synth 30 pinknoise vol 0.3 : \
    synth 30 sine 220-880 vol 0.3 2>/dev/null || \
    sox -n -r 44100 -c 2 -b 16 "$work/input.wav" synth 30 pinknoise vol 0.5

now() { date +%s.%N; }

start=$(now)
"$bin/tonarik-zestaw" "$work/input.wav" --nazwa Pomiar --folder "$work/Sample" 2>/dev/null
ours=$(echo "$(now) - $start" | bc)

start=$(now)
for kbps in 32 64 96 128 160 192 224 256 320; do
    lame --quiet --cbr -q 2 -b "$kbps" --resample 44.1 "$work/input.wav" "$work/$kbps.mp3"
done
flac --silent -f "$work/input.wav" -o "$work/FLAC.flac"
tools=$(echo "$(now) - $start" | bc)

printf 'tonarik-zestaw: %.2f s\nlame + flac, one after another: %.2f s\nratio: %.2f\n' \
    "$ours" "$tools" "$(echo "$ours / $tools" | bc -l)"
du -sh "$work/Sample/Pomiar" | awk '{print "set size: " $1}'

start=$(now)
"$bin/tonarik-zestaw" "$work/input.wav" --nazwa Wszystkie --kodeki mp3,aac,opus,vorbis \
    --folder "$work/Sample" 2>/dev/null
ours=$(echo "$(now) - $start" | bc)

start=$(now)
for kbps in 32 64 96 128 160 192 224 256 320; do
    lame --quiet --cbr -q 2 -b "$kbps" "$work/input.wav" "$work/$kbps.mp3"
done
for kbps in 64 96 128 160 192 256 320; do
    ffmpeg -loglevel error -y -i "$work/input.wav" -c:a aac -b:a "${kbps}k" "$work/$kbps.m4a"
done
for kbps in 32 48 64 96 128 160 192 256; do
    opusenc --quiet --bitrate "$kbps" "$work/input.wav" "$work/$kbps.opus"
done
for kbps in 64 96 128 160 192 256 320; do
    oggenc --quiet -b "$kbps" -o "$work/$kbps.ogg" "$work/input.wav"
done
flac --silent -f "$work/input.wav" -o "$work/FLAC.flac"
tools=$(echo "$(now) - $start" | bc)

printf 'four ladders: tonarik-zestaw %.2f s, the tools one after another %.2f s, ratio %.2f\n' \
    "$ours" "$tools" "$(echo "$ours / $tools" | bc -l)"
