"""Whether a client area in a screenshot (a PNG, as weston's screenshooter
writes it) is painted whole: every pixel right of or below the controls'
extent has the face colour, read at (FACE_X, FACE_Y) among the controls.
The client is at (X, Y) on the screen, W x H pixels.
Usage: screenshot-painted.py PNG X Y W H FACE_X FACE_Y EXTENT_W EXTENT_H
"""
import struct
import sys
import zlib


def chunks(data):
    at = 8  # past the signature
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def unfiltered(kind, line, previous, bpp):
    """A scan line without its PNG filter."""
    out = bytearray(line)
    for i in range(len(out)):
        a = out[i - bpp] if i >= bpp else 0
        b = previous[i]
        c = previous[i - bpp] if i >= bpp else 0
        out[i] = (out[i] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 255
    return out


def pixels(path, rows_needed):
    """The image's pixel at (x, y), its red, green and blue bytes, in its
    first rows (the rows below depend on these, not these on them)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"FAIL: {path} is no PNG")
    header = dict(chunks(data))[b"IHDR"]
    width, height, depth, colour = struct.unpack(">IIBB", header[:10])
    if depth != 8 or colour not in (2, 6):
        sys.exit(f"FAIL: {path}: {depth}-bit samples of colour type {colour}")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(body for kind, body in chunks(data) if kind == b"IDAT"))
    stride = width * bpp
    previous = bytearray(stride)
    image = []
    for y in range(min(height, rows_needed)):
        at = y * (stride + 1)
        previous = unfiltered(raw[at], raw[at + 1:at + 1 + stride], previous, bpp)
        image.append(bytes(previous))
    return lambda x, y: image[y][x * bpp:x * bpp + 3]


def main(path, x0, y0, w, h, face_x, face_y, extent_w, extent_h):
    screen = pixels(path, y0 + h)

    def pixel(x, y):
        return screen(x0 + x, y0 + y)

    face = pixel(face_x, face_y)
    bad = [(x, y) for y in range(h) for x in range(w)
           if (x >= extent_w or y >= extent_h) and pixel(x, y) != face]
    if bad:
        x, y = bad[0]
        sys.exit(f"{len(bad)} of the {w} x {h} client's pixels beyond the controls are not the "
                 f"face (#{face.hex()}): the first at ({x}, {y}), #{pixel(x, y).hex()}")
    print("painted", w, h)


main(sys.argv[1], *map(int, sys.argv[2:10]))
