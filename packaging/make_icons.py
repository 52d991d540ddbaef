#!/usr/bin/env python3
"""Draws the Korvane application icon: an LC low-pass filter on a dark tile.

The top rail runs through the inductor coil, the capacitor stands between the
rail and the bottom rail, the way the filter sits between an amplifier and its
loudspeaker.

Writes, into the directory given (default: the one holding this script):
  korvane-16.png, korvane-48.png  RGBA, for the window and the icon theme
  korvane-64.png, korvane-128.png RGBA, the 48-pixel drawing scaled, for the
                                  icon theme and software centres
  korvane.svg                     the same drawing as a scalable image
  korvane.ico                     16x16 at 24 bits per pixel and 48x48 at
                                  8 bits per pixel with a 256-colour palette,
                                  in that order, for the Windows resource

Python 3 standard library only, and deterministic: the same script gives the
same bytes, so the committed outputs can be checked against it.
"""

import math
import os
import struct
import sys
import zlib

SUBSAMPLES = 8  # per axis, for smooth edges
GRID = 48  # the large drawing's own pixel grid

TILE = (0x1C, 0x35, 0x57)
TILE_EDGE = (0x0F, 0x22, 0x3A)
WIRE = (0xE9, 0xEF, 0xF5)
COPPER = (0xF0, 0x93, 0x3E)
PLATE = (0x62, 0xD2, 0xFF)


# Shapes: each is a function (x, y) -> bool in icon pixel units, where pixel
# (i, j) covers [i, i+1) x [j, j+1).

def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def segment(ax, ay, bx, by, width):
    """A straight stroke with square ends flush with its end points."""
    assert ax == bx or ay == by, "only axis-parallel wires are drawn"
    half = width / 2
    def inside(x, y):
        return (min(ax, bx) - half <= x <= max(ax, bx) + half and
                min(ay, by) - half <= y <= max(ay, by) + half)
    return inside


def coil_turn(cx, cy, radius, width):
    """One turn of the coil: the upper half of a circle's outline whose legs
    come down to the full width of the rail it stands on."""
    half = width / 2
    def inside(x, y):
        if y <= cy:
            return abs(math.hypot(x - cx, y - cy) - radius) <= half
        return y <= cy + half and min(abs(x - cx - radius), abs(x - cx + radius)) <= half
    return inside


def union(*shapes):
    def inside(x, y):
        return any(shape(x, y) for shape in shapes)
    return inside


# At 16 pixels smoothing only blurs one-pixel strokes, so the small image is
# drawn pixel by pixel: e tile edge, t tile, w wire, c coil, p capacitor plate,
# . transparent.
SMALL = [
    ".eeeeeeeeeeeeee.",
    "etttttttttttttte",
    "etttttttttttttte",
    "etttttttttttttte",
    "ettcctcctcctttte",
    "etcttcttcttcttte",
    "ewcttcttcttcwwwe",
    "etttttttttttwtte",
    "etttttttttpppppe",
    "etttttttttttttte",
    "etttttttttpppppe",
    "etttttttttttwtte",
    "ewwwwwwwwwwwwwwe",
    "etttttttttttttte",
    "etttttttttttttte",
    ".eeeeeeeeeeeeee.",
]
SMALL_COLOURS = {"e": TILE_EDGE, "t": TILE, "w": WIRE, "c": COPPER, "p": PLATE}


