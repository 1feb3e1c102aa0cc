"""Italian descriptions of the atlas features, made from the IAU Gazetteer
fields alone: kind, diameter, position, what the name honours, and when the
feature stands near the terminator (from its longitude by the colongitude).

Nothing here is invented: a name origin that the translation tables below do
not cover is replaced by the year of the name's IAU approval."""

import math
import re
import unicodedata

from atlas_geometry import disc_xy

# Colongitude of the morning terminator at the new Moon, first quarter,
# full Moon and last quarter, degrees; the colongitude grows by about
# 12.19 degrees a day (360 degrees in a synodic month of 29.53 days).
SYNODIC_MONTH_DAYS = 29.530589
COLONGITUDE_AT_NEW_MOON = 270.0

NATIONS = {
    "American": "statunitense", "Arab": "arabo", "Arabic": "arabo", "Austrian": "austriaco",
    "Babylonian": "babilonese", "Belgian": "belga", "British": "britannico",
    "Carthaginian": "cartaginese", "Czechoslovakian": "cecoslovacco", "Danish": "danese",
    "Dutch": "olandese", "Egyptian": "egiziano", "English": "inglese", "French": "francese",
    "German": "tedesco", "Greek": "greco", "Hungarian": "ungherese", "Iraqi": "iracheno",
    "Irish": "irlandese", "Italian": "italiano", "Jewish": "ebreo", "Norwegian": "norvegese",
    "Persian": "persiano", "Polish": "polacco", "Portuguese": "portoghese", "Roman": "romano",
    "Russian": "russo", "Scottish": "scozzese", "Slovenian": "sloveno", "Soviet": "sovietico",
    "Spanish": "spagnolo", "Swedish": "svedese", "Swiss": "svizzero", "Syrian": "siriano",
    "Chinese": "cinese", "Japanese": "giapponese", "Canadian": "canadese", "Indian": "indiano",
    "Finnish": "finlandese", "Croatian": "croato", "Estonian": "estone", "Australian": "australiano",
    "Flemish": "fiammingo", "Bohemian": "boemo", "Prussian": "prussiano",
}
# First halves of compound nationalities ("Italian-French").
COMPOUND_PREFIX = {"Italian": "italo", "Spanish": "ispano"}
# Where "X-born Y" is written: Y of origin X.
NATION_ORIGIN = {
    "German": "tedesca", "Scottish": "scozzese", "Slovenian": "slovena", "Italian": "italiana",
}
PROFESSIONS = {
    "astronomer": "astronomo", "mathematician": "matematico", "physicist": "fisico",
    "geographer": "geografo", "explorer": "esploratore", "selenographer": "selenografo",
    "chemist": "chimico", "philosopher": "filosofo", "doctor": "medico", "physician": "medico",
    "geologist": "geologo", "engineer": "ingegnere", "inventor": "inventore", "optician": "ottico",
    "natural historian": "naturalista", "natural scientist": "naturalista",
    "naturalist": "naturalista", "horologist": "orologiaio", "writer": "scrittore",
    "theologian": "teologo", "chronologist": "cronologo", "cartographer": "cartografo",
    "navigator": "navigatore", "mineralogist": "mineralogista", "zoologist": "zoologo",
    "biologist": "biologo", "physiologist": "fisiologo", "astrophysicist": "astrofisico",
    "botanist": "botanico", "paleontologist": "paleontologo", "archaeologist": "archeologo",
    "artist": "artista", "photographer": "fotografo", "humanitarian": "filantropo",
    "seismologist": "sismologo", "geometrician": "geometra", "astrologer": "astrologo",
    "Earth scientist": "studioso della Terra", "biographer": "biografo",
    "telescope designer": "costruttore di telescopi", "natural philosopher": "filosofo naturale",
    "physician and physicist": "medico e fisico",
}
ORDINALS = ["first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth",
            "ninth", "tenth", "eleventh", "twelfth", "thirteenth", "fourteenth", "fifteenth",
            "sixteenth"]
ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII",
         "XIV", "XV", "XVI"]

