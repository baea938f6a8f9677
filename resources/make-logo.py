#!/usr/bin/env python3
"""Draws the program's logo, logo64.png: a rounded teal square holding a small histogram
of white bars under an orange bell curve. Plain Python (zlib only); run it again after
changing the drawing:  python3 resources/make-logo.py"""
import math
import os
import struct
import zlib

SIZE = 64
SUB = 4  # samples per pixel along each axis, for smooth edges

TEAL = (22, 120, 128)
WHITE = (255, 255, 255)
ORANGE = (245, 150, 40)

BARS = [(12, 20, 40), (21, 29, 30), (30, 38, 22), (39, 47, 28), (48, 54, 40)]  # x0, x1, top


def bell(x):
    return 50 - 34 * math.exp(-((x - 33) / 10.0) ** 2)


def colour_at(x, y):
    """Colour of the logo at a point (in pixels, 0..64), or None outside it."""
    r = 12
    cx = min(max(x, r), SIZE - r)
    cy = min(max(y, r), SIZE - r)
    if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
        return None
    if abs(y - bell(x)) < 1.6 and 6 <= x <= 58:
        return ORANGE
    for x0, x1, top in BARS:
        if x0 <= x < x1 and top <= y < 52:
            return WHITE
    if 8 <= x <= 58 and 52 <= y < 54:
        return WHITE
    return TEAL


def pixel(px, py):
    rgb = [0, 0, 0]
    covered = 0
    for i in range(SUB):
        for j in range(SUB):
            c = colour_at(px + (i + 0.5) / SUB, py + (j + 0.5) / SUB)
            if c is None:
                continue
            covered += 1
            for k in range(3):
                rgb[k] += c[k]
    if covered == 0:
        return (0, 0, 0, 0)
    return tuple(round(v / covered) for v in rgb) + (round(255 * covered / (SUB * SUB)),)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def main():
    rows = b""
    for py in range(SIZE):
        rows += b"\x00" + b"".join(bytes(pixel(px, py)) for px in range(SIZE))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9))
    png += chunk(b"IEND", b"")
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "logo64.png")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
