"""Charts of the Moon atlas: the albedo mosaic at no more than its own
resolution, with the rims of the Gazetteer's craters and the outlines of its
maria drawn over it and the features named, so that a picture shows what the
mosaic can show and says what it is.

A picture is a Field: a window of the unit disc (x right, y up, the near side
in orthographic projection at zero libration) sampled by its pixels."""

import csv
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import atlas_geometry as G

# The albedo mosaic: 2700 pixels round the Moon.
MOSAIC_DEG_PER_PX = 360.0 / 2700.0

CRATER_RIM = (255, 190, 80)
MARE_OUTLINE = (110, 200, 255)
FEATURE_RIM = (255, 255, 0)        # the feature the picture is about
FEATURE_LABEL = (255, 255, 150)
LABEL = (255, 255, 255)
HALO = (0, 0, 0)
OVERLAY_COLOURS = (CRATER_RIM, MARE_OUTLINE, FEATURE_RIM, FEATURE_LABEL)

SANS = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"
SANS_BOLD = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"

MARE_KINDS = {"mare", "oceanus", "lacus", "sinus", "palus"}
RIM_MIN_PX = 5          # smaller rims are not drawn
LABEL_MIN_PX = 16       # smaller craters are not named
GREY_LEVELS = 236
GROUND = 0.8            # the mosaic is darkened so that the lines stand out
NAME_EDGE_PX = 2        # a name kept inside the shown part stays this far from its edges


def load_gazetteer(path):
    """The Gazetteer's craters (not the lettered satellite craters) and its
    maria, lakes, bays and marshes whose centre is on the near side."""
    out = []
    for r in csv.DictReader(open(path, encoding="utf-8")):
        if r["kind"] != "crater" and r["kind"] not in MARE_KINDS:
            continue
        lat, lon, d = float(r["lat"]), float(r["lon"]), float(r["diameter_km"])
        x, y, z = G.disc_xy(lat, lon)
        if z <= 0 or d <= 0:
            continue
        out.append({"name": r["name"], "kind": r["kind"], "lat": lat, "lon": lon,
                    "diameter_km": d, "disc": (x, y)})
    return out


def mosaic_pixel(lat, lon):
    """Disc units that one pixel of the mosaic spans at (lat, lon): the
    longer of its two sides as seen from the Earth."""
    x0, y0, _ = G.disc_xy(lat, lon)
    x1, y1, _ = G.disc_xy(lat, lon + MOSAIC_DEG_PER_PX)
    x2, y2, _ = G.disc_xy(lat + MOSAIC_DEG_PER_PX, lon)
    return max(math.hypot(x1 - x0, y1 - y0), math.hypot(x2 - x0, y2 - y0))


def mosaic_pixel_at_disc(x, y):
    r2 = x * x + y * y
    if r2 >= 1:
        return mosaic_pixel(0.0, 0.0)
    lat = math.degrees(math.asin(y))
    lon = math.degrees(math.atan2(x, math.sqrt(1 - r2)))
    return mosaic_pixel(lat, lon)


class Field:
    """A picture of width x height pixels whose pixel (px, py) shows the disc
    point (x0 + px * step, y0 - py * step)."""

    def __init__(self, x0, y0, step, width, height):
        self.x0, self.y0, self.step = x0, y0, step
        self.width, self.height = width, height

    @classmethod
    def centred(cls, centre, half, size):
        """A square picture of side size showing centre +- half."""
        return cls(centre[0] - half, centre[1] + half, 2 * half / size, size, size)

    @classmethod
    def at_mosaic_resolution(cls, centre, half, size):
        """As centred, widened where needed so that a picture pixel is no
        smaller than a mosaic pixel at the centre."""
        return cls.centred(centre, max(half, size / 2 * mosaic_pixel_at_disc(*centre)), size)

    def to_disc(self, px, py):
        return self.x0 + px * self.step, self.y0 - py * self.step

    def to_pixel(self, x, y):
        return (x - self.x0) / self.step, (self.y0 - y) / self.step

    def centre(self):
        return self.to_disc(self.width / 2, self.height / 2)

    def width_km(self):
        """The picture's width on the Moon, at its centre's foreshortening."""
        r = math.hypot(*self.centre())
        return self.width * self.step * G.MOON_RADIUS_KM / max(0.2, math.sqrt(max(0.0, 1 - r * r)))