# Origins the parser cannot read, written out by hand from the same field.
ORIGIN_OVERRIDES = {
    "Atlas": "Il nome è quello di Atlante, titano della mitologia greca.",
    "Catharina": "Il nome ricorda santa Caterina d'Alessandria, teologa e filosofa greca (morta "
                 "intorno al 307).",
    "Endymion": "Il nome è quello di Endimione, personaggio della mitologia greca.",
    "Hercules": "Il nome è la grafia latina di Eracle, eroe della mitologia greca.",
    "Julius Caesar": "Il nome ricorda Giulio Cesare, imperatore romano che introdusse il "
                     "calendario giuliano (circa 102-44 a.C.).",
    "Plato": "Il nome ricorda il filosofo greco Platone (circa 428-circa 347 a.C.).",
    "Hanno": "Il nome ricorda il navigatore cartaginese Annone (vissuto intorno al 500 a.C.).",
    "Geber": "Il nome ricorda Jābir Ibn Aflah Al-Ishbīlī, astronomo ispano-arabo (attivo nella "
             "prima metà del XII secolo).",
    "Arzachel": "Il nome ricorda Al-Zarqālī, astronomo ispano-arabo (morto nel 1100).",
    "Alphonsus": "Il nome ricorda l'astronomo spagnolo Alfonso X, detto El Sabio (1221-1284).",
    "Baillaud": "Il nome ricorda l'astronomo francese (Édouard) Benjamin Baillaud (1848-1934).",
    "Bernoulli": "Il nome ricorda i matematici svizzeri Jacques Bernoulli (1654-1705) e Jean "
                 "Bernoulli (1667-1748).",
    "Brenner": "Il nome ricorda l'astronomo austriaco Leo Brenner, pseudonimo di Spiridon "
               "Gopcevic (1855-1928).",
    "Capella": "Il nome ricorda l'astronomo romano Martianus Capella (circa 400 d.C.-?).",
    "Capuanus": "Il nome ricorda l'astronomo italiano Francesco Capuano di Manfredonia (circa "
                "1400-?).",
    "Goldschmidt": "Il nome ricorda l'astronomo francese di origine tedesca Hermann Goldschmidt "
                   "(1802-1866), scopritore dell'asteroide (21) Lutetia.",
    "Maclaurin": "Il nome ricorda il matematico scozzese Colin Maclaurin (1698-1746).",
    "Mercator": "Il nome ricorda il cartografo, geografo e matematico belga Gerard De Kremer, "
                "detto Gerhardus Mercator (1512-1594).",
    "Mercurius": "Il nome è quello di Mercurio, il messaggero della mitologia romana.",
    "Messala": "Il nome ricorda l'astronomo ebreo Messala, Ma-Sa-Allah (?-circa 815).",
    "Nasireddin": "Il nome ricorda l'astronomo persiano Nasir-Al-Din, Mohammed Ibn Hassan "
                  "(1201-1274).",
    "Neison": "Il nome ricorda l'astronomo e selenografo britannico Edmund Neison, nato Neville "
              "(1849-1940).",
    "Oenopides": "Il nome ricorda l'astronomo e geometra greco Oenopides di Chio (500?-430 a.C.).",
    "Oken": "Il nome ricorda il biologo e fisiologo tedesco Lorenz Oken, nato Okenfuss "
            "(1779-1851).",
    "Orontius": "Il nome ricorda il matematico e cartografo francese Oronce Fine, in latino "
                "Orontius Finaeus Delphinatus (1494-1555).",
    "Phocylides": "Il nome ricorda l'astronomo olandese Johannes Phocylides Holwarda, Jan Fokker "
                  "(1618-1651).",
    "Pitatus": "Il nome ricorda l'astronomo e matematico italiano Pietro Pitati (?-attivo intorno "
               "al 1500).",
    "Posidonius": "Il nome ricorda il geografo greco Posidonius di Apamea (135?-51? a.C.).",
    "Walther": "Il nome ricorda l'astronomo tedesco Bernard Walther (1430-1504).",
    "Strabo": "Il nome ricorda il geografo greco Strabone (54 a.C.-24 d.C.).",
    "Plutarch": "Il nome ricorda il biografo greco Plutarco (circa 46-circa 120 d.C.).",
}

