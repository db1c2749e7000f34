#!/usr/bin/env python3
"""Draws the cut-out start screen's sample pictures (samplegif/<category>/) and
the batch import dialog's icons (bg_remove/).

Each sample pair shows a poor input (soft, dim subject, red cross) and a good
one (sharp, well-lit subject, green tick). Shapes are signed distances in a
unit square; the edge softness makes the blur. Run from this folder after
changing a shape; the PNG files are committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..", "scripts"))

from make_images import BLUE, WHITE, circle, polyline, render  # noqa: E402
from pngdraw import write_png  # noqa: E402

SIZE = 152
GREY = (0x9C, 0x9C, 0x9C)
RED = (0xF8, 0x59, 0x59)
GREEN = (0x42, 0xC5, 0x46)


def d_circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def d_ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def d_box(x0, y0, x1, y1, r=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def dist(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return dist


def d_ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - w / 2


def d_stroke(points, w):
    def dist(x, y):
        best = 9.0
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
        return best - w / 2
    return dist


def union(*parts):
    return lambda x, y: min(p(x, y) for p in parts)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def picture(path, background, layers, soft, dim, good):
    """background(x, y) -> rgb; layers: (distance, rgb); soft: edge width in the unit square."""
    edge = max(soft, 1.0 / SIZE)
    badge_c = (0.84, 0.16)
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            x, y = (px + 0.5) / SIZE, (py + 0.5) / SIZE
            colour = background(x, y)
            for dist, rgb in layers:
                cover = min(1.0, max(0.0, 0.5 - dist(x, y) / edge))
                if cover > 0:
                    colour = mix(colour, rgb, cover)
            colour = mix(colour, (40, 40, 40), dim)
            # The verdict badge in the top right corner.
            bd = math.hypot(x - badge_c[0], y - badge_c[1]) - 0.09
            cover = min(1.0, max(0.0, 0.5 - bd * SIZE))
            if cover > 0:
                colour = mix(colour, GREEN if good else RED, cover)
                mark = (d_stroke([(0.795, 0.16), (0.83, 0.195), (0.885, 0.125)], 0.025) if good
                        else union(d_stroke([(0.805, 0.125), (0.875, 0.195)], 0.025),
                                   d_stroke([(0.875, 0.125), (0.805, 0.195)], 0.025)))
                mcover = min(1.0, max(0.0, 0.5 - mark(x, y) * SIZE))
                colour = mix(colour, WHITE, mcover * cover)
            row.append(tuple(int(round(c)) for c in colour) + (255,))
        rows.append(row)
    write_png(path, SIZE, SIZE, rows)


def gradient(top, bottom):
    return lambda x, y: mix(top, bottom, y)


def scenes():
    sky = gradient((0xBF, 0xE0, 0xFA), (0xF4, 0xF8, 0xFC))
    field = lambda x, y: (0x8F, 0xC9, 0x7A) if y > 0.72 else sky(x, y)  # noqa: E731
    wall = gradient((0xF2, 0xE6, 0xD8), (0xE0, 0xCF, 0xBC))
    paper = lambda x, y: (0xFA, 0xFA, 0xF6)  # noqa: E731
    studio = gradient((0xDD, 0xE6, 0xF0), (0xB8, 0xC8, 0xDA))
    cat = [(union(d_ellipse(0.5, 0.66, 0.2, 0.15), d_circle(0.5, 0.42, 0.13)), (0xE8, 0x8A, 0x3C)),
           (union(d_stroke([(0.41, 0.36), (0.39, 0.24), (0.46, 0.31)], 0.05),
                  d_stroke([(0.59, 0.36), (0.61, 0.24), (0.54, 0.31)], 0.05)), (0xE8, 0x8A, 0x3C)),
           (union(d_circle(0.45, 0.41, 0.018), d_circle(0.55, 0.41, 0.018)), (0x30, 0x30, 0x30))]
    flower = [(d_stroke([(0.5, 0.5), (0.5, 0.86)], 0.03), (0x3E, 0x8E, 0x41))] + [
        (d_circle(0.5 + 0.09 * math.cos(a), 0.4 + 0.09 * math.sin(a), 0.07), (0xF0, 0x6E, 0xA8))
        for a in [i * math.pi / 3 for i in range(6)]] + [(d_circle(0.5, 0.4, 0.055), (0xFF, 0xD0, 0x3A))]
    person = [(d_ellipse(0.5, 0.9, 0.3, 0.24), (0x2F, 0x6F, 0xB5)), (d_circle(0.5, 0.43, 0.15), (0xF1, 0xC2, 0x9B)),
              (d_ellipse(0.5, 0.33, 0.16, 0.08), (0x4A, 0x34, 0x28))]
    two = [(d_ellipse(0.33, 0.92, 0.2, 0.2), (0xC0, 0x39, 0x2B)), (d_circle(0.33, 0.52, 0.11), (0xF1, 0xC2, 0x9B)),
           (d_ellipse(0.68, 0.9, 0.2, 0.22), (0x27, 0xAE, 0x60)), (d_circle(0.68, 0.48, 0.12), (0xD9, 0xA0, 0x7A)),
           (d_ellipse(0.68, 0.39, 0.13, 0.06), (0x22, 0x22, 0x22))]
    bottle = [(d_box(0.38, 0.36, 0.62, 0.86, 0.05), (0x1F, 0x8A, 0x70)), (d_box(0.45, 0.18, 0.55, 0.38, 0.02),
                                                                          (0x1F, 0x8A, 0x70)),
              (d_box(0.44, 0.13, 0.56, 0.2, 0.01), (0x33, 0x33, 0x33)), (d_box(0.4, 0.5, 0.6, 0.68), WHITE)]
    stamp = [(d_ring(0.5, 0.5, 0.28, 0.04), (0xC6, 0x28, 0x28)), (d_ring(0.5, 0.5, 0.2, 0.02), (0xC6, 0x28, 0x28)),
             (union(d_stroke([(0.38, 0.56), (0.5, 0.4), (0.62, 0.56)], 0.035)), (0xC6, 0x28, 0x28))]
    logo = [(d_box(0.26, 0.3, 0.74, 0.7, 0.08), BLUE), (d_stroke([(0.36, 0.5), (0.46, 0.6), (0.64, 0.4)], 0.06),
                                                         WHITE)]
    sign = [(d_stroke([(0.18, 0.6), (0.26, 0.4), (0.3, 0.62), (0.38, 0.42), (0.44, 0.6), (0.5, 0.5), (0.58, 0.58),
                       (0.66, 0.44), (0.72, 0.58), (0.82, 0.52)], 0.022), (0x1A, 0x23, 0x7E)),
            (d_stroke([(0.2, 0.7), (0.8, 0.7)], 0.008), (0x90, 0x90, 0x90))]
    sign2 = [(d_stroke([(0.22, 0.56), (0.3, 0.38), (0.36, 0.6), (0.46, 0.46), (0.56, 0.5), (0.64, 0.4),
                        (0.7, 0.56), (0.8, 0.48)], 0.02), (0x11, 0x11, 0x11))]
    lined = lambda x, y: (0xDC, 0xE6, 0xF2) if (y * 12) % 1 < 0.06 else paper(x, y)  # noqa: E731
    return {
        "general": [(field, cat), (sky, flower)],
        "people": [(wall, person), (field, two)],
        "product": [(wall, bottle)],
        "logo": [(paper, stamp), (paper, logo)],
        "sign": [(lined, sign), (paper, sign2)],
        "id": [(studio, person)],
    }


def icons():
    os.makedirs("bg_remove", exist_ok=True)
    dark = (0x33, 0x33, 0x33)
    render("bg_remove/close.png", 32, [(circle(0.5, 0.5, 0.46), dark),
                                       (polyline([(0.34, 0.34), (0.66, 0.66)], 0.09), WHITE),
                                       (polyline([(0.66, 0.34), (0.34, 0.66)], 0.09), WHITE)])
    render("bg_remove/add.png", 48, [(polyline([(0.5, 0.2), (0.5, 0.8)], 0.08), BLUE),
                                     (polyline([(0.2, 0.5), (0.8, 0.5)], 0.08), BLUE)])

    def bin_shape(colour):
        w = 0.08
        return [(polyline([(0.2, 0.28), (0.8, 0.28)], w), colour),
                (polyline([(0.4, 0.28), (0.42, 0.16), (0.58, 0.16), (0.6, 0.28)], w), colour),
                (polyline([(0.27, 0.3), (0.32, 0.84), (0.68, 0.84), (0.73, 0.3)], w), colour),
                (polyline([(0.44, 0.42), (0.45, 0.72)], w), colour),
                (polyline([(0.56, 0.42), (0.55, 0.72)], w), colour)]
    render("bg_remove/delete.png", 32, bin_shape(GREY))
    render("bg_remove/delete_h.png", 32, bin_shape(BLUE))


def main():
    for category, pairs in scenes().items():
        os.makedirs(os.path.join("samplegif", category), exist_ok=True)
        for index, (background, layers) in enumerate(pairs):
            suffix = "" if index == 0 else "2"
            picture(f"samplegif/{category}/errSample{suffix}.png", background, layers, 0.07, 0.28, False)
            picture(f"samplegif/{category}/rigSample{suffix}.png", background, layers, 0.0, 0.0, True)
    icons()


if __name__ == "__main__":
    main()