# The large drawing on its 48-pixel grid. Strokes are 3 pixels wide and
# centred on pixel centres, so that straight edges come out sharp at 48.
STROKE = 3.0
TOP, BOTTOM = 17.5, 35.5
LEFT, RIGHT = 5.0, 43.0
TURN_CENTRES, TURN_RADIUS = (12.0, 20.0, 28.0), 4.0
COIL_START, COIL_END = 8.0, 32.0
CAP_X, PLATE_HALF = 35.5, 6.5
PLATE_TOP, PLATE_BOTTOM = 23.5, 29.5
# (x0, y0, x1, y1, corner radius)
TILE_EDGE_RECT = (1, 1, 47, 47, 8)
TILE_RECT = (2.5, 2.5, 45.5, 45.5, 6.5)
WIRES = [
    (LEFT, TOP, COIL_START, TOP),              # input to the coil
    (COIL_END, TOP, RIGHT, TOP),               # coil to the output
    (CAP_X, TOP, CAP_X, PLATE_TOP),            # rail to the capacitor
    (CAP_X, PLATE_BOTTOM, CAP_X, BOTTOM),
    (LEFT, BOTTOM, RIGHT, BOTTOM),             # return rail
]
PLATES = [
    (CAP_X - PLATE_HALF, PLATE_TOP, CAP_X + PLATE_HALF, PLATE_TOP),
    (CAP_X - PLATE_HALF, PLATE_BOTTOM, CAP_X + PLATE_HALF, PLATE_BOTTOM),
]


def large_layers():
    """The large drawing as (colour, shape) layers from the bottom up."""
    w = STROKE
    return [
        (TILE_EDGE, rounded_rect(*TILE_EDGE_RECT)),
        (TILE, rounded_rect(*TILE_RECT)),
        (WIRE, union(*(segment(*wire, w) for wire in WIRES))),
        (COPPER, union(*(coil_turn(cx, TOP, TURN_RADIUS, w) for cx in TURN_CENTRES))),
        (PLATE, union(*(segment(*plate, w) for plate in PLATES))),
    ]


def render_small():
    return [[SMALL_COLOURS[c] + (255,) if c != "." else (0, 0, 0, 0) for c in line] for line in SMALL]


def render_large(size=GRID, subsamples=SUBSAMPLES):
    """The large drawing at size x size pixels. Returns rows of (r, g, b, a)
    tuples, straight (not premultiplied)."""
    layers = large_layers()
    n = subsamples
    scale = GRID / size
    offsets = [(k + 0.5) / n for k in range(n)]
    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            # Premultiplied "over" of each layer's coverage.
            r = g = b = a = 0.0
            for colour, shape in layers:
                hits = sum(1 for dy in offsets for dx in offsets
                           if shape((i + dx) * scale, (j + dy) * scale))
                cover = hits / (n * n)
                if cover == 0:
                    continue
                r = colour[0] / 255 * cover + r * (1 - cover)
                g = colour[1] / 255 * cover + g * (1 - cover)
                b = colour[2] / 255 * cover + b * (1 - cover)
                a = cover + a * (1 - cover)
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(r / a * 255), round(g / a * 255), round(b / a * 255), round(a * 255)))
        rows.append(row)
    return rows


# SVG -----------------------------------------------------------------------

def svg_text():
    """The large drawing as SVG, on the same 48-unit grid, from the same
    figures as the pixels."""
    def colour(rgb):
        return "#%02x%02x%02x" % rgb

    def number(value):
        return f"{value:g}"

    def rect(box, fill):
        x0, y0, x1, y1, radius = box
        return (f'  <rect x="{number(x0)}" y="{number(y0)}" width="{number(x1 - x0)}" '
                f'height="{number(y1 - y0)}" rx="{number(radius)}" fill="{colour(fill)}"/>')

    def lines(segments, stroke, cap):
        path = " ".join(f"M{number(ax)} {number(ay)}L{number(bx)} {number(by)}"
                        for ax, ay, bx, by in segments)
        return (f'  <path d="{path}" fill="none" stroke="{colour(stroke)}" '
                f'stroke-width="{number(STROKE)}" stroke-linecap="{cap}"/>')

    # Each turn: up its left leg from the rail's lower edge, over the top
    # half circle, down its right leg.
    legs = STROKE / 2
    turns = " ".join(
        f"M{number(cx - TURN_RADIUS)} {number(TOP + legs)}V{number(TOP)}"
        f"A{number(TURN_RADIUS)} {number(TURN_RADIUS)} 0 0 1 {number(cx + TURN_RADIUS)} {number(TOP)}"
        f"V{number(TOP + legs)}"
        for cx in TURN_CENTRES)
    body = [
        rect(TILE_EDGE_RECT, TILE_EDGE),
        rect(TILE_RECT, TILE),
        lines(WIRES, WIRE, "square"),
        f'  <path d="{turns}" fill="none" stroke="{colour(COPPER)}" stroke-width="{number(STROKE)}"/>',
        lines(PLATES, PLATE, "square"),
    ]
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{GRID}" height="{GRID}" '
            f'viewBox="0 0 {GRID} {GRID}">\n' + "\n".join(body) + "\n</svg>\n")