# Maria, lakes, bays and marshes: the Italian meaning of the Latin name
# (the IAU origin field gives it in English).
MEANINGS = {
    "Lacus Autumni": "Lago dell'Autunno", "Lacus Excellentiae": "Lago dell'Eccellenza",
    "Lacus Somniorum": "Lago dei Sogni", "Lacus Temporis": "Lago del Tempo",
    "Lacus Veris": "Lago della Primavera", "Mare Anguis": "Mare del Serpente",
    "Mare Cognitum": "Mare che è stato conosciuto", "Mare Crisium": "Mare delle Crisi",
    "Mare Fecunditatis": "Mare della Fecondità", "Mare Frigoris": "Mare del Freddo",
    "Mare Humorum": "Mare degli Umori", "Mare Imbrium": "Mare delle Piogge",
    "Mare Insularum": "Mare delle Isole", "Mare Marginis": "Mare del Margine",
    "Mare Nectaris": "Mare del Nettare", "Mare Nubium": "Mare delle Nubi",
    "Mare Serenitatis": "Mare della Serenità", "Mare Spumans": "Mare Spumeggiante",
    "Mare Tranquillitatis": "Mare della Tranquillità", "Mare Undarum": "Mare delle Onde",
    "Mare Vaporum": "Mare dei Vapori", "Oceanus Procellarum": "Oceano delle Tempeste",
    "Palus Epidemiarum": "Palude delle Epidemie", "Palus Putredinis": "Palude della Putredine",
    "Palus Somni": "Palude del Sonno", "Sinus Aestuum": "Golfo Ribollente",
    "Sinus Asperitatis": "Golfo dell'Asprezza", "Sinus Iridum": "Golfo degli Arcobaleni",
    "Sinus Medii": "Golfo di Mezzo", "Sinus Roris": "Golfo della Rugiada",
}
# Features named after places or other features, from the IAU origin field.
PLACE_ORIGINS = {
    "Mons Argaeus": "Il nome viene da una vetta dell'Asia Minore, l'odierno Erciyes Dağı.",
    "Mons Vitruvius": "Il nome viene dal vicino cratere Vitruvius.",
    "Montes Alpes": "Il nome viene dalle Alpi terrestri.",
    "Montes Apenninus": "Il nome viene dagli Appennini terrestri.",
    "Montes Archimedes": "Il nome viene dal vicino cratere Archimedes.",
    "Montes Carpatus": "Il nome viene dai Carpazi terrestri.",
    "Montes Caucasus": "Il nome viene dal Caucaso terrestre.",
    "Montes Haemus": "Il nome viene da una catena dei Balcani, l'antico Haemus.",
    "Montes Harbinger": "Il nome (in inglese «messaggeri») ricorda che le loro cime annunciano "
                        "l'alba sul cratere Aristarchus.",
    "Montes Jura": "Il nome viene dai monti del Giura terrestri.",
    "Montes Pyrenaeus": "Il nome viene dai Pirenei terrestri.",
    "Montes Riphaeus": "Il nome viene dai monti Rifei dell'Asia, gli odierni Urali.",
    "Montes Taurus": "Il nome viene dai monti del Tauro terrestri.",
    "Montes Teneriffe": "Il nome viene dall'isola terrestre di Tenerife.",
}
EXTRA_FACTS = {
    "Mare Cognitum": "Vi cadde la sonda Ranger 7 nel 1964.",
}

