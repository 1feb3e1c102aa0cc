#!/usr/bin/python3
"""Draws zoom squares side by side with their highlight rectangles and the
names of their features, to check by eye that the hot spots lie on their
craters. Needs Debian's python3-pil.

    atlas_check_sheet.py OUT.png SQUARE [SQUARE ...]
"""

import sys
from pathlib import Path

from PIL import Image, ImageDraw

ZOOM = Path(__file__).resolve().parent.parent / "data" / "ORVO_4_0_1" / "zoom"
RECORD_BYTES = 72


def records(name):
    raw = (ZOOM / name).read_bytes()
    return [raw[i:i + RECORD_BYTES].decode("cp1252") for i in range(0, len(raw), RECORD_BYTES)]


def square_names(z):
    """The square's craters and maria in list order, by the records' walk."""
    craters, r, found = [], 0, False
    recs = records("crateri.lun")
    while r < len(recs):
        h = recs[r]
        square = int(h[65:67].strip() or 0)
        if square != z and not found:
            r += int(h[69:72])
            continue
        if square != z:
            break
        found = True
        craters.append(h[:65].strip())
        r += int(h[67:69])
    maria, r = [], 0
    recs = records("marimont.lun")
    while r < len(recs):
        h = recs[r]
        if h[z - 1] == "X":
            maria.append(h[25:69].strip())
        r += int(h[69:72])
    return craters, maria


def main():
    out, squares = sys.argv[1], [int(a) for a in sys.argv[2:]]
    sheet = Image.new("RGB", (500 * len(squares) - 10, 500), (40, 40, 40))
    for i, z in enumerate(squares):
        img = Image.open(ZOOM / f"luna{z:02d}.gif").convert("RGB")
        d = ImageDraw.Draw(img)
        items = (ZOOM / f"quadro{z:02d}.lis").read_text(encoding="cp1252").split()
        n = int(items[0])
        craters, maria = square_names(z)
        for line in items[1 + n:1 + 2 * n]:
            x1, y1, x2, y2, fid = (int(v) for v in line.split(","))
            colour = (255, 0, 0) if fid <= 100 else (255, 255, 0)
            name = craters[fid - 1] if fid <= 100 else maria[fid - 101]
            d.rectangle([x1 / 12, y1 / 12, x2 / 12, y2 / 12], outline=colour)
            d.text((x1 / 12 + 2, y1 / 12 + 2), name, fill=colour)
        d.text((4, 486), f"quadro {z}", fill=(0, 255, 0))
        sheet.paste(img, (i * 500, 0))
    sheet.save(out)


if __name__ == "__main__":
    main()
