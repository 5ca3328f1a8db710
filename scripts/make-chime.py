#!/usr/bin/env python3
"""Writes the connect chime, sounds/connect.wav: two soft bell tones a fifth apart (G5, then D6),
16-bit PCM mono at 44.1 kHz, peak at -6 dBFS. The output is the same on every run."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
LENGTH = 0.8  # seconds
PEAK = 0.5  # -6 dBFS
# (start in seconds, fundamental in Hz, loudness)
TONES = [(0.0, 783.99, 0.8), (0.12, 1174.66, 1.0)]
# A bell: the fundamental, two softer partials, each fading faster than the one below it.
PARTIALS = [(1.0, 1.0, 0.30), (2.0, 0.25, 0.16), (3.0, 0.08, 0.10)]  # (ratio, level, decay time)
ATTACK = 0.006
FADE_OUT = 0.06


def sample(t):
    value = 0.0
    for start, frequency, loudness in TONES:
        local = t - start
        if local < 0:
            continue
        attack = min(1.0, local / ATTACK)
        for ratio, level, decay in PARTIALS:
            value += loudness * level * attack * math.exp(-local / decay) * math.sin(
                2 * math.pi * frequency * ratio * local)
    remaining = LENGTH - t
    if remaining < FADE_OUT:
        value *= max(0.0, remaining / FADE_OUT)
    return value


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "sounds" / "connect.wav"
    count = int(RATE * LENGTH)
    values = [sample(i / RATE) for i in range(count)]
    scale = PEAK / max(abs(v) for v in values)
    frames = b"".join(struct.pack("<h", round(v * scale * 32767)) for v in values)
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