KIND_NOUN = {
    # kind: (noun phrase, feminine, size phrase)
    "crater": ("un cratere lunare", False, "diametro"),
    "mare": ("un mare lunare", False, "diametro"),
    "oceanus": ("l'unico oceano lunare", False, "diametro"),
    "lacus": ("un lago lunare", False, "diametro"),
    "sinus": ("un golfo lunare", False, "diametro"),
    "palus": ("una palude lunare", True, "diametro"),
    "mons": ("un monte lunare", False, "base"),
    "montes": ("una catena montuosa lunare", True, "lunghezza"),
}


def number(value, decimals=1):
    """Italian number with a decimal comma."""
    text = f"{value:.{decimals}f}"
    return text.replace(".", ",")


def article(words):
    """Italian masculine definite article for the word that follows."""
    w = words.lower()
    if w[0] in "aeiou":
        return "l'"
    if w.startswith(("z", "ps", "gn", "x")) or (w[0] == "s" and w[1] not in "aeiou"):
        return "lo "
    return "il "


def join_and(items):
    return items[0] if len(items) == 1 else ", ".join(items[:-1]) + " e " + items[-1]


def translate_dates(text):
    """Italian form of an IAU life-span, or None when it holds words the
    rules below do not cover."""
    t = text.strip()
    for k, o in enumerate(ORDINALS):
        t = re.sub(rf"\b{o} century\b", f"{ROMAN[k]} secolo", t)
    t = t.replace("unkn-fl.", "?-attivo nel").replace("unkn-", "?-")
    t = re.sub(r"\bfl\. c\.\s*", "attivo intorno al ", t)
    t = re.sub(r"\bfl\.\s*", "attivo nel ", t)
    t = re.sub(r"\bc\.\s*", "circa ", t)
    t = re.sub(r"\bdied\s+", "morto nel ", t)
    t = t.replace("B.C.", "a.C.").replace("A.D.", "d.C.")
    t = re.sub(r"d\.C\.\s*([0-9-]+)", r"\1 d.C.", t)
    t = t.replace("attivo nel circa ", "attivo intorno al ")
    t = re.sub(r"\s+", " ", t).strip()
    left = re.sub(r"a\.C\.|d\.C\.|attivo (nel|intorno al)|circa|morto nel|secolo|[IVX]+", "", t)
    if re.search(r"[A-Za-z]", left):
        return None
    return t


def translate_role(text):
    """(professions, nation) of an IAU description such as "German
    astronomer, mathematician", or None."""
    m = re.match(r"^([A-Z][a-z]+)-born ([A-Z][a-z]+) (.+)$", text)
    origin = None
    if m:
        if m.group(1) not in NATION_ORIGIN:
            return None
        origin, text = NATION_ORIGIN[m.group(1)], m.group(2) + " " + m.group(3)
    m = re.match(r"^([A-Z][a-z]+(?:-[A-Z][a-z]+)?) (.+)$", text)
    if not m:
        return None
    parts = m.group(1).split("-")
    if any(p not in NATIONS for p in parts):
        return None
    nation = "-".join([COMPOUND_PREFIX.get(p, NATIONS[p]) for p in parts[:-1]] + [NATIONS[parts[-1]]])
    profs = []
    for p in [s.strip() for s in m.group(2).split(",")]:
        if p not in PROFESSIONS:
            return None
        if PROFESSIONS[p] not in profs:
            profs.append(PROFESSIONS[p])
    if origin:
        nation += " di origine " + origin
    return join_and(profs), nation


