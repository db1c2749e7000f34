#!/usr/bin/env python3
"""Draws the shell's images (title bar icons, logo, about-box and menu marks).

Shapes are strokes and fills in a unit square, rendered 4x4 supersampled.
Run from this folder after changing a shape; the PNG files are committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..", "scripts"))

from pngdraw import circle, polyline, render as render_rows, write_png  # noqa: E402

GREY = (0x5C, 0x63, 0x70)
BLUE = (0x12, 0x8C, 0xF1)
DARK_BLUE = (0x0B, 0x6F, 0xC4)
WHITE = (0xFF, 0xFF, 0xFF)





def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        return x0 <= x <= x1 and y0 <= y <= y1 and math.hypot(qx, qy) <= r
    return inside


def render(path, size, layers, samples=4):
    """layers: (inside(x, y), rgb) painted in order over a transparent square."""
    write_png(path, size, size, render_rows(size, layers, samples))


W = 0.075  # stroke width of the 24 px icons
ICONS = {
    "feedback": [circle(0.5, 0.5, 0.36, W), polyline([(0.38, 0.4), (0.42, 0.31), (0.5, 0.28), (0.59, 0.31),
                                                      (0.62, 0.4), (0.5, 0.5), (0.5, 0.58)], W),
                 circle(0.5, 0.7, 0.05)],
    "option": [polyline([(0.22, 0.3), (0.78, 0.3)], W), polyline([(0.22, 0.5), (0.78, 0.5)], W),
               polyline([(0.22, 0.7), (0.78, 0.7)], W)],
    "min": [polyline([(0.25, 0.5), (0.75, 0.5)], W)],
    "max": [polyline([(0.27, 0.27), (0.73, 0.27), (0.73, 0.73), (0.27, 0.73)], W, closed=True)],
    "restore": [polyline([(0.25, 0.37), (0.63, 0.37), (0.63, 0.75), (0.25, 0.75)], W, closed=True),
                polyline([(0.37, 0.37), (0.37, 0.25), (0.75, 0.25), (0.75, 0.63), (0.63, 0.63)], W)],
    "close": [polyline([(0.28, 0.28), (0.72, 0.72)], W), polyline([(0.72, 0.28), (0.28, 0.72)], W)],
}


def logo_layers():
    return [(rounded_rect(0.04, 0.04, 0.96, 0.96, 0.22), BLUE),
            (polyline([(0.28, 0.3), (0.5, 0.72), (0.72, 0.3)], 0.13), WHITE)]


def main():
    for name, shapes in ICONS.items():
        for suffix, colour in (("", GREY), ("_hover_main", BLUE), ("_hover", DARK_BLUE)):
            render("nav_%s%s@2x.png" % (name, suffix), 48, [(shape, colour) for shape in shapes])
    render("logo/vantorix_logo.png", 48, logo_layers())
    render("logo/vantorix_logo@2x.png", 96, logo_layers())
    render("logo/vantorix_logo@64x.png", 64, logo_layers())
    render("logo@2x.png", 128, logo_layers())
    render("x.png", 24, [(shape, GREY) for shape in ICONS["close"]])
    render("limit/pro_feature_common_enabled.png", 32,
           [(polyline([(0.2, 0.52), (0.42, 0.74), (0.8, 0.3)], 0.12), BLUE)])


if __name__ == "__main__":
    main()
