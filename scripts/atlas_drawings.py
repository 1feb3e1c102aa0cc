"""The drawings folder of the atlas: the small map, the opening picture, the
two catalogues, and for each entry a chart of the albedo imagery as the
Earth sees it (north up, east to the right) with its craters and maria drawn
and named, and an Italian text that says it is such a chart, not an
observer's drawing."""

import atlas_charts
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


def rendering_note(field_km):
    return ("Questa immagine non è il disegno di un osservatore: è una carta fatta al "
            "calcolatore dal mosaico di albedo della sonda Clementine (NASA/SDIO, USGS "
            "Astrogeology), della zona vista dalla Terra con il nord in alto e l'est (il "
            "lato del Mare Crisium) a destra, come a occhio nudo; all'oculare di molti "
            "telescopi la stessa zona appare capovolta o speculare. In giallo l'oggetto "
            "della scheda; in arancio i bordi degli altri crateri, in azzurro i contorni "
            "dei mari, con i nomi del Gazetteer of Planetary Nomenclature dell'Unione "
            "Astronomica Internazionale. Il campo è largo circa "
            f"{round(field_km, -1):.0f} chilometri. "
            "Il mosaico mostra l'albedo e non le ombre: i rilievi vi si vedono meno che "
            "vicino al terminatore.")


def entry_text(f, field_km):
    first = atlas_texts.describe(f, f["squares"]).split(" Il Sole vi sorge")[0]
    sun = atlas_texts.visibility_sentence(f["lon"], f["kind"])
    return f"{first} {sun}{EOL}{EOL}{rendering_note(field_km)}"


def write(craters, maria, albedo, stretch, gazetteer, folder, render_field):
    byname = {f["name"]: f for f in craters + maria}
    # The small map and the opening picture: the whole disc.
    render_field(albedo, stretch, (0.0, 0.0), 1.0, MAP_PX).save(folder / "lunapic.bmp")
    render_field(albedo, stretch, (0.0, 0.0), 1.0, OPENING_PX).save(folder / "luna.gif")

    drawings = 0
    for cat, names in (("elcra.txt", CRATERS), ("elmar.txt", OTHERS)):
        rows = [str(len(names))]
        for name in names:
            f = byname[name]
            if name in SHARED:
                group = [byname[n] for n in SHARED]
                picture = "_".join(base_name(n) for n in SHARED)
            else:
                group = [f]
                picture = base_name(name)
            field = atlas_charts.Field.at_mosaic_resolution(*field_of(group), DRAWING_PX)
            if not (folder / f"{picture}.bmp").exists():
                atlas_charts.chart(albedo, stretch, field, gazetteer, group,
                                   font_px=12).save(folder / f"{picture}.bmp")
                drawings += 1
            field_km = field.width_km()
            text = base_name(name)
            (folder / f"{text}.txt").write_bytes((entry_text(f, field_km) + EOL).encode(ENCODING))
            x, y = map_xy(f)
            rows.append(f'"{name}","{picture}","{text}",{x},{y}')
        (folder / cat).write_bytes((EOL.join(rows) + EOL).encode(ENCODING))
    return drawings
