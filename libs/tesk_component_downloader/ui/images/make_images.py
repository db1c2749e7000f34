#!/usr/bin/env python3
"""Draws the downloader's own images (plain shapes, supersampled).

Run from this folder after changing a shape; the PNG files are committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../..", "scripts"))

from pngdraw import circle, hex_rgb, polyline, render, write_png  # noqa: E402

GREY = hex_rgb("#80858A")
LIGHT = hex_rgb("#9C9C9C")
BLUE = hex_rgb("#128CF1")
RED = hex_rgb("#FF5555")
DARK = hex_rgb("#101417")
WHITE = (255, 255, 255)


def box(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        qx = max(x0 + radius - x, 0, x - (x1 - radius))
        qy = max(y0 + radius - y, 0, y - (y1 - radius))
        return math.hypot(qx, qy) <= radius
    return inside


def outline(x0, y0, x1, y1, radius, width):
    outer = box(x0, y0, x1, y1, radius)
    inner = box(x0 + width, y0 + width, x1 - width, y1 - width, max(radius - width, 0))
    return lambda x, y: outer(x, y) and not inner(x, y)


def triangle(a, b, c):
    def side(p, q, x, y):
        return (x - q[0]) * (p[1] - q[1]) - (p[0] - q[0]) * (y - q[1])

    def inside(x, y):
        d1, d2, d3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))
    return inside


def render_rect(width, height, layers, samples=2):
    """Like render, for a width x height picture; shapes see x in 0..1 and y in 0..height/width."""
    aspect = height / width
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / width
                    y = (py + (sy + 0.5) / samples) / height * aspect
                    colour = None
                    for inside, rgb in layers:
                        if inside(x, y):
                            colour = rgb
                    if colour is not None:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            if acc[3]:
                n = acc[3]
                row.append((round(acc[0] / n), round(acc[1] / n), round(acc[2] / n),
                            round(255 * n / (samples * samples))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def save(name, size, layers):
    write_png(name, size, size, render(size, layers))


def save_rect(name, width, height, layers):
    write_png(name, width, height, render_rect(width, height, layers))


def folder(colour):
    body = outline(0.14, 0.3, 0.86, 0.8, 0.05, 0.07)
    tab = polyline([(0.14, 0.34), (0.14, 0.22), (0.4, 0.22), (0.47, 0.3)], 0.07)
    return [(lambda x, y: body(x, y) or tab(x, y), colour)]


def select_folder(colour):
    return folder(colour) + [(polyline([(0.38, 0.55), (0.62, 0.55)], 0.07), colour),
                             (polyline([(0.52, 0.46), (0.62, 0.55), (0.52, 0.64)], 0.07), colour)]


def arrow_down(colour):
    return [(polyline([(0.5, 0.18), (0.5, 0.72)], 0.1), colour),
            (polyline([(0.28, 0.5), (0.5, 0.74), (0.72, 0.5)], 0.1), colour),
            (polyline([(0.2, 0.86), (0.8, 0.86)], 0.1), colour)]


def pause(colour):
    return [(box(0.28, 0.2, 0.42, 0.8, 0.04), colour), (box(0.58, 0.2, 0.72, 0.8, 0.04), colour)]


def clock(colour):
    return [(circle(0.5, 0.5, 0.36, 0.09), colour),
            (polyline([(0.5, 0.3), (0.5, 0.5), (0.64, 0.6)], 0.09), colour)]


def cross(colour, width=0.1, lo=0.24, hi=0.76):
    return [(polyline([(lo, lo), (hi, hi)], width), colour), (polyline([(hi, lo), (lo, hi)], width), colour)]


def trash(colour):
    return [(outline(0.26, 0.3, 0.74, 0.88, 0.05, 0.08), colour),
            (polyline([(0.16, 0.24), (0.84, 0.24)], 0.08), colour),
            (polyline([(0.4, 0.14), (0.6, 0.14)], 0.08), colour),
            (polyline([(0.43, 0.44), (0.43, 0.74)], 0.07), colour),
            (polyline([(0.57, 0.44), (0.57, 0.74)], 0.07), colour)]


def stop(colour):
    return [(circle(0.5, 0.5, 0.42, 0.09), colour), (box(0.36, 0.36, 0.64, 0.64, 0.03), colour)]


def dots(colour):
    return [(circle(0.2, 0.5, 0.08), colour), (circle(0.5, 0.5, 0.08), colour), (circle(0.8, 0.5, 0.08), colour)]


def magnifier(colour, width=0.09):
    return [(circle(0.44, 0.44, 0.24, width), colour), (polyline([(0.62, 0.62), (0.82, 0.82)], width + 0.02), colour)]


def checkbox(checked):
    if not checked:
        return [(box(0.06, 0.06, 0.94, 0.94, 0.16), hex_rgb("#C5C5C5")),
                (box(0.14, 0.14, 0.86, 0.86, 0.1), WHITE)]
    return [(box(0.06, 0.06, 0.94, 0.94, 0.16), BLUE),
            (polyline([(0.26, 0.52), (0.44, 0.7), (0.76, 0.32)], 0.12), WHITE)]


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    save("folder.png", 48, folder(GREY))
    save("folder_hover.png", 48, folder(BLUE))
    save("folder@2x.png", 48, folder(GREY))
    save("folder_hover@2x.png", 48, folder(BLUE))
    save("select_folder.png", 28, select_folder(BLUE))
    save("select_folder_hover.png", 28, select_folder(hex_rgb("#0B6CBD")))
    save("downloading_logo.png", 32, [(circle(0.5, 0.5, 0.4, 0.08), LIGHT),
                                      (polyline([(0.1, 0.5), (0.9, 0.5)], 0.07), LIGHT),
                                      (lambda x, y: abs(((x - 0.5) / 0.18) ** 2 + ((y - 0.5) / 0.4) ** 2 - 1) < 0.25, LIGHT)])
    save("stop.png", 32, stop(LIGHT))
    save("stop_hover.png", 32, stop(RED))
    save("downloading_operate_download.png", 36, arrow_down(GREY))
    save("downloading_operate_download_active.png", 36, arrow_down(BLUE))
    save("downloading_operate_pause.png", 36, pause(GREY))
    save("downloading_operate_pause_active.png", 36, pause(BLUE))
    save("downloading_operate_wait.png", 36, clock(hex_rgb("#C5C5C5")))
    save("downloading_operate_wait_active.png", 36, clock(LIGHT))
    save("downloading_operate_delete.png", 36, trash(GREY))
    save("downloading_operate_delete_active.png", 36, trash(BLUE))
    note = [(circle(0.42, 0.72, 0.14), DARK), (polyline([(0.54, 0.72), (0.54, 0.16)], 0.1), DARK),
            (polyline([(0.54, 0.2), (0.74, 0.34)], 0.1), DARK)]
    save("tiktok_downloader @2x.png", 64, [(box(0.02, 0.02, 0.98, 0.98, 0.2), hex_rgb("#E8F0FA"))] + note)
    save("download@2x.png", 64, [(box(0.02, 0.02, 0.98, 0.98, 0.2), hex_rgb("#EFE3FF"))]
         + arrow_down(hex_rgb("#7419E3")))
    save("logo64.png", 64, [(box(0.04, 0.04, 0.96, 0.96, 0.22), BLUE)] + arrow_down(WHITE))
    save("report_an_issue_logo_2x.png", 32, [(circle(0.5, 0.5, 0.46), RED),
                                             (polyline([(0.5, 0.24), (0.5, 0.56)], 0.12), WHITE),
                                             (circle(0.5, 0.74, 0.07), WHITE)])
    save("downloaded_search_x.png", 40, [(circle(0.5, 0.5, 0.34), hex_rgb("#C5C5C5"))]
         + cross(WHITE, 0.08, 0.38, 0.62))
    save("downloaded_search_o.png", 40, magnifier(LIGHT, 0.08))
    save("downloaded_play.png", 80, [(circle(0.5, 0.5, 0.46), (40, 40, 40)),
                                     (triangle((0.4, 0.3), (0.4, 0.7), (0.72, 0.5)), WHITE)])
    save("downloaded_more@2x.png", 36, dots(GREY))
    save("downloaded_more_hover@2x.png", 36, dots(BLUE))
    save("smart_mode.png", 48, [(triangle((0.56, 0.06), (0.22, 0.56), (0.5, 0.56)), BLUE),
                                (triangle((0.5, 0.44), (0.78, 0.44), (0.44, 0.94)), BLUE)])
    save("checkbox_checked.png", 16, checkbox(True))
    save("checkbox_checked_16x16.png", 16, checkbox(True))
    save("checkbox_unchecked_16x16.png", 16, checkbox(False))
    save_rect("downloading_picture.png", 248, 140,
              [(box(0, 0, 1, 0.565, 0.03), hex_rgb("#EEF1F5")),
               (triangle((0.36, 0.42), (0.48, 0.24), (0.6, 0.42)), hex_rgb("#C9D2DD")),
               (triangle((0.5, 0.42), (0.58, 0.31), (0.66, 0.42)), hex_rgb("#B7C2CF")),
               (circle(0.61, 0.19, 0.035), hex_rgb("#C9D2DD"))])
    save_rect("paste_tips_bg@2x.png", 634, 136,
              [(box(0, 0, 1, 0.2145, 0.02), hex_rgb("#EFF7FF")),
               (outline(0.3, 0.05, 0.7, 0.165, 0.03, 0.008), BLUE),
               (polyline([(0.34, 0.107), (0.6, 0.107)], 0.01), hex_rgb("#9CCBF6")),
               (box(0.6, 0.085, 0.68, 0.13, 0.01), BLUE)])
    save_rect("downloaded_noresultsfound@2x.png", 320, 310,
              [(circle(0.44, 0.42, 0.26), hex_rgb("#EEF1F5")),
               (circle(0.44, 0.42, 0.26, 0.05), hex_rgb("#C9D2DD")),
               (polyline([(0.63, 0.61), (0.82, 0.8)], 0.08), hex_rgb("#C9D2DD"))])


if __name__ == "__main__":
    main()