# Titles and particles that show a given-name field already holds a full name.
TITLES = ("Baron", "Comte", "Freiherr", "Landgrave", "or", "of")
PARTICLES = r"\b(Ibn|ben|Abū|Al)\b|\b[Aa]l-"
PLACES = {"Crete": "Creta", "Samos": "Samo", "Croton": "Crotone", "Tyre": "Tiro",
          "Perga": "Perge", "Cnidos": "Cnido", "Citium": "Cizio", "Syracuse": "Siracusa",
          "Macedon": "Macedonia", "Chios": "Chio", "Navara": "Novara", "Rhaetia": "Rezia",
          "Hesse": "Assia", "Apamea": "Apamea", "Holywood": "Holywood"}
FEMALE_GIVEN_NAMES = ("Mary",)
FEMININE = {"astronomo": "astronoma", "statunitense": "statunitense"}
NAME_OVERRIDES = {
    ("Alexander", "Alexander the Great, of Macedon"): "Alessandro Magno",
    ("Colombo", "Columbus, Christopher"): "Cristoforo Colombo",
    ("Rabbi Levi", "Gershon, Levi Ben"): "Levi ben Gershon, detto Rabbi Levi",
    ("Pictet", "Pictet-Turretin, Marc-Auguste"): "Marc-Auguste Pictet-Turretin",
    ("Aliacensis", "D'Ailly, Pierre"): "Pierre d'Ailly, detto Aliacensis",
    ("Gilbert", ", William"): "William Gilbert",
    ("Opelt", ", Otto Moritz"): "Otto Moritz Opelt",
    ("Mutus", "Vincente Mut, or Muth"): "Vincente Mut, o Muth, detto Mutus",
    ("Sacrobosco", "John of Holywood, Johannes Sacrobuschus"):
        "John of Holywood, in latino Johannes de Sacrobosco",
    ("Ansgarius", "St. Ansgar"): "sant'Ansgar, detto Ansgarius",
    ("Cyrillus", "Saint Cyril"): "san Cirillo, detto Cyrillus",
    ("Firmicus", "Julius Maternus of Syracuse"): "Julius Firmicus Maternus di Siracusa",
    ("Rhaeticus", "Georg Joachim von Lauchen of Rhaetia"):
        "Georg Joachim von Lauchen, detto Rhaeticus",
    ("Rheita", "Anton Maria Schyrle of Rhaetia"): "Anton Maria Schyrle di Rheita",
    ("Wilhelm", "Wilhelm IV, Landgrave of Hesse"): "Wilhelm IV, langravio d'Assia",
    ("Wrottesley", "John, Baron Wrottesley"): "John, barone Wrottesley",
    ("Zach", "Franz Xaver, Freiherr von"): "Franz Xaver von Zach",
    ("Krusenstern", "Adam Johann, Baron Von"): "Adam Johann von Krusenstern",
    ("La Pérouse", "Jean Francois de Galoup, Comte De La Pérouse"):
        "Jean François de Galaup, conte di La Pérouse",
    ("Pontécoulant", "Philippe Gustave Doulcet, Comte De Pontécoulant"):
        "Philippe Gustave Doulcet, conte di Pontécoulant",
    ("Berosus", "Berosus the Chaldean"): "Berosus il Caldeo",
}


def person_name(given, feature):
    """The honoured person's name from the IAU given-name field and the
    feature's name."""
    if given is None:
        return feature
    key = (feature, given.strip())
    if key in NAME_OVERRIDES:
        return NAME_OVERRIDES[key]
    g = given.strip().strip(",").strip()
    if g.startswith("Of "):
        place = g[3:]
        return f"{feature} di {PLACES.get(place, place)}"
    if ", " in g:
        a, b = g.split(", ", 1)
        if b[:1].isupper() and b.split()[0] not in TITLES and " " not in a:
            full = f"{b} {a}"
        else:
            full = g
        if feature not in full:
            full += f", detto {feature}"
        return full
    if re.search(PARTICLES, g) and feature not in g:
        return f"{g}, detto {feature}"
    if feature in g:
        full = g
    elif " " not in g and g[:4].lower() == feature[:4].lower():
        full = g
    else:
        full = f"{g} {feature}"
    for en, it in PLACES.items():
        full = full.replace(f" of {en}", f" di {it}")
    return full


