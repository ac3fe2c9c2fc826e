#!/usr/bin/env python3
"""Draws resources/DonatePayPal.png, the About window's donation picture:
a rounded golden button with the word DONATE, written with zlib and struct
alone so that building the picture needs nothing beyond Python."""

import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 147, 47
RADIUS = 10
SCALE = 3  # each font dot is SCALE x SCALE pixels

# A 5 x 7 dot font with the letters the picture needs.
GLYPHS = {
    "D": ["1110.", "1..1.", "1...1", "1...1", "1...1", "1..1.", "1110."],
    "O": [".111.", "1...1", "1...1", "1...1", "1...1", "1...1", ".111."],
    "N": ["1...1", "11..1", "1.1.1", "1.1.1", "1..11", "1...1", "1...1"],
    "A": [".111.", "1...1", "1...1", "11111", "1...1", "1...1", "1...1"],
    "T": ["11111", "..1..", "..1..", "..1..", "..1..", "..1..", "..1.."],
    "E": ["11111", "1....", "1....", "1111.", "1....", "1....", "11111"],
}
TEXT = "DONATE"

TOP_COLOUR = (0xFF, 0xD1, 0x4F)
BOTTOM_COLOUR = (0xF5, 0xA6, 0x23)
EDGE_COLOUR = (0xC7, 0x85, 0x12)
TEXT_COLOUR = (0x12, 0x2B, 0x5C)


def inside_rounded(x, y):
    """Coverage (0..1) of pixel (x, y) by the rounded rectangle, 4x4 samples."""
    hits = 0
    for sy in range(4):
        for sx in range(4):
            px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
            cx = min(max(px, RADIUS), WIDTH - RADIUS)
            cy = min(max(py, RADIUS), HEIGHT - RADIUS)
            if (px - cx) ** 2 + (py - cy) ** 2 <= RADIUS ** 2:
                hits += 1
    return hits / 16


def text_mask():
    glyph_w, glyph_h, gap = 5 * SCALE, 7 * SCALE, SCALE
    total_w = len(TEXT) * glyph_w + (len(TEXT) - 1) * gap
    left = (WIDTH - total_w) // 2
    top = (HEIGHT - glyph_h) // 2
    dots = set()
    for i, letter in enumerate(TEXT):
        for row, line in enumerate(GLYPHS[letter]):
            for col, dot in enumerate(line):
                if dot != "1":
                    continue
                x0 = left + i * (glyph_w + gap) + col * SCALE
                y0 = top + row * SCALE
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        dots.add((x0 + dx, y0 + dy))
    return dots


def pixels():
    dots = text_mask()
    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        t = y / (HEIGHT - 1)
        face = tuple(round(a + (b - a) * t) for a, b in zip(TOP_COLOUR, BOTTOM_COLOUR))
        for x in range(WIDTH):
            cover = inside_rounded(x, y)
            # The edge is the band where the shape shrunk by one pixel ends.
            inner = min(inside_rounded(x - 1, y), inside_rounded(x + 1, y),
                        inside_rounded(x, y - 1), inside_rounded(x, y + 1))
            colour = EDGE_COLOUR if inner < 1 else face
            if (x, y) in dots:
                colour = TEXT_COLOUR
            row += bytes(colour) + bytes([round(255 * cover)])
        rows.append(bytes(row))
    return rows


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(rows):
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)  # 8-bit RGBA
    raw = b"".join(b"\x00" + row for row in rows)  # filter 0 on every row
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources",
                                                             "DonatePayPal.png")
    with open(out, "wb") as f:
        f.write(png(pixels()))


if __name__ == "__main__":
    main()
