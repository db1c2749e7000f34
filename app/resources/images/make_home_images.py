#!/usr/bin/env python3
"""Draws the home page and feedback dialog images (plain shapes, supersampled).

Run from this folder after changing a shape; the PNG files are committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..", "scripts"))

from pngdraw import hex_rgb as rgb, write_png  # noqa: E402


def draw(path, width, height, layers, samples=3):
    """layers: (inside(x, y) -> bool, colour(x, y) -> (r, g, b) or fixed tuple, alpha)."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    r = g = b = a = 0.0
                    for inside, colour, alpha in layers:
                        if not inside(x, y):
                            continue
                        c = colour(x, y) if callable(colour) else colour
                        r = c[0] * alpha + r * (1 - alpha)
                        g = c[1] * alpha + g * (1 - alpha)
                        b = c[2] * alpha + b * (1 - alpha)
                        a = alpha + a * (1 - alpha)
                    # r, g, b are premultiplied; divided by the coverage below.
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            if acc[3] > 0:
                row.append((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                            round(acc[3] / (samples * samples) * 255)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    write_png(path, width, height, rows)


# --- shapes -----------------------------------------------------------------

def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda x, y: (r - w) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def segment(ax, ay, bx, by, w):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (w / 2) ** 2
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def star(cx, cy, outer, inner, tips=4):
    pts = []
    for k in range(tips * 2):
        r = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / tips
        pts.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return polygon(pts)


def chevron(size, colour, path):
    s = size
    shape = union(segment(s * 0.38, s * 0.22, s * 0.66, s * 0.5, s * 0.14),
                  segment(s * 0.66, s * 0.5, s * 0.38, s * 0.78, s * 0.14))
    draw(path, s, s, [(shape, rgb(colour), 1.0)], samples=4)


def gradient(x0, x1, c0, c1):
    a, b = rgb(c0), rgb(c1)

    def colour(x, _y):
        t = max(0.0, min(1.0, (x - x0) / (x1 - x0)))
        return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))
    return colour


# --- the images -------------------------------------------------------------

