#!/usr/bin/env python3
"""Draws the images of the settings dialogs and the progress overlay.

Uses the shapes and renderer of make_images.py. Run from this folder after
changing a shape; the PNG files are committed.
"""
import os

from make_images import BLUE, GREY, WHITE, circle, polyline, render

LIGHT_GREY = (0xC4, 0xC4, 0xC4)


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
    # A lightning bolt: the boost of the progress overlay.
    bolt = polyline([(0.58, 0.12), (0.3, 0.56), (0.52, 0.56), (0.42, 0.88), (0.72, 0.42), (0.5, 0.42),
                     (0.58, 0.12)], 0.1, closed=True)
    render("bg_remove/quality.png", 32, [(bolt, WHITE)])


if __name__ == "__main__":
    main()
