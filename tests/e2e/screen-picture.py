#!/usr/bin/python3
"""The screen as a person sees it, read from Xvfb's own framebuffer (its
-fbdir file, in X's window-dump format), not through GetImage on the root
window, which may show a window of another visual otherwise than the screen
does.

  screen-picture.py take FRAMEBUFFER X Y W H OUT.png
                        the rectangle of the screen, as an RGB PNG
  screen-picture.py differ A.png B.png
                        prints how many pixels differ between two such
                        pictures ("differ N of W x H"); a size that differs
                        counts every pixel of the larger
"""
import struct
import sys
import zlib


def screen(path, x, y, w, h):
    """The rows of RGB bytes of a rectangle of a 32-bit TrueColor dump."""
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, colors = fields[14:17], fields[19]
    if bits_per_pixel != 32 or masks != (0xFF0000, 0xFF00, 0xFF):
        sys.exit(f"{path}: {bits_per_pixel} bits a pixel, masks {masks}: not the 24-bit screen")
    if x < 0 or y < 0 or x + w > width or y + h > height:
        sys.exit(f"{w} x {h} at ({x}, {y}) is not inside the {width} x {height} screen")
    pixels = header_size + 12 * colors
    # Each pixel's bytes as the server keeps them: B G R X least
    # significant first, X R G B otherwise.
    r, g, b = (2, 1, 0) if byte_order == 0 else (1, 2, 3)
    rows = []
    for row in range(y, y + h):
        at = pixels + row * bytes_per_line + 4 * x
        line = data[at: at + 4 * w]
        rgb = bytearray(3 * w)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[r::4], line[g::4], line[b::4]
        rows.append(bytes(rgb))
    return rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + row for row in rows)  # filter 0 on every row
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def read_png(path):
    """(width, height, rows) of a PNG that write_png wrote."""
    data = open(path, "rb").read()
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at: at + 8])
        body = data[at + 8: at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            if (depth, color) != (8, 2):
                sys.exit(f"{path}: not an 8-bit RGB picture")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = 1 + 3 * width
    rows = [raw[y * stride: (y + 1) * stride] for y in range(height)]
    if any(row[0] != 0 for row in rows):
        sys.exit(f"{path}: rows filtered: not written by this script")
    return width, height, [row[1:] for row in rows]


def take(framebuffer, x, y, w, h, out):
    write_png(out, w, h, screen(framebuffer, x, y, w, h))


def differ(a, b):
    wa, ha, ra = read_png(a)
    wb, hb, rb = read_png(b)
    if (wa, ha) != (wb, hb):
        print(f"differ {max(wa * ha, wb * hb)} of {wa} x {ha} against {wb} x {hb}")
        return
    count = sum(1 for y in range(ha) for x in range(wa)
                if ra[y][3 * x: 3 * x + 3] != rb[y][3 * x: 3 * x + 3])
    print(f"differ {count} of {wa} x {ha}")


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "take":
        take(args[0], *map(int, args[1:5]), args[5])
    elif command == "differ":
        differ(args[0], args[1])
    else:
        sys.exit(f"unknown command {command}")
