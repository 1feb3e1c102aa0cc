#!/usr/bin/python3
"""Makes the Moon atlas data from the sources in data/sources/moon.

Writes, under data/ORVO_4_0_1: zoom/ (name indexes, description records,
square pictures, hot-spot lists), crateri/ (close-ups) and disegni/ (map,
catalogues, drawings and their texts); in the
program folder data/: datilun.txt, motilun.txt and the arrow pictures; and the
zoom window's own pictures in src/atlas/pictures/. The wave files are not
made here: the build speaks them from these texts (scripts/lunawave.py).

Needs Debian's python3-pil, python3-numpy and fonts-liberation (the build
does not: it only copies the committed output). Run from anywhere:
/usr/bin/python3 scripts/make_atlas.py
With --squares it writes only the square pictures and their names file.
"""

import csv
import math
import shutil
import sys
import textwrap
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, str(Path(__file__).resolve().parent))

import atlas_charts  # noqa: E402
import atlas_geometry as G  # noqa: E402
import atlas_texts  # noqa: E402
import atlas_topics  # noqa: E402
import atlas_drawings  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "data" / "sources" / "moon"
PROGRAM = ROOT / "data"
DATA = PROGRAM / "ORVO_4_0_1"
WINDOW_PICTURES = ROOT / "src" / "atlas" / "pictures"

RECORD_BYTES = 72
CRATER_NAME_WIDTH = 65
MARE_NAME_WIDTH = 44
CRATER_COUNT = 303
MARE_COUNT = 50
CLOSE_UP_COUNT = 269
CLOSE_UP_PX = 248
# The window's close-up box shows its picture inside a 2-pixel border: the
# top-left 244 x 244 pixels are what the user sees.
CLOSE_UP_SHOWN_PX = 244
# A close-up shows its feature across about half of what it shows, and
# always larger than the feature's square does: 1.5 to 3 times the square's
# scale (the mosaic's pixels are scaled smoothly beyond its resolution).
CLOSE_UP_FEATURE_SHARE = 0.5
CLOSE_UP_MIN_ZOOM = 1.5
CLOSE_UP_MAX_ZOOM = 3.0
# The close-ups name their maria in a blue of their own, apart from the
# outlines' blue, so that every name's ink can be told from the lines.
CLOSE_UP_MARE_NAME = (170, 225, 255)
CLOSE_UP_NAMES = ROOT / "tests" / "data" / "atlas" / "close_up_names.csv"
# The window's square box shows its picture inside a 2-pixel border as well:
# the top-left 486 x 496 pixels are what the user sees, and the squares' names
# keep inside them.
SQUARE_SHOWN_PX = (G.SQUARE_WIDTH_PX - 4, G.SQUARE_HEIGHT_PX - 4)
SQUARE_NAMES = ROOT / "tests" / "data" / "atlas" / "square_names.csv"
MAX_SQUARES = 4
SQUARE_UNITS_W = G.SQUARE_WIDTH_PX * 12
SQUARE_UNITS_H = G.SQUARE_HEIGHT_PX * 12
# Disc units (the disc's radius is 1) that one pixel of a square's picture spans.
SQUARE_STEP = 12 / (G.SQUARE_SCALE * G.DISC_RADIUS)
ENCODING = "cp1252"
EOL = "\r\n"


def feature_file_name(name):
    """The base name of a feature's close-up and wave file: the first 20
    characters of its name, trimmed, without blanks and full stops."""
    return name[:20].strip().replace(" ", "").replace(".", "")


def load_features():
    gaz = {r["name"]: r for r in csv.DictReader(open(SOURCES / "lunar_features_atlas.csv",
                                                     encoding="utf-8"))}
    craters, maria = [], []
    for row in csv.DictReader(open(SOURCES / "atlas_selection.csv", encoding="utf-8")):
        f = dict(gaz[row["name"]])
        for k in ("lat", "lon", "diameter_km", "min_lat", "max_lat", "min_lon", "max_lon"):
            f[k] = float(f[k])
        (craters if row["list"] == "crateri" else maria).append(f)
    assert len(craters) == CRATER_COUNT and len(maria) == MARE_COUNT
    for f in craters + maria:
        x, y, _ = G.disc_xy(f["lat"], f["lon"])
        f["disc"] = (x, y)
        f["window"] = G.window_of_disc(x, y)
        if f in craters:
            f["points"] = G.rim_points(f["lat"], f["lon"], f["diameter_km"])
        else:
            f["points"] = G.extent_points(f["min_lat"], f["max_lat"], f["min_lon"], f["max_lon"])
        f["points"].append((x, y))
    for f in craters:
        f["squares"] = [G.square_of_window(*f["window"])]
    for f in maria:
        counts = {}
        for p in f["points"]:
            s = G.square_of_window(*G.window_of_disc(*p))
            counts[s] = counts.get(s, 0) + 1
        first = G.square_of_window(*f["window"])
        rest = sorted((s for s in counts if s != first), key=lambda s: (-counts[s], s))
        f["squares"] = ([first] + rest)[:MAX_SQUARES]
    return craters, maria