def origin_sentence(feature):
    """The sentence on what the name honours, from the IAU origin field."""
    name, origin = feature["name"], feature["origin"].strip()
    if name in ORIGIN_OVERRIDES:
        return ORIGIN_OVERRIDES[name]
    if name in PLACE_ORIGINS:
        return PLACE_ORIGINS[name]
    if name in MEANINGS:
        return f"Il nome latino significa «{MEANINGS[name]}»."
    surname = re.sub(r"^(Mons|Montes) ", "", name)
    m = re.match(r"^([^,;]+), ([^;]+); (.+)$", origin)
    if m and m.group(1) in name:            # "Humboldt, Alexander von; ..." form
        surname, origin = m.group(1), m.group(2) + "; " + m.group(3)
    # People: "Given; role (dates)" repeated, or "role (dates)" alone.
    people = []
    tokens = [t.strip() for t in re.split(r"(?<=\))[.;]?\s*;?\s*", origin) if t.strip()]
    for tok in tokens:
        tok = tok.rstrip(".").strip()
        m = re.match(r"^(?:(.+?); )?(.+?) ?\(([^()]*(?:\([^()]*\)[^()]*)*)\)$", tok)
        if not m:
            return None
        given, role, dates = m.group(1), m.group(2), m.group(3)
        r = translate_role(role)
        d = translate_dates(dates)
        if r is None or d is None:
            return None
        full = person_name(given, surname)
        profs, nation = r
        if full.split()[0] in FEMALE_GIVEN_NAMES:
            profs = " e ".join(FEMININE.get(p, p) for p in profs.split(" e "))
            nation = FEMININE.get(nation, nation)
            people.append(f"{'l' + chr(39) if profs[0] in 'aeiou' else 'la '}{profs} {nation} "
                          f"{full} ({d})")
            continue
        people.append(f"{article(profs)}{profs} {nation} {full} ({d})")
    if not people:
        return None
    return "Il nome ricorda " + join_and(people) + "."


