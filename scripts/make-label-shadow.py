#!/usr/bin/env python3
"""Draws images/globe-label-shadow.png: the soft shadow under the globe's hover label.

The label is a pill 28 px high with round ends; its shadow is the pill's shape blurred by a
Gaussian of 17 taps (radius 8, deviation 2.7, as a drop shadow of that radius draws it), white with
the blur as its alpha, so that it can be tinted with the theme's shadow colour. The pill drawn here
is just long enough that the picture's middle column is the shadow of the pill's straight part: a
border image of 30 px ends stretches it to any longer pill. Pure Python, no dependencies.

    scripts/make-label-shadow.py [output, default images/globe-label-shadow.png]
"""
import math
import struct
import sys
import zlib

HEIGHT = 28  # the pill
RADIUS = 8  # the blur's reach in pixels
DEVIATION = (RADIUS + 1) / 3.3333
BORDER = RADIUS + HEIGHT // 2 + RADIUS  # picture columns touched by a round end
WIDTH = 2 * BORDER + 1
PILL = WIDTH - 2 * RADIUS  # the pill's length inside the picture
ROWS = HEIGHT + 2 * RADIUS
SUPERSAMPLE = 8


def coverage(x, y):
    """How much of the pixel at (x, y) of the picture the pill covers, 0 to 1."""
    inside = 0
    for sy in range(SUPERSAMPLE):
        for sx in range(SUPERSAMPLE):
            px = x + (sx + 0.5) / SUPERSAMPLE - RADIUS
            py = y + (sy + 0.5) / SUPERSAMPLE - RADIUS
            half = HEIGHT / 2
            cx = min(max(px, half), PILL - half)
            if (px - cx) ** 2 + (py - half) ** 2 <= half * half:
                inside += 1
    return inside / SUPERSAMPLE**2


def blurred(rows):
    weights = [math.exp(-(i * i) / (2 * DEVIATION * DEVIATION)) for i in range(-RADIUS, RADIUS + 1)]
    total = sum(weights)
    weights = [w / total for w in weights]

    def sample(line, i):
        return line[i] if 0 <= i < len(line) else 0.0

    across = [[sum(w * sample(line, x + k - RADIUS) for k, w in enumerate(weights)) for x in range(len(line))]
              for line in rows]
    columns = list(zip(*across))
    down = [[sum(w * sample(column, y + k - RADIUS) for k, w in enumerate(weights)) for y in range(len(column))]
            for column in columns]
    return [list(row) for row in zip(*down)]


def png(width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else "images/globe-label-shadow.png"
    mask = [[coverage(x, y) for x in range(WIDTH)] for y in range(ROWS)]
    shadow = blurred(mask)
    rows = []
    for line in shadow:
        row = []
        for value in line:
            row += [255, 255, 255, min(255, round(value * 255))]
        rows.append(row)
    with open(output, "wb") as file:
        file.write(png(WIDTH, ROWS, rows))


if __name__ == "__main__":
    main()