# PNG -----------------------------------------------------------------------

def png_bytes(rows):
    height, width = len(rows), len(rows[0])

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def rgba_bytes(rows):
    """Straight RGBA, row by row from the top."""
    return b"".join(bytes(c for px in row for c in px) for row in rows)


# ICO -----------------------------------------------------------------------

def opaque(px):
    # Icon images carry a 1-bit mask: half-covered edge pixels are kept.
    return px[3] >= 128


def and_mask(rows):
    width = len(rows[0])
    stride = (width + 31) // 32 * 4
    out = bytearray()
    for row in reversed(rows):  # bitmaps are stored bottom-up
        line = bytearray(stride)
        for i, px in enumerate(row):
            if not opaque(px):
                line[i // 8] |= 0x80 >> (i % 8)
        out += line
    return bytes(out)


def bitmap_header(width, height, bits, image_size):
    # The height counts both the colour image and the mask beneath it.
    return struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0, image_size, 0, 0, 0, 0)


def ico_image_24(rows):
    size = len(rows)
    stride = (size * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for px in row:
            line += bytes((px[2], px[1], px[0])) if opaque(px) else b"\0\0\0"
        pixels += line + bytes(stride - len(line))
    mask = and_mask(rows)
    return bitmap_header(size, size, 24, len(pixels) + len(mask)) + pixels + mask


def ico_image_8(rows):
    size = len(rows)
    colours = sorted({px[:3] for row in rows for px in row if opaque(px)})
    # The drawing is flat colours and their smoothed edges, a few dozen in
    # all, so the palette holds them exactly. Index 0 stays black for the
    # masked-out pixels.
    if len(colours) > 255:
        raise ValueError(f"{len(colours)} colours do not fit a 256-colour palette")
    palette = [(0, 0, 0)] + colours
    index = {colour: k for k, colour in enumerate(palette) if k > 0}
    palette += [(0, 0, 0)] * (256 - len(palette))
    stride = (size + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):
        line = bytes(index[px[:3]] if opaque(px) else 0 for px in row)
        pixels += line + bytes(stride - len(line))
    mask = and_mask(rows)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return bitmap_header(size, size, 8, len(pixels) + len(mask)) + table + pixels + mask


def ico_bytes(images):
    """images: (size, bits, image bytes) in directory order."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, bits, data in images:
        # Width and height 0 would mean 256; the colour count is 0 from 256 colours on.
        colours = 1 << bits if bits < 8 else 0
        out += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in images)


def main(argv):
    out_dir = argv[1] if len(argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out_dir, exist_ok=True)
    small, large = render_small(), render_large()
    outputs = {
        "korvane-16.png": png_bytes(small),
        "korvane-48.png": png_bytes(large),
        # Scaled up from the 48-pixel grid; fewer subsamples keep the
        # generator quick and are still finer than the 48-pixel image's.
        "korvane-64.png": png_bytes(render_large(64, 6)),
        "korvane-128.png": png_bytes(render_large(128, 3)),
        "korvane.svg": svg_text().encode(),
        "korvane.ico": ico_bytes([(16, 24, ico_image_24(small)), (48, 8, ico_image_8(large))]),
        # The same pixels raw, for the program's own window icon: decoding a
        # PNG at start-up would load every image format plugin first.
        "korvane-16.rgba": rgba_bytes(small),
        "korvane-48.rgba": rgba_bytes(large),
    }
    for name, data in outputs.items():
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
