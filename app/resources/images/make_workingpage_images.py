#!/usr/bin/env python3
"""Draws the tab icons of the cut-out working page (Cutout, Effect,
Background, Resize) and its keyboard-help button under bg_remove/.

Run from this folder after changing a shape; the PNG files are committed.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..", "scripts"))

from make_images import BLUE, GREY, rounded_rect, render  # noqa: E402
from pngdraw import circle, polyline  # noqa: E402

W = 0.07


def scissors():
    return [circle(0.3, 0.72, 0.12, W), circle(0.7, 0.72, 0.12, W),
            polyline([(0.38, 0.62), (0.7, 0.2)], W), polyline([(0.62, 0.62), (0.3, 0.2)], W)]


def sparkle():
    star = [(0.5, 0.18), (0.58, 0.42), (0.82, 0.5), (0.58, 0.58), (0.5, 0.82), (0.42, 0.58), (0.18, 0.5),
            (0.42, 0.42)]
    return [polyline(star, W, closed=True), circle(0.8, 0.22, 0.05)]


def picture():
    return [polyline([(0.16, 0.22), (0.84, 0.22), (0.84, 0.78), (0.16, 0.78)], W, closed=True),
            polyline([(0.2, 0.72), (0.42, 0.46), (0.58, 0.62), (0.68, 0.52), (0.82, 0.7)], W),
            circle(0.66, 0.36, 0.06)]


def resize():
    return [polyline([(0.18, 0.42), (0.18, 0.18), (0.42, 0.18)], W), polyline([(0.18, 0.18), (0.46, 0.46)], W),
            polyline([(0.82, 0.58), (0.82, 0.82), (0.58, 0.82)], W), polyline([(0.82, 0.82), (0.54, 0.54)], W)]


def keyboard():
    keys = [rounded_rect(0.12, 0.26, 0.88, 0.74, 0.08)]
    body = [(lambda x, y: keys[0](x, y) and not rounded_rect(0.18, 0.32, 0.82, 0.68, 0.04)(x, y))]
    dots = [circle(0.3 + 0.13 * i, 0.43, 0.035) for i in range(4)]
    return body + dots + [polyline([(0.32, 0.58), (0.68, 0.58)], 0.06)]


def main():
    os.makedirs("bg_remove", exist_ok=True)
    for name, shapes in (("cutout", scissors()), ("effect", sparkle()), ("background", picture()),
                         ("resize", resize())):
        render("bg_remove/%s.png" % name, 64, [(s, GREY) for s in shapes])
        render("bg_remove/%s_c.png" % name, 64, [(s, BLUE) for s in shapes])
    render("bg_remove/keyboard.png", 48, [(s, GREY) for s in keyboard()])
    render("bg_remove/keyboard_h.png", 48, [(s, BLUE) for s in keyboard()])


if __name__ == "__main__":
    main()
