#!/usr/bin/env python3
"""Draws the library's own images (plain shapes, 4x4 supersampled).

Run from this folder after changing a shape; the PNG files are committed.
"""
import math
import struct
import zlib


def write_png(path, width, height, pixels):
    """pixels: list of rows of (r, g, b, a) tuples."""
    raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def render(size, layers, samples=4):
    """layers: list of (coverage(x, y) -> bool, (r, g, b)) painted in order."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size
                    y = (py + (sy + 0.5) / samples) / size
                    colour = None
                    for inside, rgb in layers:
                        if inside(x, y):
                            colour = rgb
                    if colour is not None:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            n = samples * samples
            if a:
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def render_wide(width, height, layers, samples=4):
    """Like render, for a width x height picture; shapes see (x, y) in 0..1."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / width
                    y = (py + (sy + 0.5) / samples) / height
                    if any(inside(x, y) for inside, _ in layers):
                        hits += 1
            rgb = layers[0][1]
            row.append((rgb[0], rgb[1], rgb[2], round(255 * hits / (samples * samples))))
        rows.append(row)
    return rows


def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def segment(x1, y1, x2, y2, width):
    def inside(x, y):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= width / 2
    return inside


def any_of(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def rounded_square(inset, radius):
    def inside(x, y):
        lo, hi = inset, 1 - inset
        qx = max(lo + radius - x, 0, x - (hi - radius))
        qy = max(lo + radius - y, 0, y - (hi - radius))
        return lo <= x <= hi and lo <= y <= hi and math.hypot(qx, qy) <= radius
    return inside


def cross(width):
    return any_of(segment(0.32, 0.32, 0.68, 0.68, width), segment(0.68, 0.32, 0.32, 0.68, width))


def tick(width):
    return any_of(segment(0.28, 0.52, 0.44, 0.68, width), segment(0.44, 0.68, 0.73, 0.36, width))


def shadow_image():
    """150 x 150: white square 20..129, a soft shadow lit from above."""
    size = 150
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            if 20 <= x <= 129 and 20 <= y <= 129:
                row.append((255, 255, 255, 255))
                continue
            dx = max(20 - x, 0, x - 129)
            dy_above = max(20 - y, 0)
            dy_below = max(y - 129, 0)
            # The shadow reaches the bottom edge, stops 5 px short of the
            # sides and 10 px short of the top.
            t = math.hypot(dx / 15.0, dy_above / 10.0 + dy_below / 20.0)
            start = 38 if y > 129 else 24
            alpha = round(start * max(0.0, 1.0 - t))
            row.append((0, 0, 0, alpha))
        rows.append(row)
    write_png("main_window_shadow.png", size, size, rows)


def main():
    shadow_image()
    grey = hex_rgb("#9C9C9C")
    white = (255, 255, 255)
    write_png("dialog_close@2x.png", 40, 40, render(40, [(cross(0.07), grey)]))
    write_png("checkbox_unchecked_16x16_2x.png", 32, 32,
              render(32, [(rounded_square(0.06, 0.12), hex_rgb("#C4C4C4")), (rounded_square(0.12, 0.08), white)]))
    write_png("checkbox_checked_16x16_2x.png", 32, 32,
              render(32, [(rounded_square(0.06, 0.12), hex_rgb("#128CF1")), (tick(0.1), white)]))
    write_png("msg_success_icon@2x.png", 64, 64,
              render(64, [(circle(0.5, 0.5, 0.46), hex_rgb("#42C546")), (tick(0.09), white)]))
    write_png("msg_failed_icon@2x.png", 64, 64,
              render(64, [(circle(0.5, 0.5, 0.46), hex_rgb("#F85959")), (cross(0.09), white)]))
    write_png("msg_success.png", 32, 32,
              render(32, [(circle(0.5, 0.5, 0.46), hex_rgb("#3DAF35")), (tick(0.1), white)]))
    write_png("msg_error.png", 32, 32,
              render(32, [(circle(0.5, 0.5, 0.46), hex_rgb("#FF2222")), (cross(0.1), white)]))
    # The drop-down arrows, drawn for an 8 x 5 label at twice the size.
    down = any_of(segment(0.1, 0.2, 0.5, 0.8, 0.16), segment(0.5, 0.8, 0.9, 0.2, 0.16))
    up = any_of(segment(0.1, 0.8, 0.5, 0.2, 0.16), segment(0.5, 0.2, 0.9, 0.8, 0.16))
    write_png("std_dropdown.png", 16, 10, render_wide(16, 10, [(down, hex_rgb("#5C5C5C"))]))
    write_png("std_dropup.png", 16, 10, render_wide(16, 10, [(up, hex_rgb("#5C5C5C"))]))


if __name__ == "__main__":
    main()
