"""Checks a window screenshot (xwd format) for the game's client area.

The game clears its panel to black and draws nothing at the left edge, while
the menu bar above it is not black. So the panel is the run of black rows at
the bottom of the window's leftmost columns, and it must span the whole width.
"""
import struct
import sys


def read_xwd(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
    if bits_per_pixel != 32:
        sys.exit(f"unexpected {bits_per_pixel} bits per pixel")
    pixels = data[header_size + ncolors * 12:]

    def pixel(x, y):
        offset = y * bytes_per_line + x * 4
        value = pixels[offset:offset + 4]
        return value[0] | value[1] << 8 | value[2] << 16 | value[3] << 24

    return width, height, pixel


def main():
    path, want_width, want_height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    width, height, pixel = read_xwd(path)
    if width != want_width:
        sys.exit(f"window is {width} wide, expected {want_width}")

    def black(x, y):
        return pixel(x, y) & 0xFFFFFF == 0

    rows = 0
    while rows < height and black(2, height - 1 - rows):
        rows += 1
    if rows != want_height:
        sys.exit(f"client area is {rows} rows high, expected {want_height}")
    for y in (height - 1, height - want_height):
        if not (black(0, y) and black(width - 1, y)):
            sys.exit(f"row {y} of the client area does not span the window's width")
    print(f"client area {width} x {rows}")


main()
