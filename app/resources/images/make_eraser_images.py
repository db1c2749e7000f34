#!/usr/bin/env python3
"""Draws the image eraser's tool-strip and tool-tile images (tools/, eraser/).

Uses the shapes of make_images.py. Run from this folder after changing a
shape; the PNG files are committed.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..", "scripts"))

from make_images import BLUE, circle, polyline, render, rounded_rect  # noqa: E402

DARK = (0x10, 0x14, 0x17)
MID = (0x9C, 0x9C, 0x9C)
W = 0.08

HAND = [polyline([(0.3, 0.55), (0.3, 0.3)], W), polyline([(0.42, 0.5), (0.42, 0.2)], W),
        polyline([(0.54, 0.5), (0.54, 0.22)], W), polyline([(0.66, 0.52), (0.66, 0.32)], W),
        polyline([(0.3, 0.55), (0.32, 0.7), (0.42, 0.82), (0.6, 0.82), (0.66, 0.7), (0.66, 0.52)], W),
        polyline([(0.3, 0.6), (0.2, 0.5)], W)]
GLASS = [circle(0.44, 0.44, 0.24, W), polyline([(0.62, 0.62), (0.8, 0.8)], 0.1)]
MINUS = [polyline([(0.33, 0.44), (0.55, 0.44)], W)]
PLUS = MINUS + [polyline([(0.44, 0.33), (0.44, 0.55)], W)]
FULL = [polyline([(0.2, 0.38), (0.2, 0.2), (0.38, 0.2)], W), polyline([(0.62, 0.2), (0.8, 0.2), (0.8, 0.38)], W),
        polyline([(0.8, 0.62), (0.8, 0.8), (0.62, 0.8)], W), polyline([(0.38, 0.8), (0.2, 0.8), (0.2, 0.62)], W)]
COMPARE = [polyline([(0.2, 0.25), (0.44, 0.25), (0.44, 0.75), (0.2, 0.75)], W, closed=True),
           polyline([(0.5, 0.15), (0.5, 0.85)], W),
           polyline([(0.56, 0.25), (0.8, 0.25), (0.8, 0.75), (0.56, 0.75)], W, closed=True)]
PEN = [polyline([(0.28, 0.72), (0.68, 0.32)], 0.12), polyline([(0.72, 0.28), (0.76, 0.24)], 0.1),
       lambda x, y: x <= 0.3 and y >= 0.7 and (0.3 - x) + (y - 0.7) <= 0.08]
MARK = [rounded_rect(0.2, 0.3, 0.8, 0.7, 0.04), rounded_rect(0.26, 0.36, 0.74, 0.64, 0.02)]


def main():
    os.makedirs("tools", exist_ok=True)
    os.makedirs("eraser", exist_ok=True)
    for name, shapes, hover in (("hand", HAND, "hand_h"), ("zoom_out", GLASS + MINUS, "zoom_out_h"),
                                ("zoom_in", GLASS + PLUS, "zoom_in_h"), ("full", FULL, "full_h"),
                                ("compare", COMPARE, "compare_c")):
        render("tools/%s.png" % name, 48, [(s, DARK) for s in shapes])
        render("tools/%s.png" % hover, 48, [(s, BLUE) for s in shapes])
    render("eraser/pen2x.png", 48, [(s, MID) for s in PEN])
    render("eraser/pen_active2x.png", 48, [(s, BLUE) for s in PEN])
    render("eraser/mark2x.png", 48, [(MARK[0], MID), (MARK[1], (0xF1, 0xF4, 0xF8))])


if __name__ == "__main__":
    main()
