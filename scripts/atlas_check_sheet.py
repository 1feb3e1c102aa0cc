#!/usr/bin/python3
"""Check sheets of the atlas pictures, to look at by eye. Needs Debian's
python3-pil.

    atlas_check_sheet.py OUT.png SQUARE [SQUARE ...]
        zoom squares side by side with their highlight rectangles and the
        names of their features: the hot spots must lie on their craters;
    atlas_check_sheet.py --all FOLDER
        every zoom square, close-up and drawing as it is delivered, in pages
        FOLDER/quadri-N.png, crateri-N.png and disegni-N.png, each picture
        with its file name under it.
"""

import sys
from pathlib import Path

from PIL import Image, ImageDraw

DATA = Path(__file__).resolve().parent.parent / "data" / "ORVO_4_0_1"
ZOOM = DATA / "zoom"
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


def montage(files, columns, rows, out_stem):
    """Pages of columns x rows pictures, each captioned with its name."""
    per_page = columns * rows
    for page in range(0, len(files), per_page):
        chunk = files[page:page + per_page]
        pictures = [Image.open(f).convert("RGB") for f in chunk]
        w = max(p.width for p in pictures)
        h = max(p.height for p in pictures) + 14
        sheet = Image.new("RGB", (columns * w, rows * h), (40, 40, 40))
        d = ImageDraw.Draw(sheet)
        for i, (f, p) in enumerate(zip(chunk, pictures)):
            x, y = (i % columns) * w, (i // columns) * h
            sheet.paste(p, (x, y))
            d.text((x + 2, y + p.height + 1), f.name, fill=(0, 255, 0))
        sheet.save(f"{out_stem}-{page // per_page + 1}.png")


def all_pictures(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    montage(sorted(ZOOM.glob("luna*.gif")), 3, 2, folder / "quadri")
    montage(sorted((DATA / "crateri").glob("*.bmp")), 6, 5, folder / "crateri")
    montage(sorted((DATA / "disegni").glob("*.bmp")), 4, 3, folder / "disegni")


def main():
    if sys.argv[1] == "--all":
        all_pictures(sys.argv[2])
        return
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