def square_rect(f, square):
    """Hot-spot rectangle of a feature on a square's picture, twelfths of a
    pixel, clipped to the picture; None when nothing of it lies there."""
    pts = [G.square_of_window_units(square, *G.window_of_disc(*p)) for p in f["points"]]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    x1, x2 = max(0, round(min(xs))), min(SQUARE_UNITS_W - 1, round(max(xs)))
    y1, y2 = max(0, round(min(ys))), min(SQUARE_UNITS_H - 1, round(max(ys)))
    if x1 > x2 or y1 > y2:
        return None
    return x1, y1, x2, y2


# ---------------------------------------------------------------- records

def records_of_text(text):
    """72-character description records: the text wrapped at word breaks,
    each record blank-padded (the reader joins them with one blank)."""
    lines = textwrap.wrap(text, RECORD_BYTES, break_long_words=False, break_on_hyphens=False)
    return [line.ljust(RECORD_BYTES) for line in lines]


def encode_record(text):
    data = text.encode(ENCODING)
    assert len(data) == RECORD_BYTES, text
    return data


def sort_key(f):
    return f["clean_name"].casefold()


def write_descriptions(craters, maria, zoom):
    by_square = {s: sorted([f for f in craters if f["squares"][0] == s], key=sort_key)
                 for s in range(1, 26)}
    assert max(len(v) for v in by_square.values()) <= 50
    out = bytearray()
    for s in range(1, 26):
        block = by_square[s]
        groups = []
        for f in block:
            f["text"] = atlas_texts.describe(f, f["squares"])
            groups.append(records_of_text(f["text"]))
        remaining = sum(1 + len(g) for g in groups)
        for f, g in zip(block, groups):
            length = 1 + len(g)
            assert length <= 99
            header = f["name"].ljust(CRATER_NAME_WIDTH)[:CRATER_NAME_WIDTH] + \
                f"{s:2d}{length:2d}{remaining:3d}"
            out += encode_record(header)
            for r in g:
                out += encode_record(r)
            remaining -= length
    (zoom / "crateri.lun").write_bytes(bytes(out))
    assert len(out) // RECORD_BYTES <= 32767

    out = bytearray()
    for f in maria:
        f["text"] = atlas_texts.describe(f, f["squares"])
        g = records_of_text(f["text"])
        smap = "".join("X" if s in f["squares"] else "." for s in range(1, 26))
        header = smap + f["name"].ljust(MARE_NAME_WIDTH)[:MARE_NAME_WIDTH] + f"{1 + len(g):3d}"
        out += encode_record(header)
        for r in g:
            out += encode_record(r)
    (zoom / "marimont.lun").write_bytes(bytes(out))
    return by_square


def write_indexes(craters, maria, zoom):
    for name, feats in (("elcra.kvq", craters), ("elmar.kvq", maria)):
        lines = ['"%s",%s,0' % (f["name"], ",".join(str(s) for s in f["squares"])) for f in feats]
        (zoom / name).write_bytes((EOL.join(lines) + EOL).encode(ENCODING))


def area(r):
    return (r[2] - r[0]) * (r[3] - r[1])


def hot_spots(rects):
    """The hot spots of a square from its highlight rectangles. The pointer
    finds, among the hot spots under it, the one with the greatest left edge,
    so a mare or mountain whose left edge would cut through a crater would
    hide that crater's right part: its hot spot starts right of the crater."""
    craters = [r for r in rects if r[4] <= 100]
    spots = []
    for r in rects:
        x1, y1, x2, y2, fid = r
        moved = fid > 100
        while moved:
            moved = False
            for c in craters:
                if c[0] < x1 <= c[2] and c[1] <= y2 and y1 <= c[3] and c[2] + 1 < x2:
                    x1, moved = c[2] + 1, True
        spots.append((x1, y1, x2, y2, fid))
    return spots