def ground(albedo, stretch, field):
    """The mosaic under the field, sampled no finer than its own pixels and
    scaled smoothly to the picture's size."""
    k = max(1.0, mosaic_pixel_at_disc(*field.centre()) / field.step)
    w, h = max(1, round(field.width / k)), max(1, round(field.height / k))
    sx, sy = field.width / w, field.height / h
    a = G.render_disc(albedo, lambda px, py: field.to_disc(px * sx, py * sy), w, h)
    img = Image.fromarray(stretch(a), "L")
    if (w, h) != (field.width, field.height):
        img = img.resize((field.width, field.height), Image.BICUBIC)
    return img.point(lambda v: round(v * GROUND))


def rim_polylines(lat, lon, diameter_km, field, count=None):
    """The visible runs of a feature's rim circle, in picture pixels."""
    px_diameter = diameter_km / G.MOON_RADIUS_KM / field.step
    n = count or int(min(360, max(24, px_diameter * 1.5)))
    return [[field.to_pixel(x, y) for x, y in run]
            for run in G.rim_runs(lat, lon, diameter_km, n, closed=True)]


def nominal_px(f, field):
    """The feature's diameter in picture pixels, seen face-on."""
    return f["diameter_km"] / G.MOON_RADIUS_KM / field.step


def projected_size(f, field):
    """Largest extent of the feature's rim in picture pixels (0 if unseen)."""
    pts = [p for run in rim_polylines(f["lat"], f["lon"], f["diameter_km"], field, 36) for p in run]
    if not pts:
        return 0.0, None
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return max(max(xs) - min(xs), max(ys) - min(ys)), (min(xs), min(ys), max(xs), max(ys))


def inside(box, field):
    return box[2] >= 0 and box[3] >= 0 and box[0] < field.width and box[1] < field.height


class Labels:
    """Names placed without covering each other, inside the picture.

    With shown, the part of the picture the window shows (width, height from
    its top-left corner), each name is measured by its own ink, halo
    included, kept whole inside that part and recorded in placed as
    (text, (x1, y1, x2, y2)), the ink's half-open pixel box."""

    def __init__(self, draw, field, shown=None):
        self.draw, self.field, self.taken = draw, field, []
        self.shown, self.placed = shown, []

    def place(self, text, anchor_box, font, colour, force=False):
        x1, y1, x2, y2 = anchor_box
        cx = (x1 + x2) / 2
        if self.shown:
            left, top, right, bottom = self.draw.textbbox((0, 0), text, font=font, stroke_width=1)
            w, h = right - left, bottom - top
        else:
            left = top = 0
            w = self.draw.textlength(text, font=font)
            h = font.size + 2
        tries = [(cx - w / 2, y2 + 1), (cx - w / 2, y1 - h - 1), (x2 + 2, (y1 + y2) / 2 - h / 2),
                 (x1 - w - 2, (y1 + y2) / 2 - h / 2), (cx - w / 2, (y1 + y2) / 2 - h / 2)]
        for tx, ty in tries:
            if self.shown:
                tx = round(min(max(tx, NAME_EDGE_PX), self.shown[0] - w - NAME_EDGE_PX))
                ty = round(min(max(ty, NAME_EDGE_PX), self.shown[1] - h - NAME_EDGE_PX))
            else:
                tx = min(max(tx, 1), self.field.width - w - 1)
                ty = min(max(ty, 1), self.field.height - h - 1)
            box = (tx - 1, ty - 1, tx + w + 1, ty + h + 1)
            if force or not any(self._overlap(box, b) for b in self.taken):
                self.taken.append(box)
                self.draw.text((tx - left, ty - top), text, font=font, fill=colour, stroke_width=1,
                               stroke_fill=HALO)
                if self.shown:
                    self.placed.append((text, (tx, ty, tx + w, ty + h)))
                return True
        return False

    @staticmethod
    def _overlap(a, b):
        return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def palette_image(extra=()):
    greys = [round(255 * i / (GREY_LEVELS - 1)) for i in range(GREY_LEVELS)]
    colours = [(g, g, g) for g in greys] + list(OVERLAY_COLOURS) + list(extra)
    flat = [c for rgb in colours for c in rgb]
    pal = Image.new("P", (1, 1))
    pal.putpalette(flat + [0] * (768 - len(flat)))
    return pal


