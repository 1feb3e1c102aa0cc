"""The drawings folder of the atlas: the small map, the opening picture, the
two catalogues, and for each entry a pencil-style rendering of the albedo
imagery as the eyepiece shows it (north up, east to the right) with an
Italian text that says it is such a rendering, not an observer's drawing."""

import math

import numpy as np
from PIL import Image, ImageFilter, ImageOps

import atlas_geometry as G
import atlas_texts

MAP_PX = 151            # the small map of the drawings window
DRAWING_PX = 375        # the drawing area of the window
OPENING_PX = 375
ENCODING = "cp1252"
EOL = "\r\n"

# Entries of the crater catalogue, by name; the first pair shares one
# drawing of the two neighbours.
CRATERS = ["Ptolemaeus", "Alphonsus", "Copernicus", "Tycho", "Clavius", "Plato",
           "Archimedes", "Eratosthenes", "Arzachel", "Theophilus", "Cyrillus", "Catharina",
           "Petavius", "Langrenus", "Gassendi", "Schickard", "Grimaldi", "Posidonius",
           "Aristoteles", "Eudoxus", "Maginus", "Longomontanus", "Walther", "Purbach",
           "Hipparchus", "Albategnius", "Bullialdus", "Pitatus", "Schiller", "Janssen"]
SHARED = ("Ptolemaeus", "Alphonsus")
OTHERS = ["Sinus Iridum", "Montes Apenninus", "Montes Alpes", "Montes Caucasus",
          "Mare Crisium", "Mare Humorum", "Mare Nectaris", "Sinus Medii", "Palus Putredinis",
          "Montes Jura", "Mare Serenitatis", "Mare Vaporum", "Montes Riphaeus",
          "Lacus Somniorum"]


def base_name(name):
    return name.replace(" ", "_").replace("'", "")


def map_xy(f):
    x, y = f["disc"]
    return round((x + 1) / 2 * (MAP_PX - 1)), round((1 - y) / 2 * (MAP_PX - 1))


def field_of(feats):
    xs = [p[0] for f in feats for p in f["points"]]
    ys = [p[1] for f in feats for p in f["points"]]
    centre = ((max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2)
    half = max(max(xs) - min(xs), max(ys) - min(ys)) / 2 * 1.6
    return centre, max(half, 0.05)


def pencil(img, seed):
    """Graphite on paper: the dark ground as pencil tone laid in diagonal
    strokes, the brightest ground left as paper, edges drawn a little harder."""
    rng = np.random.default_rng(seed)
    w, h = img.size
    # The source's JPEG blocks would show through the stretch: soften first.
    img = ImageOps.autocontrast(img.filter(ImageFilter.GaussianBlur(1.2)), cutoff=0.5)
    crisp = img.filter(ImageFilter.UnsharpMask(radius=12, percent=80, threshold=0))
    g = np.asarray(crisp).astype(np.float64) / 255.0
    tone = np.clip(1.0 - g, 0, 1) ** 1.5
    blur = np.asarray(img.filter(ImageFilter.GaussianBlur(3))).astype(np.float64) / 255.0
    edge = np.clip(np.abs(np.asarray(img).astype(np.float64) / 255.0 - blur) * 3.0, 0, 1)
    # Strokes: noise smeared along rows, turned to the diagonal, cut to size.
    big = 2 * max(w, h)
    noise = np.asarray(Image.fromarray((rng.random((big, big)) * 255).astype(np.uint8), "L")
                       .filter(ImageFilter.GaussianBlur(1))).astype(np.float64)
    k = 11
    run = np.cumsum(np.pad(noise, ((0, 0), (k, 0)), mode="edge"), axis=1)
    smear = Image.fromarray(np.clip((run[:, k:] - run[:, :-k]) / k, 0, 255).astype(np.uint8), "L")
    smear = smear.rotate(35, resample=Image.BILINEAR)
    x0, y0 = (big - w) // 2, (big - h) // 2
    st = np.asarray(smear.crop((x0, y0, x0 + w, y0 + h))).astype(np.float64) / 255.0
    st = (st - st.mean()) / (st.std() + 1e-9)
    dark = np.clip(tone * (0.9 + 0.15 * st) + edge * 0.2, 0, 1)
    paper = 0.97 - 0.03 * rng.random((h, w))
    out = np.clip(paper - dark, 0, 1) * 255
    return Image.fromarray(out.astype(np.uint8), "L")


def rendering_note(field_km):
    return ("Questa immagine non è il disegno di un osservatore: è una resa in stile matita, "
            "fatta al calcolatore dal mosaico di albedo della sonda Clementine (NASA/SDIO, "
            "USGS Astrogeology), della zona vista dalla Terra con il nord in alto e l'est (il "
            "lato del Mare Crisium) a destra, come a occhio nudo; all'oculare di molti "
            "telescopi la stessa zona appare capovolta o speculare. Il campo è largo circa "
            f"{round(field_km, -1):.0f} chilometri. "
            "Il mosaico mostra l'albedo e non le ombre: i rilievi vi si vedono meno che "
            "vicino al terminatore.")


def entry_text(f, field_km):
    first = atlas_texts.describe(f, f["squares"]).split(" Il Sole vi sorge")[0]
    sun = atlas_texts.visibility_sentence(f["lon"], f["kind"])
    return f"{first} {sun}{EOL}{EOL}{rendering_note(field_km)}"


def write(craters, maria, albedo, stretch, folder, render_field):
    byname = {f["name"]: f for f in craters + maria}
    # The small map and the opening picture: the whole disc.
    render_field(albedo, stretch, (0.0, 0.0), 1.0, MAP_PX).save(folder / "lunapic.bmp")
    render_field(albedo, stretch, (0.0, 0.0), 1.0, OPENING_PX).save(folder / "luna.gif")

    drawings = 0
    for cat, names in (("elcra.txt", CRATERS), ("elmar.txt", OTHERS)):
        rows = [str(len(names))]
        for i, name in enumerate(names):
            f = byname[name]
            if name in SHARED:
                group = [byname[n] for n in SHARED]
                picture = "_".join(base_name(n) for n in SHARED)
            else:
                group = [f]
                picture = base_name(name)
            centre, half = field_of(group)
            # Width of the field on the Moon, at the centre's foreshortening.
            r = math.hypot(*centre)
            field_km = 2 * half * G.MOON_RADIUS_KM / max(0.2, math.sqrt(max(0.0, 1 - r * r)))
            if not (folder / f"{picture}.bmp").exists():
                img = render_field(albedo, stretch, centre, half, DRAWING_PX)
                pencil(img, seed=len(picture) * 7919 + i).save(folder / f"{picture}.bmp")
                drawings += 1
            text = base_name(name)
            (folder / f"{text}.txt").write_bytes((entry_text(f, field_km) + EOL).encode(ENCODING))
            x, y = map_xy(f)
            rows.append(f'"{name}","{picture}","{text}",{x},{y}')
        (folder / cat).write_bytes((EOL.join(rows) + EOL).encode(ENCODING))
    return drawings
