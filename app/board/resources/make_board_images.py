"""Draws the board's bitmap images (the tool cursors, the content-source icon)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts"))
from pngdraw import circle, polyline, render, write_png  # noqa: E402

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


def quad(points):
    """A convex quadrilateral given clockwise or anticlockwise."""
    tris = [triangle(points[0], points[1], points[2]), triangle(points[0], points[2], points[3])]
    return lambda x, y: any(t(x, y) for t in tris)


WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def cursor(name, layers):
    write_png(os.path.join(HERE, "cursors", name), 32, 32, render(32, layers))


def eraser_cursor():
    # A tilted eraser block whose tip sits at the hot spot (5, 25).
    outer = [(0.10, 0.80), (0.50, 0.40), (0.78, 0.68), (0.38, 1.0)]
    inner = [(0.15, 0.80), (0.50, 0.45), (0.73, 0.68), (0.38, 0.93)]
    band = [(0.15, 0.80), (0.32, 0.63), (0.55, 0.86), (0.38, 0.93)]
    outer_top = [(0.50, 0.40), (0.72, 0.18), (0.98, 0.45), (0.78, 0.68)]
    inner_top = [(0.52, 0.45), (0.72, 0.24), (0.92, 0.45), (0.74, 0.64)]
    cursor("eraser.png", [(quad(outer), BLACK), (quad(outer_top), BLACK), (quad(inner), WHITE),
                          (quad(inner_top), (240, 120, 140)), (quad(band), (200, 200, 200))])


def marker_cursor():
    # A broad marker pointing down-left to the hot spot (3, 30).
    body = [(0.16, 0.70), (0.70, 0.16), (0.86, 0.32), (0.32, 0.86)]
    body_in = [(0.21, 0.70), (0.70, 0.21), (0.81, 0.32), (0.32, 0.81)]
    cursor("marker.png", [(quad(body), BLACK), (quad(body_in), (255, 214, 0)),
                          (triangle((0.08, 0.96), (0.16, 0.70), (0.32, 0.86)), BLACK)])


def play_cursor():
    # An arrow pointer with its tip at the hot spot (6, 1).
    arrow = [(0.19, 0.03), (0.19, 0.80), (0.38, 0.62), (0.62, 0.62)]
    arrow_in = [(0.23, 0.13), (0.23, 0.70), (0.38, 0.56), (0.52, 0.56)]
    cursor("play.png", [(triangle(arrow[0], arrow[1], arrow[3]), BLACK),
                        (triangle(arrow_in[0], arrow_in[1], arrow_in[3]), WHITE)])


def zoom_cursor(name, plus):
    # A magnifier whose lens centre is the hot spot (9, 9).
    cx, cy = 9.5 / 32, 9.5 / 32
    layers = [
        (polyline([(0.44, 0.44), (0.90, 0.90)], 0.16), BLACK),
        (circle(cx, cy, 0.27), BLACK),
        (circle(cx, cy, 0.21), WHITE),
        (polyline([(cx - 0.12, cy), (cx + 0.12, cy)], 0.06), BLACK),
    ]
    if plus:
        layers.append((polyline([(cx, cy - 0.12), (cx, cy + 0.12)], 0.06), BLACK))
    cursor(name, layers)


def laser_cursor():
    # A red dot pointer whose tip (2, 1) leads a short trail.
    cursor("laser.png", [(polyline([(0.08, 0.05), (0.45, 0.42)], 0.10), (255, 160, 160)),
                         (circle(0.50, 0.47, 0.14), (230, 30, 30)),
                         (circle(0.50, 0.47, 0.06), WHITE)])


def resize_cursor():
    # A horizontal double arrow; the band turns it for the other grips.
    left = triangle((0.05, 0.5), (0.32, 0.25), (0.32, 0.75))
    right = triangle((0.95, 0.5), (0.68, 0.25), (0.68, 0.75))
    left_in = triangle((0.12, 0.5), (0.28, 0.35), (0.28, 0.65))
    right_in = triangle((0.88, 0.5), (0.72, 0.35), (0.72, 0.65))
    cursor("resize.png", [(left, WHITE), (right, WHITE),
                          (polyline([(0.25, 0.5), (0.75, 0.5)], 0.20), WHITE),
                          (left_in, BLACK), (right_in, BLACK),
                          (polyline([(0.25, 0.5), (0.75, 0.5)], 0.08), BLACK)])


if __name__ == "__main__":
    rotate_cursor()
    internet_icon()
    eraser_cursor()
    marker_cursor()
    play_cursor()
    zoom_cursor("zoomIn.png", True)
    zoom_cursor("zoomOut.png", False)
    laser_cursor()
    resize_cursor()
