#!/usr/bin/env python3
"""Draws the video tools' images (player buttons, page buttons, the mark tool,
the watermark side panel and its property pages).

Shapes in a unit square, rendered 4x4 supersampled. Run from this folder after
changing a shape; the PNG files are committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..", "scripts"))

from pngdraw import circle, polyline, render as render_rows, write_png  # noqa: E402

BLUE = (0x12, 0x8C, 0xF1)
GREY = (0x5C, 0x5C, 0x5C)
DARK = (0x10, 0x14, 0x17)
WHITE = (0xFF, 0xFF, 0xFF)
RED = (0xE0, 0x40, 0x40)
TILE = (0x33, 0x33, 0x33)


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    def inside(x, y):
        s1, s2, s3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def render(path, size, layers):
    write_png(path, size, size, render_rows(size, layers))


def main():
    # Player buttons: a blue disc with a white mark.
    render("video/play.png", 80, [(circle(0.5, 0.5, 0.48), BLUE),
                                  (triangle((0.4, 0.3), (0.4, 0.7), (0.72, 0.5)), WHITE)])
    render("video/pause.png", 80, [(circle(0.5, 0.5, 0.48), BLUE),
                                   (rect(0.36, 0.3, 0.45, 0.7), WHITE), (rect(0.55, 0.3, 0.64, 0.7), WHITE)])
    back = [triangle((0.5, 0.28), (0.5, 0.72), (0.16, 0.5)), triangle((0.84, 0.28), (0.84, 0.72), (0.5, 0.5))]
    fwd = [triangle((0.5, 0.28), (0.5, 0.72), (0.84, 0.5)), triangle((0.16, 0.28), (0.16, 0.72), (0.5, 0.5))]
    render("video/fb.png", 64, [(shape, GREY) for shape in back])
    render("video/ff.png", 64, [(shape, GREY) for shape in fwd])
    # Home button: a house outline.
    house = [polyline([(0.15, 0.5), (0.5, 0.16), (0.85, 0.5)], 0.12),
             polyline([(0.26, 0.42), (0.26, 0.84), (0.74, 0.84), (0.74, 0.42)], 0.12)]
    # Registered by the downloader component, whose page shows it too.
    render("../../../libs/tesk_component_downloader/ui/images/home_2x.png", 28, [(shape, GREY) for shape in house])
    render("video/home_h.png", 28, [(shape, BLUE) for shape in house])
    # Setting: a gear ring with teeth.
    gear = [circle(0.5, 0.5, 0.24, 0.12)] + [
        polyline([(0.5 + 0.3 * math.cos(a), 0.5 + 0.3 * math.sin(a)),
                  (0.5 + 0.42 * math.cos(a), 0.5 + 0.42 * math.sin(a))], 0.13)
        for a in [i * math.pi / 4 for i in range(8)]]
    render("video/setting_vector2x.png", 40, [(shape, DARK) for shape in gear])
    render("video/setting_vector_hover2x.png", 40, [(shape, BLUE) for shape in gear])
    # The rectangle mark tool: a dashed red-filled frame.
    render("video/mark_active2x.png", 40, [(rect(0.18, 0.25, 0.82, 0.75), (0xF6, 0xC8, 0xC8)),
                                           (polyline([(0.18, 0.25), (0.82, 0.25), (0.82, 0.75), (0.18, 0.75)],
                                                     0.08, closed=True), BLUE)])
    # Cancel of a running export.
    render("video/cancel.png", 36, [(polyline([(0.25, 0.25), (0.75, 0.75)], 0.12), GREY),
                                    (polyline([(0.75, 0.25), (0.25, 0.75)], 0.12), GREY)])

    # Watermark side panel tiles: a "T" in a frame, a picture with a hill and a sun.
    frame = polyline([(0.12, 0.12), (0.88, 0.12), (0.88, 0.88), (0.12, 0.88)], 0.07, closed=True)
    letter = [rect(0.3, 0.28, 0.7, 0.37), rect(0.455, 0.28, 0.545, 0.74)]
    hill = triangle((0.14, 0.84), (0.42, 0.46), (0.7, 0.84))
    hill2 = triangle((0.46, 0.84), (0.66, 0.58), (0.86, 0.84))
    sun = circle(0.68, 0.32, 0.09)
    for name, colour in (("", TILE), ("_active", BLUE)):
        render("video/add_text%s@2x.png" % name, 80, [(frame, colour)] + [(part, colour) for part in letter])
        render("video/add_image%s@2x.png" % name, 80, [(frame, colour), (hill, colour), (hill2, colour), (sun, colour)])
    # Close of the export progress.
    render("video/close@2x.png", 36, [(polyline([(0.28, 0.28), (0.72, 0.72)], 0.1), GREY),
                                      (polyline([(0.72, 0.28), (0.28, 0.72)], 0.1), GREY)])
    # Slider handle: a blue disc with a white rim.
    render("video/slider_handle_blue.png", 20, [(circle(0.5, 0.5, 0.49), WHITE), (circle(0.5, 0.5, 0.38), BLUE)])
    # Text alignment: four lines, short ones moved to the side.
    widths = [0.64, 0.44, 0.64, 0.44]
    for name, place in (("leftAligned", lambda w: 0.18), ("centerAligned", lambda w: 0.5 - w / 2),
                        ("rightAligned", lambda w: 0.82 - w)):
        lines = [polyline([(place(w), 0.26 + i * 0.16), (place(w) + w, 0.26 + i * 0.16)], 0.07)
                 for i, w in enumerate(widths)]
        render("video/%s.png" % name, 48, [(line, GREY) for line in lines])


if __name__ == "__main__":
    main()
