#!/usr/bin/env python3
"""Draws the control's artwork into src/phrasectl/art/. The files are checked in, so that the build
does not need this script; run it after changing a picture."""

import math
from pathlib import Path

from canvas import (TRANSPARENT, bitmap_file, box, disc, icon_file, paint, shared_palette,
                    side_by_side, stroke, without)

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
PAPER = (244, 246, 249)
FACE = (253, 254, 255)
MIST = (221, 230, 240)
LINE = (176, 190, 207)
SLATE = (122, 140, 163)
BLUE = (52, 116, 186)
SKY = (150, 198, 244)
NAVY = (31, 62, 104)
AMBER = (232, 164, 60)

# The colours that the control's texts and lists ask the palette for.
TEXT_COLOURS = [(170, 159, 170), (212, 191, 170), (212, 223, 170), (255, 251, 240), (96, 96, 96),
                (192, 192, 192), (255, 0, 0)]


def outlined(left, top, right, bottom, radius, edge, fill, width=1):
    inner = box(left + width, top + width, right - width, bottom - width, max(radius - width, 0))
    return [(box(left, top, right, bottom, radius), edge), (inner, fill)]


def flat(size, colour):
    return [[colour] * size for _ in range(size)]


def push_button():
    """Three frames, cut 3 by 3 and laid over the tiled face, and then that face."""

    normal = outlined(0, 0, 18, 18, 4, SLATE, FACE)
    hot = outlined(0, 0, 18, 18, 4, BLUE, SKY, 1.6) + [(box(3, 3, 15, 15, 2), FACE)]
    # A shadow at the top and left sinks the face.
    pushed = outlined(0, 0, 18, 18, 4, NAVY, SLATE, 1.6) + [
        (box(left, left, 16.4, 16.4, 2.4), shade)
        for left, shade in ((2.6, LINE), (4, MIST), (5.4, FACE))]
    frames = [paint(18, 18, layers, PAPER, opaque=True) for layers in (normal, hot, pushed)]
    return side_by_side([*frames, flat(18, FACE)])


def three_states(radius, checked):
    empty = outlined(0, 0, 15, 15, radius, SLATE, WHITE)
    dash = outlined(0, 0, 15, 15, radius, BLUE, WHITE) + [(box(4, 6, 11, 9), BLUE)]
    return side_by_side([paint(15, 15, layers, PAPER) for layers in (empty, checked, dash)])


def check_box():
    tick = stroke(2, (3.6, 7.8), (6.3, 10.5), (11.4, 4.8))
    return three_states(2.5, [(box(0, 0, 15, 15, 2.5), BLUE), (tick, WHITE)])


def radio_button():
    dot = disc(7.5, 7.5, 3.8)
    return three_states(7.5, outlined(0, 0, 15, 15, 7.5, BLUE, WHITE) + [(dot, BLUE)])


def phrase_marker():
    """Selected rows are black. Under the mouse the dot becomes the grip that it is."""
    dot = disc(5, 6, 3)
    grip = [disc(x, y, 1.4) for x in (3, 7) for y in (2, 6, 10)]
    cells = [([dot], SKY, BLACK), ([dot], BLUE, WHITE), (grip, WHITE, BLACK), (grip, NAVY, WHITE)]
    return side_by_side([paint(10, 12, [(shape, colour) for shape in shapes], behind)
                         for shapes, colour, behind in cells])


def page(left, top, width, height):
    layers = outlined(left, top, left + width, top + height, 2, SLATE, WHITE)
    for line, y in enumerate(range(top + 5, top + height - 4, 4)):
        end = left + width - (4, 8, 5, 10)[line % 4]
        layers.append((box(left + 4, y, end, y + 2), LINE if line else BLUE))
    return layers


def magnifier(x, y, radius):
    rim = without(disc(x, y, radius), disc(x, y, radius - 2.2))
    near, far = radius * 0.75, radius * 1.45
    return [(stroke(3.4, (x + near, y + near), (x + far, y + far)), NAVY), (rim, NAVY)]


def pencil(x, y):
    """Its point is at (x, y)."""
    return [(stroke(1.8, (x, y), (x + 3, y - 3)), NAVY),
            (stroke(4.4, (x + 3.6, y - 3.6), (x + 13, y - 13)), AMBER)]


def search_animation():
    def frame(step):
        angle = step / 12 * 2 * math.pi
        glass = magnifier(22 + 6 * math.cos(angle), 21 + 8 * math.sin(angle), 9)
        return paint(48, 48, page(6, 2, 32, 42) + glass, PAPER)

    rows = [side_by_side([frame(3 * row + column) for column in range(3)]) for row in range(4)]
    return sum(rows, [])


def panel():
    """A page, and the words that are on their way to it."""
    layers = page(4, 3, 26, 34) + pencil(24, 31)
    for y, widths in ((11, (34, 18, 44, 26, 38)), (19, (22, 40, 16, 30)), (27, (42, 24, 20))):
        x = 50
        for word, width in enumerate(widths):
            layers.append((box(x, y, x + width, y + 4, 2), SKY if (y, word) == (19, 1) else MIST))
            x += width + 5
    return paint(266, 40, layers, PAPER)


def dialog_border():
    return paint(12, 12, [(without(box(0, 0, 12, 12), box(2, 2, 10, 10)), MIST)], PAPER)


def main():
    writing = page(3, 1, 22, 29) + pencil(15, 27)
    bitmaps = {
        "toolbox": paint(22, 22, writing, (192, 192, 192), opaque=True, scale=22 / 32),
        "background": flat(64, PAPER),
        "push_button": push_button(),
        "check_box": check_box(),
        "radio_button": radio_button(),
        "search_animation": search_animation(),
        "phrase_marker": phrase_marker(),
        "panel": panel(),
        "dialog_border": dialog_border(),
    }
    icons = {
        "phrases": paint(32, 32, writing, WHITE),
        "find_occupation": paint(32, 32, page(2, 1, 22, 29) + magnifier(18, 18, 8), WHITE),
    }
    fixed = [BLACK, WHITE, TRANSPARENT, *TEXT_COLOURS, PAPER, FACE, MIST, LINE, SLATE, BLUE, SKY,
             NAVY, AMBER]
    palette = shared_palette(fixed, [*bitmaps.values(), *icons.values()])
    bitmaps["palette"] = [palette[row:row + 16] for row in range(0, 256, 16)]

    folder = Path(__file__).resolve().parents[2] / "src/phrasectl/art"
    for name, picture in bitmaps.items():
        (folder / f"{name}.bmp").write_bytes(bitmap_file(picture, palette))
    for name, picture in icons.items():
        (folder / f"{name}.ico").write_bytes(icon_file(picture, palette))


if __name__ == "__main__":
    main()
