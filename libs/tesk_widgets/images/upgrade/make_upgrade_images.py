#!/usr/bin/env python3
"""Draws the update dialogs' images; run from this folder, the PNG files are committed."""
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "..", "..", "scripts"))
sys.path.insert(0, os.path.join(here, ".."))

from pngdraw import hex_rgb, render, write_png  # noqa: E402
from make_images import cross  # noqa: E402


def layered(width, height, layers, samples=4):
    """A width x height picture; layers of (inside(x, y), rgb) with x, y in pixels, painted in order."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    colour = None
                    for inside, rgb in layers:
                        if inside(x, y):
                            colour = rgb
                    if colour:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            n = samples * samples
            row.append((round(r / a) if a else 0, round(g / a) if a else 0, round(b / a) if a else 0,
                        round(255 * a / n)))
        rows.append(row)
    return rows


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        qx = max(x0 + radius - x, 0, x - (x1 - radius))
        qy = max(y0 + radius - y, 0, y - (y1 - radius))
        return x0 <= x <= x1 and y0 <= y <= y1 and math.hypot(qx, qy) <= radius
    return inside


def disc(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def up_arrow(cx, top, bottom, head, stem):
    def inside(x, y):
        if top <= y <= top + head:
            return abs(x - cx) <= (y - top) * 0.9
        return top + head < y <= bottom and abs(x - cx) <= stem / 2
    return inside


def main():
    os.chdir(here)
    write_png("close.png", 22, 22, render(22, [(cross(0.1), hex_rgb("#9C9C9C"))]))
    write_png("icon_upgrade.png", 186, 142, layered(186, 142, [
        (rounded_rect(22, 18, 164, 132, 16), hex_rgb("#E8F3FE")),
        (disc(93, 72, 40), hex_rgb("#128CF1")),
        (up_arrow(93, 48, 98, 24, 14), hex_rgb("#FFFFFF")),
        (disc(38, 32, 6), hex_rgb("#7CC0F8")),
        (disc(152, 112, 5), hex_rgb("#7CC0F8")),
        (disc(150, 38, 4), hex_rgb("#B9DDFB")),
    ]))


if __name__ == "__main__":
    main()