def write_hot_spots(by_square, maria, zoom):
    for s in range(1, 26):
        rects = []          # (x1, y1, x2, y2, id)
        for i, f in enumerate(by_square[s], start=1):
            r = square_rect(f, s)
            if r:
                rects.append(r + (i,))
        square_maria = [f for f in maria if s in f["squares"]]
        assert len(square_maria) <= 50
        for j, f in enumerate(square_maria, start=101):
            r = square_rect(f, s)
            if r:
                rects.append(r + (j,))
        n = len(rects)
        assert 1 <= n <= 200, (s, n)
        spots = hot_spots(rects)
        order = {side: sorted(range(n), key=lambda k, side=side: (spots[k][side], k))
                 for side in range(4)}
        # Among equal left edges the later entry wins the pointer: craters
        # after maria and mountains, smaller after larger.
        order[0] = sorted(range(n), key=lambda k: (spots[k][0], spots[k][4] <= 100,
                                                   -area(spots[k]), k))
        pos = {side: {k: p + 1 for p, k in enumerate(order[side])} for side in range(4)}
        lines = [str(n)]
        for p in range(n):
            left, top, right, bottom = (order[side][p] for side in range(4))
            lines.append(",".join(str(v) for v in (
                spots[left][0], pos[1][left],
                spots[top][1], pos[2][top],
                spots[right][2], pos[3][right],
                spots[bottom][3], spots[bottom][4])))
        for r in rects:
            lines.append(",".join(str(v) for v in r))
        (zoom / f"quadro{s:02d}.lis").write_bytes((EOL.join(lines) + EOL).encode(ENCODING))


# ---------------------------------------------------------------- pictures

class Stretch:
    """One contrast stretch for every picture, from the whole disc."""

    def __init__(self, albedo):
        disc = G.render_disc(albedo, lambda px, py: ((px - 300) / 300, (300 - py) / 300),
                             600, 600, 1)
        vals = disc[disc > 0]
        self.lo, self.hi = np.percentile(vals, 0.5), np.percentile(vals, 99.7)

    def __call__(self, a):
        out = (a.astype(np.float64) - self.lo) / (self.hi - self.lo) * 235 + 10
        return np.where(a > 0, np.clip(out, 0, 255), 0).astype(np.uint8)


def grey(a):
    return Image.fromarray(a, "L")


def square_field(s):
    """The disc window of a square's picture: its 1100-unit cell across the
    width, the margin above and below."""
    ox, oy = G.square_origin(s)
    return atlas_charts.Field((ox - G.DISC_CENTRE_X) / G.DISC_RADIUS,
                              (G.DISC_CENTRE_Y - oy + G.SQUARE_TOP_MARGIN / G.SQUARE_SCALE) / G.DISC_RADIUS,
                              SQUARE_STEP, G.SQUARE_WIDTH_PX, G.SQUARE_HEIGHT_PX)


def square_picture(albedo, stretch, gazetteer, s, names):
    """The chart of square s, its names whole inside the shown part and
    apart; names receives where each went."""
    return atlas_charts.chart(albedo, stretch, square_field(s), gazetteer,
                              shown=SQUARE_SHOWN_PX, names=names)


