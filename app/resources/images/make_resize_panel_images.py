#!/usr/bin/env python3
"""Draws the resize panel's images: the aspect-ratio lock under bg_remove/ and
the preset tiles' badges under traders/.

The badges are neutral placeholders: a rounded square in a muted colour with
a plain shape for the preset group (a dot for social media, a bag for shops,
a head and shoulders for ID photos, a stroke for signatures). Run from this
folder after changing a shape; the PNG files are committed.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..", "scripts"))

from make_images import BLUE, WHITE, circle, polyline, render, rounded_rect  # noqa: E402

MID = (0x9C, 0x9C, 0x9C)

SOCIAL = [("instagram", (0x8E, 0x7A, 0xB5)), ("tiktok", (0x5C, 0x63, 0x70)), ("youtube", (0xB5, 0x6A, 0x6A)),
          ("facebook", (0x5A, 0x7B, 0xB0)), ("linkedin", (0x4F, 0x86, 0x9C)), ("pinterest", (0xA8, 0x5E, 0x74)),
          ("twitter", (0x5E, 0x9C, 0xC2))]
SHOPS = [("amazon", (0xB0, 0x86, 0x4F)), ("ebay", (0x6A, 0x8E, 0x6A)), ("etsy", (0xB8, 0x7A, 0x52)),
         ("shopify", (0x6F, 0x9A, 0x5E)), ("walmart", (0x52, 0x7A, 0xA8)), ("rakuten", (0x9C, 0x5E, 0x5E)),
         ("target", (0xA8, 0x64, 0x64)), ("shopee", (0xC0, 0x7C, 0x5C))]
IDS = [("commonsize", (0x6E, 0x86, 0xA0)), ("driverlic", (0x74, 0x8C, 0x7C)), ("visa", (0x7C, 0x74, 0xA0)),
       ("passport", (0x5E, 0x74, 0x8E)), ("photo", (0x8C, 0x84, 0x74))]
SIGNS = [("gmail", (0xA0, 0x6E, 0x6E)), ("generalsigna", (0x74, 0x7C, 0x8C))]

DOT = [circle(0.5, 0.5, 0.17, 0.08)]
BAG = [polyline([(0.3, 0.4), (0.7, 0.4), (0.66, 0.74), (0.34, 0.74)], 0.08, closed=True),
       polyline([(0.4, 0.4), (0.42, 0.3), (0.5, 0.26), (0.58, 0.3), (0.6, 0.4)], 0.07)]
PERSON = [circle(0.5, 0.4, 0.11), polyline([(0.3, 0.74), (0.36, 0.62), (0.5, 0.58), (0.64, 0.62), (0.7, 0.74)],
                                           0.09)]
STROKE = [polyline([(0.26, 0.62), (0.36, 0.4), (0.44, 0.62), (0.54, 0.4), (0.62, 0.62), (0.74, 0.5)], 0.07)]


def badge(name, colour, shapes):
    render("traders/%s.png" % name, 32,
           [(rounded_rect(0.04, 0.04, 0.96, 0.96, 0.22), colour)] + [(s, WHITE) for s in shapes])


def lock_shapes(locked):
    body = rounded_rect(0.24, 0.46, 0.76, 0.84, 0.06)
    shackle = ([(0.34, 0.46), (0.34, 0.32), (0.42, 0.2), (0.58, 0.2), (0.66, 0.32), (0.66, 0.46)] if locked else
               [(0.34, 0.46), (0.34, 0.32), (0.42, 0.2), (0.58, 0.2), (0.66, 0.3)])
    return [body, polyline(shackle, 0.08)]


def main():
    os.makedirs("traders", exist_ok=True)
    for names, shapes in ((SOCIAL, DOT), (SHOPS, BAG), (IDS, PERSON), (SIGNS, STROKE)):
        for name, colour in names:
            badge(name, colour, shapes)
    for locked, name in ((False, "unlock"), (True, "lock")):
        render("bg_remove/%s.png" % name, 40, [(s, MID) for s in lock_shapes(locked)])
        render("bg_remove/%s_h.png" % name, 40, [(s, BLUE) for s in lock_shapes(locked)])


if __name__ == "__main__":
    main()