PALETTES = {}


def chart(albedo, stretch, field, gazetteer, features=(), font_px=11, shown=None, names=None,
          mare_label=MARE_OUTLINE):
    """The field's chart: the mosaic, the rims and outlines of the
    Gazetteer's features in it, their names where there is room, and the
    features the picture is about drawn and named in yellow. An 8-bit
    picture on a fixed palette of greys and the chart's colours.

    shown: the part of the picture the window shows, which the names keep
    inside (see Labels); names, when given, receives where each name went.
    mare_label: the colour of the maria's names, their outlines' by default."""
    img = ground(albedo, stretch, field).convert("RGB")
    draw = ImageDraw.Draw(img)
    draw.fontmode = "1"
    font = ImageFont.truetype(SANS, font_px)
    bold = ImageFont.truetype(SANS_BOLD, font_px + 2)
    labels = Labels(draw, field, shown)
    own = {f["name"] for f in features}

    seen = []
    for f in gazetteer:
        if f["name"] in own:
            continue
        size, box = projected_size(f, field)
        if size < RIM_MIN_PX or not inside(box, field):
            continue
        seen.append((f, size, box))

    # Maria first, then craters from the largest down: the big names win.
    seen.sort(key=lambda t: (t[0]["kind"] not in MARE_KINDS, -t[1]))
    for f, size, box in seen:
        # A circle much wider than the picture outlines nothing in it: such
        # a mare (Oceanus Procellarum on a square) is only named.
        if nominal_px(f, field) > 2.5 * max(field.width, field.height):
            continue
        colour = MARE_OUTLINE if f["kind"] in MARE_KINDS else CRATER_RIM
        for run in rim_polylines(f["lat"], f["lon"], f["diameter_km"], field):
            draw.line(run, fill=colour, width=1)
    for f in features:
        for run in rim_polylines(f["lat"], f["lon"], f["diameter_km"], field):
            draw.line(run, fill=FEATURE_RIM, width=2)
    for f in features:
        labels.place(f["name"], label_anchor(f, field), bold, FEATURE_LABEL, force=True)
        # No other name covers the feature's own rim.
        size, box = projected_size(f, field)
        if box and size < min(field.width, field.height) * 0.8:
            labels.taken.append((box[0] - 2, box[1] - 2, box[2] + 2, box[3] + 2))
    for f, size, box in seen:
        if f["kind"] in MARE_KINDS:
            anchor = label_anchor(f, field)
            if anchor:
                labels.place(f["name"], anchor, font, mare_label)
        elif size >= LABEL_MIN_PX:
            labels.place(f["name"], box, font, LABEL)
    if names is not None:
        names.extend(labels.placed)

    extra = () if mare_label in OVERLAY_COLOURS else (mare_label,)
    if extra not in PALETTES:
        PALETTES[extra] = palette_image(extra)
    return img.quantize(palette=PALETTES[extra], dither=Image.Dither.NONE)


def label_anchor(f, field):
    """Where a name goes: under a crater's rim; at the centre of a mare, a
    mountain range or anything larger than the picture. None when that
    centre is outside the picture."""
    size, box = projected_size(f, field)
    if f["kind"] == "crater" and box and size < min(field.width, field.height) * 0.8:
        return box
    px, py = field.to_pixel(*f["disc"])
    if not (0 <= px < field.width and 0 <= py < field.height):
        return box if box and f["kind"] == "crater" else None
    return (px, py - 8, px, py - 8)
