#!/usr/bin/env python3
"""Draws the operation guide's animations (samplegif/guide/*.gif): frames as PNG
through pngdraw, joined into a GIF by ffmpeg.

manually: a brush erases a leftover patch beside the cut-out subject.
framePen: a box is dragged over the leftover patch, which then clears.
circlePen: a circle is dragged over the leftover patch, which then clears.
select: a click on the leftover patch marks it, then it clears.
loaclMatting: a crop frame closes in on the subject, the rest turns clear.
Run from this folder after changing a frame; the GIF files are committed.
"""
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..", "scripts"))

from pngdraw import write_png  # noqa: E402

W, H = 277, 156
BLUE = (0x12, 0x8C, 0xF1)


def checker(x, y):
    return (0xFF, 0xFF, 0xFF) if (int(x / 10) + int(y / 10)) % 2 == 0 else (0xE6, 0xE6, 0xE6)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def cover(d):
    return min(1.0, max(0.0, 0.5 - d))


def subject(x, y):
    """A seated cat in pixels; negative inside."""
    body = (math.hypot((x - 138) / 34, (y - 112) / 28) - 1) * 28
    head = math.hypot(x - 138, y - 66) - 22
    return min(body, head)


def render(pixel):
    """Rows of RGBA pixels from pixel(x, y), sampled at pixel centres."""
    return [[tuple(int(round(c)) for c in pixel(px + 0.5, py + 0.5)) + (255,) for px in range(W)]
            for py in range(H)]


def patch(x, y):
    """The leftover patch beside the subject; negative inside."""
    return math.hypot((x - 70) / 42, (y - 80) / 30) - 1


PATCH = (0x9A, 0xA9, 0xB8)
ORANGE = (0xE8, 0x8A, 0x3C)


def frame_manual(step, steps):
    brush_x = 40 + step * (150 / (steps - 1))
    brush_y = 70 + 20 * math.sin(step)
    def pixel(x, y):
        colour = checker(x, y)
        # The leftover patch, erased left of the brush's path.
        in_patch = patch(x, y) < 0
        if in_patch and x > brush_x:
            colour = PATCH
        colour = mix(colour, ORANGE, cover(subject(x, y)))
        ring = abs(math.hypot(x - brush_x, y - brush_y) - 14) - 1.2
        colour = mix(colour, BLUE, cover(ring))
        return colour

    return render(pixel)


def frame_shape(kind):
    """A box or circle grows over the patch; the last frame shows it cleared."""

    def frame(step, steps):
        t = min(1.0, step / (steps - 2))
        cleared = step == steps - 1
        def pixel(x, y):
            colour = checker(x, y)
            in_patch = patch(x, y) < 0
            if in_patch and not cleared:
                colour = PATCH
            colour = mix(colour, ORANGE, cover(subject(x, y)))
            if not cleared:
                if kind == "box":
                    x1, y1 = 22 + t * 94, 44 + t * 74
                    sides = min(abs(x - 22), abs(x - x1)) if 44 <= y <= y1 else 99
                    ends = min(abs(y - 44), abs(y - y1)) if 22 <= x <= x1 else 99
                    outline = min(sides, ends) - 1.2
                else:
                    outline = abs(math.hypot(x - 70, y - 80) - (4 + t * 46)) - 1.2
                colour = mix(colour, BLUE, cover(outline))
            return colour

        return render(pixel)

    return frame


def frame_select(step, steps):
    """The pointer clicks the patch; it turns blue, then clears."""
    def pixel(x, y):
        colour = checker(x, y)
        in_patch = patch(x, y) < 0
        if in_patch and step < steps - 1:
            colour = PATCH if step < steps // 2 else mix(PATCH, BLUE, 0.6)
        colour = mix(colour, ORANGE, cover(subject(x, y)))
        # The pointer: a small arrow moving to the patch.
        t = min(1.0, step / (steps // 2))
        ax, ay = 200 - t * 130, 140 - t * 60
        if 0 <= x - ax <= 12 and 0 <= y - ay <= 18 and (x - ax) <= (y - ay) * 0.7:
            colour = (0x10, 0x14, 0x17)
        return colour

    return render(pixel)


def frame_crop(step, steps):
    t = step / (steps - 1)
    x0, y0 = 8 + t * 82, 8 + t * 22
    x1, y1 = W - 8 - t * 82, H - 8 - t * 8
    def pixel(x, y):
        inside = x0 <= x <= x1 and y0 <= y <= y1
        sky = mix((0xBF, 0xE0, 0xFA), (0x8F, 0xC9, 0x7A), 1.0 if y > 118 else 0.0)
        colour = sky if inside or step < steps - 1 else checker(x, y)
        tree = min(math.hypot(x - 40, y - 70) - 24, max(abs(x - 40) - 4, abs(y - 110) - 20))
        if inside or step < steps - 1:
            colour = mix(colour, (0x3E, 0x8E, 0x41), cover(tree))
        colour = mix(colour, ORANGE, cover(subject(x, y)))
        if not inside and step < steps - 1:
            colour = mix(colour, (0, 0, 0), 0.35)
        edge = min(abs(x - x0), abs(x - x1)) if y0 <= y <= y1 else 99
        edge = min(edge, min(abs(y - y0), abs(y - y1)) if x0 <= x <= x1 else 99)
        if edge < 1.5 and int((x + y) / 6) % 2 == 0:
            colour = BLUE
        return colour

    return render(pixel)


def make_gif(path, frame, steps):
    with tempfile.TemporaryDirectory() as folder:
        for step in range(steps):
            write_png(os.path.join(folder, "f%02d.png" % step), W, H, frame(step, steps))
        pattern = os.path.join(folder, "f%02d.png")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", "3", "-i", pattern, "-filter_complex",
                        "split[a][b];[a]palettegen=max_colors=64[p];[b][p]paletteuse", "-loop", "0", path],
                       check=True)


def main():
    os.makedirs("samplegif/guide", exist_ok=True)
    make_gif("samplegif/guide/manually.gif", frame_manual, 8)
    make_gif("samplegif/guide/framePen.gif", frame_shape("box"), 6)
    make_gif("samplegif/guide/circlePen.gif", frame_shape("circle"), 6)
    make_gif("samplegif/guide/select.gif", frame_select, 6)
    make_gif("samplegif/guide/loaclMatting.gif", frame_crop, 6)


if __name__ == "__main__":
    main()