def position_phrase(lat, lon, feminine=False):
    """Where the feature lies on the visible disc; near the limb, libration
    turns it towards or away from us."""
    x, y, _ = disc_xy(lat, lon)
    r = math.hypot(x, y)
    if r < 0.25:
        return "nella parte centrale del disco visibile"
    ang = math.degrees(math.atan2(y, x)) % 360
    sectors = ["orientale", "nord-orientale", "settentrionale", "nord-occidentale",
               "occidentale", "sud-occidentale", "meridionale", "sud-orientale"]
    sector = sectors[int(((ang + 22.5) % 360) // 45)]
    if r > 0.85:
        ending = "a" if feminine else "o"
        return (f"vicino al bordo {sector} del disco visibile, dove appare molto scorciat{ending} "
                f"e si vede meglio quando la librazione l{ending} volge verso di noi")
    return f"nel settore {sector} del disco visibile"


def phase_phrase(colongitude):
    """When in the lunation a colongitude falls."""
    c = colongitude % 360
    marks = [(270, "il novilunio"), (0, "il primo quarto"), (90, "il plenilunio"),
             (180, "l'ultimo quarto")]
    for mc, text in marks:
        if min(abs(c - mc), 360 - abs(c - mc)) <= 5:
            return "intorno al" + text[2:] if text.startswith("il ") else "intorno all'" + text[2:]
    spans = [(270, 360, "tra il novilunio e il primo quarto"),
             (0, 90, "tra il primo quarto e il plenilunio"),
             (90, 180, "tra il plenilunio e l'ultimo quarto"),
             (180, 270, "tra l'ultimo quarto e il novilunio")]
    for a, b, text in spans:
        if a <= c < b:
            return text
    return ""


def days_after_new_moon(colongitude):
    return ((colongitude - COLONGITUDE_AT_NEW_MOON) % 360) / 360 * SYNODIC_MONTH_DAYS


def visibility_sentence(lon, kind):
    """Sunrise and sunset colongitudes at the feature and the phases they
    fall in; relief shows best with the Sun low, near the terminator."""
    sunrise = (360 - lon) % 360
    sunset = (180 - lon) % 360
    rise = (f"Il Sole vi sorge a colongitudine {round(sunrise) % 360}°, "
            f"{phase_phrase(sunrise)}, circa {round(days_after_new_moon(sunrise))} giorni "
            f"dopo il novilunio, e vi tramonta a colongitudine {round(sunset) % 360}°, "
            f"{phase_phrase(sunset)}.")
    if kind in ("crater", "mons", "montes"):
        best = ("Si osserva al meglio nei giorni vicini a questi due momenti, quando il "
                "terminatore è vicino e le ombre lunghe ne mettono in risalto il rilievo; "
                "con il Sole alto, intorno al plenilunio, il rilievo quasi scompare.")
        if kind == "crater":
            best = best.replace("il rilievo;", "le pareti e il fondo;")
    else:
        best = ("Essendo una pianura più scura dei dintorni si riconosce per tutto il tempo "
                "in cui è illuminato; i suoi piccoli rilievi risaltano invece solo con il Sole "
                "basso, vicino al terminatore.")
        if kind == "palus":
            best = best.replace("illuminato", "illuminata")
    return rise + " " + best


def squares_phrase(squares):
    if len(squares) == 1:
        return f"nell'atlante compare nel quadro {squares[0]}"
    return "nell'atlante compare nei quadri " + join_and([str(s) for s in sorted(squares)])


def fold_cp1252(text):
    """The text with every letter that Windows-1252 lacks replaced by its
    base letter (Abū -> Abu, Dağı -> Dagi)."""
    out = []
    for ch in text:
        try:
            ch.encode("cp1252")
            out.append(ch)
        except UnicodeEncodeError:
            base = unicodedata.normalize("NFKD", ch)
            base = "".join(c for c in base if not unicodedata.combining(c))
            out.append({"ı": "i"}.get(ch, base))
    return "".join(out)


def describe(feature, squares):
    """The whole Italian description of one atlas feature; squares are its
    zoom squares, the first the one that shows it."""
    name, kind = feature["name"], feature["kind"]
    lat, lon, d = float(feature["lat"]), float(feature["lon"]), float(feature["diameter_km"])
    noun, feminine, size = KIND_NOUN[kind]
    located = "situata" if feminine else "situato"
    if kind != "crater":
        located = "con il centro"
    ns = "nord" if lat >= 0 else "sud"
    ew = "est" if lon >= 0 else "ovest"
    d_text = f"{round(d)}"
    # Crater diameters are rim to rim; other sizes span an irregular outline.
    if size == "diametro" and kind == "crater":
        size_text = f" di {d_text} chilometri di diametro"
    elif size == "diametro":
        size_text = f" di circa {d_text} chilometri di diametro"
        if kind == "oceanus":
            size_text = "," + size_text
    elif size == "base":
        size_text = f" con una base di circa {d_text} chilometri"
    else:
        size_text = f" lunga circa {d_text} chilometri"
    parts = [f"{name} è {noun}{size_text}, {located} a {number(abs(lat))}° {ns} di latitudine "
             f"e {number(abs(lon))}° {ew} di longitudine selenografiche, "
             f"{position_phrase(lat, lon, feminine)}; {squares_phrase(squares)}."]
    o = origin_sentence(feature)
    if o is None:
        o = (f"Il nome fu approvato dall'Unione Astronomica Internazionale nel "
             f"{feature['approval_year']}.")
    parts.append(o)
    if name in EXTRA_FACTS:
        parts.append(EXTRA_FACTS[name])
    parts.append(visibility_sentence(lon, kind))
    return fold_cp1252(" ".join(parts))
