#!/usr/bin/env python3
"""Draws the account windows' images; run from this folder, the PNG files are committed."""
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "..", "..", "scripts"))

from pngdraw import circle, hex_rgb, polyline, render, write_png  # noqa: E402

GREY = hex_rgb("#9C9C9C")
DARK = hex_rgb("#5C5C5C")
BLUE = hex_rgb("#1897FF")
WHITE = hex_rgb("#FFFFFF")


def rounded_square(inset, radius, width=None):
    def distance(x, y):
        lo, hi = inset + radius, 1 - inset - radius
        qx, qy = max(lo - x, 0, x - hi), max(lo - y, 0, y - hi)
        return math.hypot(qx, qy) - radius, max(lo - radius - x, x - hi - radius, lo - radius - y, y - hi - radius)

    def inside(x, y):
        outer, _ = distance(x, y)
        if width is None:
            return outer <= 0
        return -width <= outer <= 0
    return inside


def eye_outline(width):
    # Two arcs meeting at the corners of the eye.
    def inside(x, y):
        for cy in (0.95, 0.05):
            r = math.hypot(0.42, 0.45)
            if abs(math.hypot(x - 0.5, y - cy) - r) <= width / 2 and 0.08 <= x <= 0.92:
                if (cy > 0.5 and y < 0.5 + 0.01) or (cy < 0.5 and y > 0.5 - 0.01):
                    return True
        return False
    return inside


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def main():
    os.chdir(here)
    cross = polyline([(0.25, 0.25), (0.75, 0.75)], 0.09)
    cross2 = polyline([(0.75, 0.25), (0.25, 0.75)], 0.09)
    write_png("userCenter_close.png", 32, 32, render(32, [(cross, GREY), (cross2, GREY)]))

    write_png("dropdown.png", 24, 24, render(24, [(polyline([(0.3, 0.4), (0.5, 0.6), (0.7, 0.4)], 0.09), GREY)]))
    write_png("dropup.png", 24, 24, render(24, [(polyline([(0.3, 0.6), (0.5, 0.4), (0.7, 0.6)], 0.09), GREY)]))

    write_png("open_eye.png", 40, 40, render(40, [(eye_outline(0.07), GREY), (circle(0.5, 0.5, 0.12), GREY)]))
    slash = polyline([(0.18, 0.82), (0.82, 0.18)], 0.07)
    write_png("close_eye.png", 40, 40, render(40, [(eye_outline(0.07), GREY), (circle(0.5, 0.5, 0.12), GREY),
                                                   (slash, GREY)]))

    write_png("check_no.png", 32, 32, render(32, [(rounded_square(0.06, 0.12, 0.06), hex_rgb("#BABABA"))]))
    tick = polyline([(0.27, 0.52), (0.44, 0.68), (0.74, 0.36)], 0.1)
    write_png("check_ok.png", 32, 32, render(32, [(rounded_square(0.06, 0.12), BLUE), (tick, WHITE)]))

    write_png("user.png", 32, 32, render(32, [(circle(0.5, 0.36, 0.16, 0.07), DARK),
                                              (lambda x, y: y <= 0.86 and abs(math.hypot((x - 0.5) / 0.3, (y - 0.86) / 0.26) - 1) <= 0.12, DARK)]))
    lock_body = rounded_square(0.0, 0.04, 0.07)
    write_png("changePwd.png", 32, 32, render(32, [
        (lambda x, y: 0.22 <= x <= 0.78 and 0.44 <= y <= 0.84 and lock_body((x - 0.22) / 0.56, (y - 0.44) / 0.4), DARK),
        (lambda x, y: y <= 0.44 and abs(math.hypot(x - 0.5, y - 0.44) - 0.17) <= 0.035, DARK),
        (circle(0.5, 0.63, 0.05), DARK)]))
    write_png("logout.png", 32, 32, render(32, [
        (polyline([(0.55, 0.2), (0.22, 0.2), (0.22, 0.8), (0.55, 0.8)], 0.07), DARK),
        (polyline([(0.42, 0.5), (0.84, 0.5)], 0.07), DARK),
        (polyline([(0.7, 0.36), (0.84, 0.5), (0.7, 0.64)], 0.07), DARK)]))

    arrow = polyline([(0.6, 0.3), (0.4, 0.5), (0.6, 0.7)], 0.08)
    write_png("leftArrow.png", 24, 24, render(24, [(arrow, DARK)]))
    write_png("leftArrow_h.png", 24, 24, render(24, [(arrow, BLUE)]))

    write_png("avatar.png", 96, 96, render(96, [
        (circle(0.5, 0.5, 0.5), hex_rgb("#E8F3FE")),
        (circle(0.5, 0.4, 0.17), hex_rgb("#7CB9F0")),
        (lambda x, y: math.hypot(x - 0.5, y - 0.5) <= 0.5 and ellipse(0.5, 0.92, 0.32, 0.3)(x, y), hex_rgb("#7CB9F0"))]))


if __name__ == "__main__":
    main()
