#!/usr/bin/env python3
"""Checks the rendered pictures the game loads (run by render.sh).

Reads each PNG with the standard library only and fails loudly when a
picture has the wrong size, is not opaque 8-bit RGB, has a wrong
background at its corners, or uses colours it must not use.
"""
import struct
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent



def read_table():
    """The pictures of pictures.txt: name -> (width, height, background colour that the
    corners must show)."""
    pictures = {}
    for line in (HERE / "pictures.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            name, width, height, colour = line.split()
            rgb = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
            pictures[name] = (int(width), int(height), rgb)
    return pictures


PICTURES = read_table()
# window rows of each building (4 windows per row)
WINDOW_ROWS = {"building1": 4, "building2": 8, "building3": 3,
               "building4": 4, "building5": 2, "building6": 6}
BLACK, YELLOW = (0, 0, 0), (0xFF, 0xFF, 0)


def read_rgb_png(path):
    """Returns (width, height, rows of (r, g, b)); rejects anything but
    8-bit colour type 2 without a transparency chunk."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"tRNS":
            raise ValueError("has a transparency chunk")
        elif kind == b"IDAT":
            idat += body
    width, height, depth, ctype, _, _, interlace = header
    if (depth, ctype) != (8, 2):
        raise ValueError(f"bit depth {depth}, colour type {ctype}; want 8-bit RGB (type 2)")
    if interlace:
        raise ValueError("interlaced")
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        ftype = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - 3] if x >= 3 else 0
            b = prev[x]
            c = prev[x - 3] if x >= 3 else 0
            if ftype == 1:
                line[x] = (line[x] + a) & 255
            elif ftype == 2:
                line[x] = (line[x] + b) & 255
            elif ftype == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pred) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, 3)])
        prev = line
    return width, height, rows


def runs(flags):
    """Lengths of the runs of True values in a list of booleans."""
    out, n = [], 0
    for f in flags + [False]:
        if f:
            n += 1
        elif n:
            out.append(n)
            n = 0
    return out


def check(name, width, height, bg, scale=1):
    """Checks NAME.png, or NAME@2x.png and NAME@4x.png drawn at two and four times the size."""
    file = name if scale == 1 else f"{name}@{scale}x"
    width, height = width * scale, height * scale
    w, h, px = read_rgb_png(HERE / f"{file}.png")
    if (w, h) != (width, height):
        return f"size {w}x{h}, want {width}x{height}"
    colours = {c for row in px for c in row}
    corners = {px[0][0], px[0][-1], px[-1][0], px[-1][-1]}
    if corners != {bg}:
        return f"corners {sorted(corners)} are not the background {bg}"
    if name == "laser" and colours != {bg}:
        return "laser must be all #FF0000"
    if name.startswith("building"):
        if colours != {BLACK, YELLOW}:
            return f"uses colours other than black and yellow: {sorted(colours - {BLACK, YELLOW})[:5]}"
        lit_cols = [any(px[y][x] == YELLOW for y in range(h)) for x in range(w)]
        lit_rows = [any(px[y][x] == YELLOW for x in range(w)) for y in range(h)]
        widths = runs(lit_cols)
        gaps = runs([not f for f in lit_cols])[1:-1]
        if len(widths) != 4 or min(widths) < 5 * scale or min(gaps) < 4 * scale:
            return f"window columns {widths} / gaps {gaps}: want 4 columns >= 5 px, gaps >= 4 px"
        if len(runs(lit_rows)) != WINDOW_ROWS[name]:
            return f"{len(runs(lit_rows))} window rows, want {WINDOW_ROWS[name]}"
        if lit_cols[0] or lit_cols[-1] or lit_rows[0] or lit_rows[-1]:
            return "windows touch the edge; the front needs a black margin"
    elif name != "laser" and len(colours) < 50:
        return f"only {len(colours)} colours: the drawing looks missing or flat"
    if scale > 1 and name != "laser" and not name.startswith("building") and doubled(px):
        return "its pixels come in 2x2 blocks: enlarged, not drawn at twice the size"
    return None


def doubled(px):
    """True when nearly every 2x2 block of the picture is one colour."""
    blocks = uniform = 0
    for y in range(0, len(px) - 1, 2):
        for x in range(0, len(px[0]) - 1, 2):
            blocks += 1
            uniform += px[y][x] == px[y][x + 1] == px[y + 1][x] == px[y + 1][x + 1]
    return uniform > 0.95 * blocks


def main():
    failures = 0
    for name, (w, h, bg) in PICTURES.items():
        for scale in (1, 2, 4):
            try:
                problem = check(name, w, h, bg, scale)
            except (OSError, ValueError, zlib.error) as err:
                problem = str(err)
            if problem:
                failures += 1
                print(f"BAD  {name}{'' if scale == 1 else f'@{scale}x'}.png: {problem}")
    if failures:
        sys.exit(1)
    print("all pictures look right")


if __name__ == "__main__":
    main()