def write_names_file(path, rows):
    """Where the names of some pictures went, one row per name (picture file,
    ink box, name), for the tests."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["file", "x1", "y1", "x2", "y2", "name"])
        w.writerows(sorted(rows))


def write_squares(albedo, stretch, gazetteer, zoom):
    """The 25 square pictures; where every name went is written to
    SQUARE_NAMES."""
    rows = []
    for s in range(1, 26):
        names = []
        file = f"luna{s:02d}.gif"
        square_picture(albedo, stretch, gazetteer, s, names).save(zoom / file)
        rows += [[file, *box, text] for text, box in names]
    write_names_file(SQUARE_NAMES, rows)


def whole_moon_picture(albedo, stretch):
    def to_disc(px, py):
        return ((px * 12 - G.DISC_CENTRE_X) / G.DISC_RADIUS,
                (G.DISC_CENTRE_Y - py * 12) / G.DISC_RADIUS)
    img = grey(stretch(G.render_disc(albedo, to_disc, G.WHOLE_MOON_WIDTH_PX,
                                     G.WHOLE_MOON_HEIGHT_PX))).convert("RGB")
    d = ImageDraw.Draw(img)
    grid = (90, 90, 140)
    for b in G.COLUMN_BOUNDS[:-1]:
        d.line([(b / 12, 0), (b / 12, G.WHOLE_MOON_HEIGHT_PX)], fill=grid)
    for b in G.ROW_BOUNDS:
        d.line([(0, b / 12), (G.WHOLE_MOON_WIDTH_PX, b / 12)], fill=grid)
    return img


def picker_picture(albedo, stretch, size=147):
    """The square picker's small Moon: a disc of radius 0.9 of half the box,
    with its equal 5 x 5 grid from 5 % to 95 % of the box."""
    r = 0.9 * size / 2

    def to_disc(px, py):
        return (px - size / 2) / r, (size / 2 - py) / r
    img = grey(stretch(G.render_disc(albedo, to_disc, size, size))).convert("RGB")
    d = ImageDraw.Draw(img)
    for k in range(6):
        t = (0.05 + 0.18 * k) * size
        d.line([(t, 0.05 * size), (t, 0.95 * size)], fill=(90, 90, 140))
        d.line([(0.05 * size, t), (0.95 * size, t)], fill=(90, 90, 140))
    return img


def feature_extent(f):
    """The feature's larger extent on the disc, across or up, in disc units."""
    xs = [p[0] for p in f["points"]]
    ys = [p[1] for p in f["points"]]
    return max(max(xs) - min(xs), max(ys) - min(ys))


def close_up_rank(f):
    """The features that look largest on the disc have a close-up; those
    smaller than 0.045 of the disc's radius count as equal, in list order."""
    return max(feature_extent(f), 0.045)


def close_up_zoom(f):
    """How many times larger than on its square the close-up shows f."""
    on_square = feature_extent(f) / SQUARE_STEP
    wanted = CLOSE_UP_FEATURE_SHARE * CLOSE_UP_SHOWN_PX / max(on_square, 1.0)
    return min(CLOSE_UP_MAX_ZOOM, max(CLOSE_UP_MIN_ZOOM, wanted))


def close_up_field(f):
    """The close-up's field: the feature's centre at the middle of the shown
    part, at its zoom over the square. A feature too large for the picture
    at the least zoom shows its middle part, its outline beyond the edges."""
    step = SQUARE_STEP / close_up_zoom(f)
    cx, cy = f["disc"]
    half = CLOSE_UP_SHOWN_PX / 2 * step
    return atlas_charts.Field(cx - half, cy + half, step, CLOSE_UP_PX, CLOSE_UP_PX)


def render_field(albedo, stretch, centre, half, size):
    cx, cy = centre

    def to_disc(px, py):
        return cx + (px / size * 2 - 1) * half, cy - (py / size * 2 - 1) * half
    return grey(stretch(G.render_disc(albedo, to_disc, size, size)))


def write_close_ups(craters, maria, albedo, stretch, gazetteer, folder):
    """Close-ups of the features that look largest on the disc; the rest,
    the smallest and the most foreshortened, have none. Each is a chart of
    the field round its feature, larger than its square shows it. Where
    every name went is written to CLOSE_UP_NAMES, for the tests."""
    feats = craters + maria
    ranked = sorted(feats, key=lambda f: -close_up_rank(f))
    chosen = ranked[:CLOSE_UP_COUNT]
    rows = []
    for f in chosen:
        names = []
        img = atlas_charts.chart(albedo, stretch, close_up_field(f), gazetteer, [f],
                                 shown=(CLOSE_UP_SHOWN_PX, CLOSE_UP_SHOWN_PX), names=names,
                                 mare_label=CLOSE_UP_MARE_NAME)
        file = feature_file_name(f["name"]) + ".bmp"
        img.save(folder / file)
        rows += [[file, *box, text] for text, box in names]
    write_names_file(CLOSE_UP_NAMES, rows)
    return {f["name"] for f in chosen}


def arrow_picture(directions, size=47):
    """The arrow box: a triangle in each wedge whose move is allowed."""
    img = Image.new("RGB", (size, size), (0, 0, 96))
    d = ImageDraw.Draw(img)
    c = 45 / 2              # the wedges meet where X = Y and X + Y = 540 twelfths
    d.line([(0, 0), (size, size)], fill=(64, 64, 160))
    d.line([(0, 45), (45, 0)], fill=(64, 64, 160))
    tri = {"n": [(c, 3), (c - 7, 12), (c + 7, 12)],
           "s": [(c, 42), (c - 7, 33), (c + 7, 33)],
           "o": [(3, c), (12, c - 7), (12, c + 7)],
           "e": [(42, c), (33, c - 7), (33, c + 7)]}
    for k, pts in tri.items():
        d.polygon(pts, fill=(255, 255, 0) if k in directions else (70, 70, 110))
    return img.convert("P", palette=Image.ADAPTIVE, colors=16)