def main():
    everywhere = lambda x, y: True
    # Large erase tile.
    draw("home/erase_bg.png", 800, 133, [
        (rounded(0, 0, 800, 133, 8), gradient(0, 800, "#7B5CFF", "#128CF1"), 1.0),
        (circle(700, 20, 90), (255, 255, 255), 0.10),
        (circle(760, 120, 60), (255, 255, 255), 0.08),
        (circle(90, 140, 70), (255, 255, 255), 0.06),
    ], samples=2)
    draw("home/ai2.png", 28, 20, [
        (star(10, 10, 9, 2.6), (255, 255, 255), 1.0),
        (star(22, 5, 4.5, 1.4), (255, 255, 255), 0.9),
    ], samples=4)
    chevron(16, "#4970FF", "home/right_purple.png")
    chevron(16, "#128CF1", "home/right_blue.png")
    chevron(16, "#FF004E", "home/right_red.png")
    chevron(16, "#FFFFFF", "home/white_arrow.png")

    # Category pictures: a motif on a soft plate; the hover one in colour.
    motifs = {
        "watermark": lambda c: [(union(*[segment(20 + 30 * k, 90, 60 + 30 * k, 10, 6) for k in range(5)]), c, 0.55),
                                (rounded(50, 35, 128, 64, 6), (255, 255, 255), 0.9),
                                (segment(62, 50, 116, 50, 5), c, 1.0)],
        "text": lambda c: [(union(segment(44, 30, 134, 30, 8), segment(44, 50, 120, 50, 8),
                                  segment(44, 70, 100, 70, 8)), c, 1.0)],
        "people": lambda c: [(circle(89, 34, 15), c, 1.0),
                             (rounded(62, 54, 116, 110, 24), c, 1.0)],
        "object": lambda c: [(rounded(48, 40, 96, 84, 6), c, 1.0),
                             (circle(116, 44, 20), c, 0.7)],
    }
    for name, motif in motifs.items():
        draw(f"home/erase_{name}.png", 178, 99,
             [(everywhere, rgb("#EEF2F7"), 1.0)] + motif(rgb("#A9B8C9")), samples=2)
        draw(f"home/erase_{name}_h.png", 178, 99,
             [(everywhere, rgb("#E9EDFF"), 1.0)] + motif(rgb("#6989FF")), samples=2)

    # Wide tile pictures.
    draw("home/video_erase_bg.png", 56, 56, [
        (rounded(0, 0, 56, 56, 12), rgb("#128CF1"), 1.0),
        (polygon([(22, 16), (22, 40), (41, 28)]), (255, 255, 255), 1.0),
    ], samples=4)
    draw("home/tiktok_erase_bg.png", 56, 56, [
        (rounded(0, 0, 56, 56, 12), rgb("#FF004E"), 1.0),
        (circle(24, 36, 7), (255, 255, 255), 1.0),
        (segment(29, 36, 29, 14, 4), (255, 255, 255), 1.0),
        (segment(29, 15, 38, 20, 4), (255, 255, 255), 1.0),
    ], samples=4)

    # More Tools icons, normal and hover colour.
    def frame(x0, y0, x1, y1, r, w):
        outer = rounded(x0, y0, x1, y1, r)
        inner = rounded(x0 + w, y0 + w, x1 - w, y1 - w, max(r - w, 0.5))
        return lambda x, y: outer(x, y) and not inner(x, y)
    plus = union(segment(21, 15, 21, 27, 2.4), segment(15, 21, 27, 21, 2.4))
    shapes = {
        "image_VX_add": union(frame(2, 4, 20, 20, 3, 2), polygon([(5, 17), (10, 11), (14, 16)]), plus),
        "video_VX_add": union(frame(2, 4, 20, 20, 3, 2), polygon([(8, 8.5), (8, 15.5), (14, 12)]), plus),
        "erase_VX": union(polygon([(4, 18), (14, 8), (22, 16), (12, 26)]), segment(12, 26, 25, 26, 2)),
        "enhancer_VX": union(star(12, 15, 10, 3), star(22, 6, 5, 1.5)),
        "ai_VX_colorizer": union(ring(14, 14, 11, 2.4), circle(10, 10, 2.4), circle(18, 10, 2.4),
                                 circle(10, 18, 2.4)),
    }
    for name, shape in shapes.items():
        draw(f"home/{name}_n.png", 28, 28, [(shape, rgb("#101417"), 1.0)], samples=4)
        draw(f"home/{name}_h.png", 28, 28, [(shape, rgb("#6989FF"), 1.0)], samples=4)

    # "SOON" badge in a 5 x 7 dot font.
    glyphs = {
        "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
        "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
        "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    }
    cells = []
    x = 16
    for letter in "SOON":
        for gy, line in enumerate(glyphs[letter]):
            for gx, bit in enumerate(line):
                if bit == "1":
                    cells.append((x + gx * 1.6, 4.4 + gy * 1.6))
        x += 10
    text = lambda px, py: any(cx <= px < cx + 1.6 and cy <= py < cy + 1.6 for cx, cy in cells)
    draw("home/upcoming.png", 71, 20, [
        (rounded(0, 0, 71, 20, 10), gradient(0, 71, "#FF8A3D", "#FF4E6A"), 1.0),
        (text, (255, 255, 255), 1.0),
    ], samples=3)

    # Registered by tesk_widgets (its dialogs use it too).
    draw("../../../libs/tesk_widgets/images/close.png", 20, 20, [
        (union(segment(5, 5, 15, 15, 1.8), segment(15, 5, 5, 15, 1.8)), rgb("#9C9C9C"), 1.0),
    ], samples=4)


if __name__ == "__main__":
    main()
