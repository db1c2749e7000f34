#!/usr/bin/env python3
"""Draws the images of the cut-out edit sections (AI modes, Erase & Restore,
Selective Cutout) under bg_remove/.

Uses the shapes of make_images.py. Run from this folder after changing a
shape; the PNG files are committed.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..", "scripts"))

from make_images import BLUE, GREY, WHITE, circle, polyline, render  # noqa: E402
from pngdraw import write_png  # noqa: E402

LIGHT = (0xC4, 0xC4, 0xC4)
MID = (0x9C, 0x9C, 0x9C)
W = 0.08


def render_wide(path, width, height, layers, samples=4):
    """layers in a box whose height is 1 and width width / height."""
    aspect = width / height
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / height
                    y = (py + (sy + 0.5) / samples) / height
                    colour = None
                    for inside, rgb in layers:
                        if 0 <= x <= aspect and inside(x, y):
                            colour = rgb
                    if colour is not None:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            n = samples * samples
            row.append((round(r / a), round(g / a), round(b / a), round(255 * a / n)) if a else (0, 0, 0, 0))
        rows.append(row)
    write_png(path, width, height, rows)


def info(colour, filled=False):
    if filled:
        return [(circle(0.5, 0.5, 0.44), colour), (polyline([(0.5, 0.44), (0.5, 0.74)], 0.11), WHITE),
                (circle(0.5, 0.29, 0.065), WHITE)]
    return [(circle(0.5, 0.5, 0.4, W), colour), (polyline([(0.5, 0.44), (0.5, 0.72)], W), colour),
            (circle(0.5, 0.3, 0.06), colour)]


def undo_shape(mirror):
    def m(points):
        return [(1 - x, y) if mirror else (x, y) for x, y in points]
    return [polyline(m([(0.3, 0.42), (0.62, 0.42), (0.74, 0.5), (0.78, 0.6), (0.74, 0.7), (0.62, 0.78),
                        (0.4, 0.78)]), 0.1),
            polyline(m([(0.42, 0.26), (0.26, 0.42), (0.42, 0.58)]), 0.1)]


def reset_shape():
    arc = [(0.74, 0.38), (0.66, 0.27), (0.5, 0.22), (0.34, 0.27), (0.24, 0.4), (0.22, 0.55), (0.28, 0.7),
           (0.42, 0.79), (0.58, 0.79), (0.72, 0.7), (0.78, 0.56)]
    return [polyline(arc, 0.1), polyline([(0.76, 0.2), (0.76, 0.4), (0.56, 0.4)], 0.1)]


def main():
    os.makedirs("bg_remove", exist_ok=True)
    render("bg_remove/playGuide.png", 32, [(circle(0.5, 0.5, 0.46), BLUE),
                                           (polyline([(0.42, 0.33), (0.68, 0.5), (0.42, 0.67)], 0.1,
                                                     closed=True), WHITE),
                                           (lambda x, y: 0.42 <= x <= 0.62 and abs(y - 0.5) <= (0.62 - x) * 0.65,
                                            WHITE)])
    render("bg_remove/dropDownArrow.png", 32, [(polyline([(0.38, 0.24), (0.64, 0.5), (0.38, 0.76)], 0.12), BLUE)])
    render("bg_remove/tip.png", 32, info(MID))
    render("bg_remove/tip_h.png", 32, info(BLUE))
    render("bg_remove/tip_checked.png", 32, info(BLUE, filled=True))
    pen = [polyline([(0.24, 0.76), (0.7, 0.3)], 0.16), polyline([(0.74, 0.26), (0.8, 0.2)], 0.12),
           (lambda x, y: x <= 0.26 and y >= 0.74 and (0.26 - x) + (y - 0.74) <= 0.1)]
    render("bg_remove/pen.png", 48, [(pen[0], BLUE), (pen[1], BLUE), (pen[2], BLUE)])
    render("bg_remove/select.png", 48, [(polyline([(0.3, 0.2), (0.3, 0.78), (0.44, 0.64), (0.54, 0.84),
                                                   (0.62, 0.8), (0.52, 0.6), (0.7, 0.6)], 0.08, closed=True),
                                         BLUE)])
    # The shape icons leave room on the right for the small menu arrow.
    dash = lambda x, y: (int(x * 10) + int(y * 10)) % 2 == 0  # noqa: E731
    box = polyline([(0.3, 0.2), (1.2, 0.2), (1.2, 0.8), (0.3, 0.8)], 0.09, closed=True)
    render_wide("bg_remove/frame.png", 112, 48, [(lambda x, y: box(x, y) and dash(x, y), BLUE)])
    ring = circle(0.75, 0.5, 0.32, 0.09)
    render_wide("bg_remove/circle.png", 112, 48, [(lambda x, y: ring(x, y) and dash(x, y), BLUE)])
    for name, shapes in (("undo", undo_shape(False)), ("redo", undo_shape(True)), ("reset", reset_shape())):
        dark = "reset_checked" if name == "reset" else name + "_c"
        render("bg_remove/%s.png" % name, 32, [(s, LIGHT) for s in shapes])
        render("bg_remove/%s.png" % dark, 32, [(s, GREY) for s in shapes])


if __name__ == "__main__":
    main()