ARROWS = {"frec_no": "se", "frec_n": "seo", "frec_ne": "so", "frec_o": "nse",
          "frec_e": "nso", "frec_so": "ne", "frec_s": "neo", "frec_se": "no",
          "freccia": "nseo"}


def interior_picture():
    """Cut-away of the Moon's interior, 300 x 300 on black, Italian labels:
    the surface with one quarter removed to show crust, mantle and core."""
    size = 300
    img = Image.new("RGB", (size, size), (0, 0, 0))
    d = ImageDraw.Draw(img)
    sans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"
    font = ImageFont.truetype(sans, 13)
    small = ImageFont.truetype(sans, 10)
    cx, cy, R = 112, 160, 100
    km = R / 1737.0

    def disc(r):
        return [cx - r, cy - r, cx + r, cy + r]
    d.ellipse(disc(R), fill=(140, 140, 135))                 # the surface
    crust = 6                                                # not to scale
    quarter = (-90, 0)
    d.pieslice(disc(R), *quarter, fill=(175, 175, 165))       # crust
    d.pieslice(disc(R - crust), *quarter, fill=(185, 95, 50))  # mantle
    d.pieslice(disc(350 * km), *quarter, fill=(235, 195, 60))  # core
    d.line([(cx, cy - R), (cx, cy), (cx + R, cy)], fill=(255, 255, 255))
    labels = [("Crosta", (cx + 45, cy - R + 12), 38, ["30-50 km,", "non in scala"]),
              ("Mantello", (cx + 50, cy - 50), 92, ["fino a circa", "1400 km"]),
              ("Nucleo", (cx + 12, cy - 12), 146, ["raggio di", "circa 350 km"])]
    for text, (x, y), ly, notes in labels:
        d.line([(x, y), (213, ly + 7)], fill=(255, 255, 255))
        d.text((215, ly), text, fill=(255, 255, 255), font=font)
        for k, note in enumerate(notes):
            d.text((215, ly + 16 + 12 * k), note, fill=(200, 200, 200), font=small)
    d.text((10, 10), "Struttura interna della Luna", fill=(255, 255, 255), font=font)
    d.text((10, 282), "Raggio medio: 1737 km", fill=(200, 200, 200), font=small)
    return img.convert("P", palette=Image.ADAPTIVE, colors=64)


def pictures_sources():
    albedo = G.Albedo(Image.open(SOURCES / "albedo_clementine_2700x1350.jpg"))
    return albedo, Stretch(albedo), atlas_charts.load_gazetteer(SOURCES / "lunar_features.csv")


def main():
    if sys.argv[1:] == ["--squares"]:
        # Only the square pictures and their names file, the rest left as it is.
        write_squares(*pictures_sources(), DATA / "zoom")
        return
    for sub in ("zoom", "crateri", "disegni"):
        folder = DATA / sub
        if folder.exists():
            shutil.rmtree(folder)
        folder.mkdir(parents=True)
    WINDOW_PICTURES.mkdir(parents=True, exist_ok=True)
    zoom = DATA / "zoom"

    craters, maria = load_features()
    by_square = write_descriptions(craters, maria, zoom)
    write_indexes(craters, maria, zoom)
    write_hot_spots(by_square, maria, zoom)

    albedo, stretch, gazetteer = pictures_sources()
    write_squares(albedo, stretch, gazetteer, zoom)
    whole_moon_picture(albedo, stretch).save(WINDOW_PICTURES / "luna_intera.png")
    picker_picture(albedo, stretch).save(WINDOW_PICTURES / "scegli_quadro.png")
    interior_picture().save(WINDOW_PICTURES / "struttura_interna.gif")
    for name, dirs in ARROWS.items():
        arrow_picture(dirs).save(PROGRAM / f"{name}.gif")

    write_close_ups(craters, maria, albedo, stretch, gazetteer, DATA / "crateri")
    atlas_drawings.write(craters, maria, albedo, stretch, gazetteer, DATA / "disegni", render_field)
    atlas_topics.write(PROGRAM)

    for sub in ("zoom", "crateri", "disegni", "terminatore"):
        print(sub, len(list((DATA / sub).iterdir())))


if __name__ == "__main__":
    main()
