#!/usr/bin/env python3
"""Draws the images of the settings dialogs and the progress overlay.

Uses the shapes and renderer of make_images.py. Run from this folder after
changing a shape; the PNG files are committed.
"""
import os

from make_images import BLUE, GREY, WHITE, circle, polyline, render

MID_GREY = (0x9C, 0x9C, 0x9C)

LIGHT_GREY = (0xC4, 0xC4, 0xC4)

AMBER = (0xFF, 0xB3, 0x1A)

DARK_AMBER = (0x9A, 0x5A, 0x00)


def polygon(points):
    """Inside a closed polygon (even-odd rule)."""
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def main():
    os.makedirs("bg_remove", exist_ok=True)
    down = polyline([(0.25, 0.38), (0.5, 0.62), (0.75, 0.38)], 0.1)
    up = polyline([(0.25, 0.62), (0.5, 0.38), (0.75, 0.62)], 0.1)
    render("font_combobox_arrow.png", 24, [(down, GREY)])
    render("font_combobox_arrow_down_hover.png", 24, [(down, BLUE)])
    render("font_combobox_arrow_up.png", 24, [(up, BLUE)])
    render("checkable_unchecked2x.png", 32, [(circle(0.5, 0.5, 0.44), LIGHT_GREY), (circle(0.5, 0.5, 0.38), WHITE)])
    render("checkable_checked2x.png", 32, [(circle(0.5, 0.5, 0.44), BLUE), (circle(0.5, 0.5, 0.38), WHITE),
                                           (circle(0.5, 0.5, 0.22), BLUE)])
    # A lightning bolt: the boost of the progress overlay, Mode II and the
    # batch button. Amber with a dark rim, so it shows on white and on blue.
    bolt_points = [(0.58, 0.1), (0.26, 0.58), (0.5, 0.58), (0.4, 0.9), (0.76, 0.4), (0.52, 0.4)]
    rim = polyline(bolt_points, 0.09, closed=True)
    render("bg_remove/quality.png", 32, [(polygon(bolt_points), AMBER), (rim, DARK_AMBER)])
    # A picture frame with a hill and a sun: the icon button's general mode.
    frame = polyline([(0.14, 0.2), (0.86, 0.2), (0.86, 0.8), (0.14, 0.8), (0.14, 0.2)], 0.08, closed=True)
    hill = polyline([(0.18, 0.72), (0.4, 0.46), (0.56, 0.62), (0.66, 0.54), (0.82, 0.72)], 0.08)
    sun = circle(0.68, 0.36, 0.07)
    render("bg_remove/general.png", 40, [(frame, MID_GREY), (hill, MID_GREY), (sun, MID_GREY)])
    render("bg_remove/general_h.png", 40, [(frame, BLUE), (hill, BLUE), (sun, BLUE)])


if __name__ == "__main__":
    main()
