"""Smooth shapes on small pictures, and their 8-bit bitmap and icon files."""

import math
import struct
from collections import Counter

TRANSPARENT = (255, 0, 255)
SAMPLES = [(i + 0.5) / 4 for i in range(4)]


# A shape is a function that tells whether it holds the point (x, y).


def box(left, top, right, bottom, radius=0):
    def holds(x, y):
        dx = max(left + radius - x, 0, x - right + radius)
        dy = max(top + radius - y, 0, y - bottom + radius)
        return math.hypot(dx, dy) <= radius

    return holds


def disc(x, y, radius):
    return box(x - radius, y - radius, x + radius, y + radius, radius)


def stroke(width, *points):
    def near(x, y, a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        along = min(max(((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy), 0), 1)
        return math.hypot(x - a[0] - along * dx, y - a[1] - along * dy) <= width / 2

    return lambda x, y: any(near(x, y, a, b) for a, b in zip(points, points[1:]))


def without(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def paint(width, height, layers, behind, opaque=False, scale=1):
    """Rows of colours. `layers` are (shape, colour), lowest first. Edges blend into `behind`,
    and pixels that no shape touches are transparent unless `opaque`."""

    def colour_at(x, y):
        return next((colour for shape, colour in reversed(layers) if shape(x, y)), None)

    def pixel(x, y):
        samples = [colour_at((x + i) / scale, (y + j) / scale) for i in SAMPLES for j in SAMPLES]
        if not opaque and samples.count(None) > len(samples) * 3 // 4:
            return TRANSPARENT
        channels = zip(*(sample or behind for sample in samples))
        return tuple(round(sum(channel) / len(samples)) for channel in channels)

    return [[pixel(x, y) for x in range(width)] for y in range(height)]


def side_by_side(pictures):
    return [sum(rows, []) for rows in zip(*pictures)]


def shared_palette(fixed, pictures):
    """The fixed colours, then the commonest others, 256 in all."""
    counts = Counter(colour for picture in pictures for row in picture for colour in row)
    colours = list(dict.fromkeys([*fixed, *(colour for colour, _ in counts.most_common())]))
    return (colours + [(0, 0, 0)] * 256)[:256]


def _padded_rows(rows):
    return b"".join(row + bytes(-len(row) % 4) for row in reversed(rows))


def _header_and_pixels(picture, palette, stated_height):
    def nearest(colour):
        return min(range(256), key=lambda index: math.dist(palette[index], colour))

    index = {colour: nearest(colour) for colour in set(sum(picture, []))}
    pixels = _padded_rows([bytes(index[colour] for colour in row) for row in picture])
    header = struct.pack("<IiiHHII16x", 40, len(picture[0]), stated_height, 1, 8, 0, len(pixels))
    return header + b"".join(bytes((b, g, r, 0)) for r, g, b in palette), pixels


def bitmap_file(picture, palette):
    head, pixels = _header_and_pixels(picture, palette, len(picture))
    start = 14 + len(head)
    return struct.pack("<2sI4xI", b"BM", start + len(pixels), start) + head + pixels


def icon_file(picture, palette):
    size = len(picture)
    bits = ["".join("01"[colour == TRANSPARENT] for colour in row) for row in picture]
    mask = _padded_rows([int(row, 2).to_bytes(size // 8, "big") for row in bits])
    on_black = [[(0, 0, 0) if c == TRANSPARENT else c for c in row] for row in picture]
    image = b"".join(_header_and_pixels(on_black, palette, 2 * size)) + mask
    return struct.pack("<HHHBBBBHHII", 0, 1, 1, size, size, 0, 0, 1, 8, len(image), 22) + image
