#!/usr/bin/env python3
"""Compiles korvane.rc with the MinGW resource compiler and checks what a
Windows build of korvane.exe would carry.

usage: check_windows_resources.py WINDRES PACKAGING_DIR SCRATCH_DIR

- Exactly one group icon, MAINICON, whose two entries are the two images of
  korvane.ico (16x16 at 24 bits, then 48x48 at 8 bits), and the version
  information; every resource Russian (0x0419).
- The version block: fixed file and product versions 0.0.0.0, flags mask
  0x3F with no flag set, 32-bit Windows, an application; one string table
  "041904E3" with FileVersion "0.0.0.0", ProductVersion "1.0.0.0" and every
  other entry empty; Translation 0x0419 with code page 1251.
"""

import os
import struct
import subprocess
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
RUSSIAN = 0x0419

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def align4(n):
    return (n + 3) & ~3


def read_id(data, pos):
    """A resource type or name: an ordinal after 0xFFFF, else a UTF-16 string."""
    if struct.unpack_from("<H", data, pos)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, pos + 2)[0], pos + 4
    end = pos
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[pos:end].decode("utf-16-le"), end + 2


def read_res(data):
    """Yields (type, name, language, data) of each resource in a .res file."""
    pos = 0
    while pos < len(data):
        size, header_size = struct.unpack_from("<II", data, pos)
        kind, at = read_id(data, pos + 8)
        name, at = read_id(data, at)
        at = align4(at)
        _, _, language = struct.unpack_from("<IHH", data, at)
        body = data[pos + header_size:pos + header_size + size]
        if size or kind or name:  # the file starts with an empty entry
            yield kind, name, language, body
        pos = align4(pos + header_size + size)


def read_version_node(data, pos):
    """One node of the version tree: (key, value, children)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, pos)
    end = pos + length
    at = pos + 6
    key_end = at
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[at:key_end].decode("utf-16-le")
    at = align4(key_end + 2)
    if kind == 1:  # text, its length counted in characters with the NUL
        value = data[at:at + 2 * value_length].decode("utf-16-le").rstrip("\0")
        at = align4(at + 2 * value_length)
    else:
        value = data[at:at + value_length]
        at = align4(at + value_length)
    children = []
    while at < end:
        child, at = read_version_node(data, at)
        children.append(child)
        at = align4(at)
    return (key, value, children), end


def check_icons(resources, packaging):
    groups = [(name, lang, body) for kind, name, lang, body in resources if kind == RT_GROUP_ICON]
    icons = {name: (lang, body) for kind, name, lang, body in resources if kind == RT_ICON}
    if not check([g[:2] for g in groups] == [("MAINICON", RUSSIAN)],
                 f"group icons (name, language): {[g[:2] for g in groups]}, expected [('MAINICON', 0x419)]"):
        return
    body = groups[0][2]
    reserved, kind, count = struct.unpack_from("<HHH", body)
    if not check((reserved, kind, count) == (0, 1, 2), f"MAINICON header {(reserved, kind, count)}"):
        return
    with open(os.path.join(packaging, "korvane.ico"), "rb") as f:
        ico = f.read()
    for n, (size, bits) in enumerate([(16, 24), (48, 8)]):
        width, height, colours, _, planes, bitcount, length, icon_id = struct.unpack_from("<BBBBHHIH", body, 6 + 14 * n)
        check((width, height, colours, planes, bitcount) == (size, size, 0, 1, bits),
              f"MAINICON entry {n + 1}: {(width, height, colours, planes, bitcount)}, "
              f"expected {(size, size, 0, 1, bits)}")
        file_length, file_offset = struct.unpack_from("<II", ico, 6 + 16 * n + 8)
        lang, image = icons.get(icon_id, (None, b""))
        check(lang == RUSSIAN, f"icon image {icon_id}: language {lang}")
        check(length == len(image) and image == ico[file_offset:file_offset + file_length],
              f"MAINICON entry {n + 1} is not image {n + 1} of korvane.ico")


def check_version(resources):
    versions = [(name, lang, body) for kind, name, lang, body in resources if kind == RT_VERSION]
    if not check([v[:2] for v in versions] == [(1, RUSSIAN)],
                 f"version resources (id, language): {[v[:2] for v in versions]}, expected [(1, 0x419)]"):
        return
    (key, fixed, children), _ = read_version_node(versions[0][2], 0)
    check(key == "VS_VERSION_INFO", f"version root key {key!r}")
    fields = struct.unpack("<13I", fixed)
    # signature, structure version, file version (2), product version (2),
    # flags mask, flags, OS, type, subtype, date (2)
    expected = (0xFEEF04BD, 0x10000, 0, 0, 0, 0, 0x3F, 0, 0x4, 0x1, 0, 0, 0)
    check(fields == expected, f"fixed version part {[hex(v) for v in fields]}, expected {[hex(v) for v in expected]}")

    blocks = {child[0]: child for child in children}
    check(sorted(blocks) == ["StringFileInfo", "VarFileInfo"], f"version blocks {sorted(blocks)}")
    tables = blocks.get("StringFileInfo", ("", b"", []))[2]
    if check([t[0] for t in tables] == ["041904E3"], f"string tables {[t[0] for t in tables]}, expected ['041904E3']"):
        strings = {name: value for name, value, _ in tables[0][2]}
        check(strings.get("FileVersion") == "0.0.0.0", f"FileVersion {strings.get('FileVersion')!r}")
        check(strings.get("ProductVersion") == "1.0.0.0", f"ProductVersion {strings.get('ProductVersion')!r}")
        filled = {k: v for k, v in strings.items() if v and k not in ("FileVersion", "ProductVersion")}
        check(not filled, f"descriptive entries that should be empty: {filled}")
    variables = {name: value for name, value, _ in blocks.get("VarFileInfo", ("", b"", []))[2]}
    translation = variables.get("Translation", b"")
    check(len(translation) == 4 and struct.unpack("<HH", translation) == (RUSSIAN, 1251),
          f"Translation {translation.hex()}, expected 0x0419, 1251")


def main(argv):
    windres, packaging, scratch = argv[1:4]
    os.makedirs(scratch, exist_ok=True)
    res = os.path.join(scratch, "korvane.res")
    # The host's preprocessor does: the script includes no Windows header.
    subprocess.run([windres, "--preprocessor=cpp", "-I", packaging, "-i", os.path.join(packaging, "korvane.rc"),
                    "-O", "res", "-o", res], check=True)
    with open(res, "rb") as f:
        resources = list(read_res(f.read()))
    kinds = sorted((kind, lang) for kind, _, lang, _ in resources)
    check(kinds == [(RT_ICON, RUSSIAN), (RT_ICON, RUSSIAN), (RT_GROUP_ICON, RUSSIAN), (RT_VERSION, RUSSIAN)],
          f"resources (type, language): {kinds}")
    check_icons(resources, packaging)
    check_version(resources)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
