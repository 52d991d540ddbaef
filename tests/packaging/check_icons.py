#!/usr/bin/env python3
"""Checks the committed application icon.

usage: check_icons.py PACKAGING_DIR SCRATCH_DIR

- korvane.ico holds exactly two images: 16x16 at 24 bits per pixel with no
  palette, then 48x48 at 8 bits per pixel with a 256-colour palette; the
  directory and each image's own bitmap header agree, and the images lie
  inside the file without overlapping.
- Each image of the .ico shows the same picture as the PNG of its size
  (every pixel the PNG shows opaque has the same colour and is unmasked,
  every transparent one is masked).
- The theme's PNGs are square RGBA images of the size their name gives, and
  korvane.svg is a square SVG drawing.
- The generator, run again, gives the committed files, so that nobody edits
  one without the other.
"""

import os
import struct
import subprocess
import sys
import zlib
import xml.etree.ElementTree as ElementTree

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def read_png(data):
    """Decodes an 8-bit RGBA PNG into rows of (r, g, b, a)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    assert (depth, colour_type, interlace) == (8, 6, 0), f"PNG is not plain 8-bit RGBA: {header}"
    raw = zlib.decompress(idat)
    stride, bpp = width * 4, 4
    rows, previous = [], bytearray(stride)
    for j in range(height):
        kind = raw[j * (stride + 1)]
        line = bytearray(raw[j * (stride + 1) + 1:(j + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 0xFF
        rows.append([tuple(line[4 * i:4 * i + 4]) for i in range(width)])
        previous = line
    return rows


def read_ico_image(name, data, size, bits):
    """Checks one icon image's bitmap header and decodes it into rows of
    (r, g, b) or None where the mask hides the pixel."""
    (header_size, width, height, planes, bitcount, compression, _, _, _,
     colours_used, _) = struct.unpack("<IiiHHIIiiII", data[:40])
    if not check((header_size, width, height, planes, bitcount, compression) ==
                 (40, size, 2 * size, 1, bits, 0),
                 f"{name}: bitmap header {(header_size, width, height, planes, bitcount, compression)}, "
                 f"expected {(40, size, 2 * size, 1, bits, 0)}"):
        return None
    palette_entries = 0
    if bits <= 8:
        palette_entries = colours_used or 1 << bits
        check(palette_entries == 256, f"{name}: {palette_entries} palette entries instead of 256")
    else:
        check(colours_used == 0, f"{name}: true-colour image declares {colours_used} palette entries")
    palette_at = 40
    pixels_at = palette_at + 4 * palette_entries
    stride = (size * bits + 31) // 32 * 4
    mask_at = pixels_at + stride * size
    mask_stride = (size + 31) // 32 * 4
    if not check(len(data) == mask_at + mask_stride * size,
                 f"{name}: {len(data)} bytes, expected {mask_at + mask_stride * size}"):
        return None
    palette = [tuple(data[palette_at + 4 * k:palette_at + 4 * k + 3][::-1]) for k in range(palette_entries)]
    rows = []
    for j in range(size):
        y = size - 1 - j  # stored bottom-up
        row = []
        for i in range(size):
            if data[mask_at + y * mask_stride + i // 8] & (0x80 >> (i % 8)):
                row.append(None)
            elif bits == 24:
                at = pixels_at + y * stride + 3 * i
                row.append(tuple(data[at:at + 3][::-1]))
            else:
                row.append(palette[data[pixels_at + y * stride + i]])
        rows.append(row)
    return rows


def check_ico(packaging):
    with open(os.path.join(packaging, "korvane.ico"), "rb") as f:
        ico = f.read()
    reserved, kind, count = struct.unpack("<HHH", ico[:6])
    if not check((reserved, kind, count) == (0, 1, 2),
                 f"korvane.ico: header (reserved, type, count) = {(reserved, kind, count)}, expected (0, 1, 2)"):
        return
    # (size, bits per pixel, the colour count the directory gives: 0 from 256 colours on)
    expected = [(16, 24, 0), (48, 8, 0)]
    spans = []
    for n, (size, bits, colours) in enumerate(expected):
        width, height, colour_count, zero, planes, bitcount, length, offset = \
            struct.unpack("<BBBBHHII", ico[6 + 16 * n:6 + 16 * (n + 1)])
        name = f"korvane.ico image {n + 1}"
        if not check((width, height, colour_count, zero, planes, bitcount) == (size, size, colours, 0, 1, bits),
                     f"{name}: directory entry {(width, height, colour_count, zero, planes, bitcount)}, "
                     f"expected {(size, size, colours, 0, 1, bits)}"):
            continue
        if not check(6 + 16 * count <= offset and offset + length <= len(ico),
                     f"{name}: bytes {offset}..{offset + length} lie outside the file"):
            continue
        spans.append((offset, offset + length))
        image = read_ico_image(name, ico[offset:offset + length], size, bits)
        if image is None:
            continue
        with open(os.path.join(packaging, f"korvane-{size}.png"), "rb") as f:
            png = read_png(f.read())
        check(len(png) == size and all(len(row) == size for row in png),
              f"korvane-{size}.png is not {size}x{size}")
        differing = [(i, j) for j, row in enumerate(png) for i, px in enumerate(row)
                     if image[j][i] != (px[:3] if px[3] >= 128 else None)]
        check(not differing, f"{name} differs from korvane-{size}.png at {len(differing)} pixels, "
                             f"first at {differing[:1]}")
    spans.sort()
    check(all(a[1] <= b[0] for a, b in zip(spans, spans[1:])), "korvane.ico: images overlap")


THEME_SIZES = (16, 48, 64, 128)


def check_theme_images(packaging):
    for size in THEME_SIZES:
        name = f"korvane-{size}.png"
        with open(os.path.join(packaging, name), "rb") as f:
            rows = read_png(f.read())
        check(len(rows) == size and all(len(row) == size for row in rows),
              f"{name} is {len(rows[0])}x{len(rows)}, not {size}x{size}")
    try:
        root = ElementTree.parse(os.path.join(packaging, "korvane.svg")).getroot()
    except ElementTree.ParseError as error:
        check(False, f"korvane.svg is not well-formed XML: {error}")
        return
    check(root.tag == "{http://www.w3.org/2000/svg}svg", f"korvane.svg: root element {root.tag}")
    box = root.get("viewBox", "").split()
    check(len(box) == 4 and box[:2] == ["0", "0"] and box[2] == box[3],
          f"korvane.svg: viewBox {root.get('viewBox')!r} is not a square from the origin")
    check(len(root) > 0, "korvane.svg draws nothing")


def check_regenerated(packaging, scratch):
    os.makedirs(scratch, exist_ok=True)
    subprocess.run([sys.executable, os.path.join(packaging, "make_icons.py"), scratch], check=True)
    for name in ([f"korvane-{size}.png" for size in THEME_SIZES] +
                 ["korvane.svg", "korvane.ico", "korvane-16.rgba", "korvane-48.rgba"]):
        with open(os.path.join(packaging, name), "rb") as f:
            committed = f.read()
        with open(os.path.join(scratch, name), "rb") as f:
            made = f.read()
        if name.endswith(".png"):
            # Compare pictures, not the compressor's bytes.
            check(read_png(committed) == read_png(made), f"{name} is not what make_icons.py draws; run it again")
        else:
            check(committed == made, f"{name} is not what make_icons.py draws; run it again")


def main(argv):
    packaging, scratch = argv[1], argv[2]
    check_ico(packaging)
    check_theme_images(packaging)
    check_regenerated(packaging, scratch)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
