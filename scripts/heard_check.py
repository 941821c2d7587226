#!/usr/bin/env python3
"""Checks that a capture of SDL's disk driver holds a set's reference.

usage: heard_check.py CAPTURE.raw REFERENCE.wav MIN_SECONDS

The capture is what the program played: 32-bit float stereo at 44,100 Hz.
Every trial plays the 16-bit reference in one of its slots, unchanged but
for the short fades at each start and end, so some stretch of the capture
must equal a stretch of the reference sample for sample. Prints the longest
such stretch and fails when it is shorter than MIN_SECONDS.
"""
import array
import sys
import wave

RATE = 44100
STEP = 64  # reference frames between two indexed positions
PROBE = 4  # frames that make one index key


def read_reference(path):
    with wave.open(path, "rb") as file:
        if (file.getsampwidth(), file.getnchannels(), file.getframerate()) != (2, 2, RATE):
            sys.exit(f"{path}: not 16-bit stereo at {RATE} Hz")
        samples = array.array("h", file.readframes(file.getnframes()))
    if sys.byteorder != "little":
        samples.byteswap()
    return list(samples)


def read_capture(path):
    samples = array.array("f")
    with open(path, "rb") as file:
        data = file.read()
    samples.frombytes(data[: len(data) // 8 * 8])
    # Back to the 16-bit values the reference holds; anything between two
    # of them (a fade, another file) can never match.
    whole = []
    for value in samples:
        scaled = value * 32768.0
        nearest = round(scaled)
        whole.append(nearest if abs(scaled - nearest) < 1e-3 else None)
    return whole


def longest_match(capture, reference):
    frames_ref = len(reference) // 2
    frames_cap = len(capture) // 2
    index = {}
    for start in range(0, frames_ref - PROBE, STEP):
        key = tuple(reference[2 * start: 2 * (start + PROBE)])
        index.setdefault(key, start)
    best = (0, 0, 0)
    frame = 0
    while frame < frames_cap - PROBE:
        key = tuple(capture[2 * frame: 2 * (frame + PROBE)])
        at = index.get(key) if None not in key and any(key) else None
        if at is None:
            frame += 1
            continue
        length = 0
        while (frame + length < frames_cap and at + length < frames_ref and
               capture[2 * (frame + length): 2 * (frame + length + 1)] ==
               reference[2 * (at + length): 2 * (at + length + 1)]):
            length += 1
        if length > best[0]:
            best = (length, frame, at)
        frame += max(length, 1)
    return best


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    capture = read_capture(sys.argv[1])
    reference = read_reference(sys.argv[2])
    length, at_capture, at_reference = longest_match(capture, reference)
    seconds = length / RATE
    print(f"heard {seconds:.2f} s of {sys.argv[2]} sample for sample "
          f"(its {at_reference / RATE:.2f} s onwards, {at_capture / RATE:.2f} s into the capture)")
    if seconds < float(sys.argv[3]):
        sys.exit(f"less than {sys.argv[3]} s of the reference was heard unchanged")


if __name__ == "__main__":
    main()
