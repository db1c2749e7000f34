#!/usr/bin/env python3
"""Draws the images of the background panel and the text-prompt box (search
field, upload cell, rating faces, the "no colour" and "any colour" buttons).

Uses the shapes of make_images.py. Run from this folder after changing a
shape; the PNG files are committed.
"""
import colorsys
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..", "scripts"))

from make_images import BLUE, WHITE, circle, polyline, render  # noqa: E402
from pngdraw import write_png  # noqa: E402

GREY = (0x9C, 0x9C, 0x9C)
LIGHT = (0xC4, 0xC4, 0xC4)
DARK = (0x5C, 0x5C, 0x5C)


def face(colour, filled, smile):
    mouth = [(0.32, 0.62), (0.41, 0.69), (0.5, 0.71), (0.59, 0.69), (0.68, 0.62)]
    if not smile:
        mouth = [(x, 1.3 - y) for x, y in mouth]
    ink = WHITE if filled else colour
    ring = circle(0.5, 0.5, 0.44) if filled else circle(0.5, 0.5, 0.42, 0.06)
    return [(ring, colour), (circle(0.36, 0.4, 0.055), ink), (circle(0.64, 0.4, 0.055), ink),
            (polyline(mouth, 0.06), ink)]


def colour_wheel(path, size, samples=4):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            hits = []
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size - 0.5
                    y = (py + (sy + 0.5) / samples) / size - 0.5
                    d = math.hypot(x, y)
                    if d <= 0.42:
                        hue = (math.atan2(y, x) / (2 * math.pi)) % 1.0
                        sat = min(1.0, d / 0.42 + 0.15)
                        hits.append(colorsys.hsv_to_rgb(hue, sat, 1.0))
            n = samples * samples
            if hits:
                r, g, b = (sum(c[i] for c in hits) / len(hits) for i in range(3))
                row.append((round(r * 255), round(g * 255), round(b * 255), round(255 * len(hits) / n)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    write_png(path, size, size, rows)


def checkerboard():
    def square(light):
        def inside(x, y):
            if not (0.14 <= x <= 0.86 and 0.14 <= y <= 0.86):
                return False
            cell = (int((x - 0.14) / 0.18) + int((y - 0.14) / 0.18)) % 2
            return cell == (0 if light else 1)
        return inside
    return [(square(True), (0xFF, 0xFF, 0xFF)), (square(False), (0xD9, 0xD9, 0xD9)),
            (polyline([(0.14, 0.14), (0.86, 0.14), (0.86, 0.86), (0.14, 0.86)], 0.04, closed=True), LIGHT),
            (polyline([(0.2, 0.8), (0.8, 0.2)], 0.07), (0xFF, 0x55, 0x55))]


def main():
    for folder in ("bg_remove", "tools", "color"):
        os.makedirs(folder, exist_ok=True)
    render("bg_remove/search_close.png", 28, [(circle(0.5, 0.5, 0.46), LIGHT),
                                              (polyline([(0.34, 0.34), (0.66, 0.66)], 0.1), WHITE),
                                              (polyline([(0.66, 0.34), (0.34, 0.66)], 0.1), WHITE)])
    render("tools/search.png", 32, [(circle(0.44, 0.44, 0.27, 0.09), DARK),
                                    (polyline([(0.64, 0.64), (0.84, 0.84)], 0.11), DARK)])
    for name, smile in (("smile", True), ("sad", False)):
        render("color/%s.png" % name, 80, face(GREY, False, smile))
        render("color/%s_checked.png" % name, 80, face(BLUE, True, smile))
    render("mask.png", 48, checkerboard())
    colour_wheel("color.png", 48)


if __name__ == "__main__":
    main()
