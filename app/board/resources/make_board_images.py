"""Draws the board's two bitmap images (the rotate cursor, the content-source icon)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts"))
from pngdraw import render, write_png  # noqa: E402

HERE = os.path.join(os.path.dirname(__file__), "images")


def ring(cx, cy, r, width, start=0.0, span=360.0):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > width / 2:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (a - start) % 360 <= span
    return inside


def triangle(p, q, s):
    def sign(a, b, c):
        return (a[0] - c[0]) * (b[1] - c[1]) - (b[0] - c[0]) * (a[1] - c[1])

    def inside(x, y):
        pt = (x, y)
        d1, d2, d3 = sign(pt, p, q), sign(pt, q, s), sign(pt, s, p)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return inside


def rotate_cursor():
    layers = [
        (ring(0.5, 0.5, 0.27, 0.16, 90, 270), (255, 255, 255)),
        (triangle((0.40, 0.05), (0.68, 0.23), (0.40, 0.41)), (255, 255, 255)),
        (ring(0.5, 0.5, 0.27, 0.08, 90, 270), (0, 0, 0)),
        (triangle((0.43, 0.10), (0.62, 0.23), (0.43, 0.36)), (0, 0, 0)),
    ]
    write_png(os.path.join(HERE, "cursors", "rotate.png"), 32, 32, render(32, layers))


def internet_icon():
    grey = (85, 85, 85)
    layers = [
        (ring(0.5, 0.5, 0.42, 0.06), grey),
        (lambda x, y: abs(x - 0.5) < 0.03 and math.hypot(x - 0.5, y - 0.5) < 0.42, grey),
        (lambda x, y: abs(y - 0.5) < 0.03 and math.hypot(x - 0.5, y - 0.5) < 0.42, grey),
        (lambda x, y: abs(math.hypot((x - 0.5) / 0.2, (y - 0.5) / 0.42) - 1) < 0.08, grey),
    ]
    write_png(os.path.join(HERE, "toolbar", "internet.png"), 32, 32, render(32, layers))


if __name__ == "__main__":
    rotate_cursor()
    internet_icon()
