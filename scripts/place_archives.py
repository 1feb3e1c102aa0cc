"""Writes the four place archives parametri/Italia.dat, Europa.dat, Usa.dat and
Altre.dat from data/sources/geo/places_*.csv (GeoNames, CC BY).

Each archive is a sequence of 64-byte records with no header, in
Windows-1252: locality (22), region or nation (20), |longitude| followed by
"E" or "W" (9), |latitude| followed by "N" or "S" (8), height in metres (5),
every field left-aligned and padded with blanks. Numbers are plain decimals
with a point and no leading zero before it (0.5 is ".5")."""

import csv
from pathlib import Path

RECORD_BYTES = 64
LOCALITY, REGION, LONGITUDE, LATITUDE, HEIGHT = 22, 20, 9, 8, 5
MAX_RECORDS = 32767
ARCHIVES = [
    ("places_italia.csv", "Italia.dat"),
    ("places_europa.csv", "Europa.dat"),
    ("places_usa.csv", "Usa.dat"),
    ("places_altre.csv", "Altre.dat"),
]


def number_text(value, width):
    """|value| as a plain decimal of at most width characters (decimals dropped
    with rounding until it fits), no leading zero before the point."""
    value = abs(value)
    for decimals in range(6, -1, -1):
        text = f"{value:.{decimals}f}"
        if "." in text:
            text = text.rstrip("0").rstrip(".")
        if text.startswith("0."):
            text = text[1:]
        if text in ("", "-0"):
            text = "0"
        if len(text) <= width:
            return text
    raise ValueError(f"{value} does not fit {width} characters")


def field(text, width, source, name):
    if len(text) > width:
        raise ValueError(f"{source}: {name!r} longer than {width} characters")
    return text.ljust(width)


def record(row, source):
    lon, lat, height = float(row["lon"]), float(row["lat"]), float(row["height_m"])
    if not (-180 <= lon <= 180 and -90 <= lat <= 90 and 0 <= height <= 12000):
        raise ValueError(f"{source}: {row['locality']} out of range")
    text = (field(row["locality"].upper(), LOCALITY, source, row["locality"])
            + field(row["region"].upper(), REGION, source, row["region"])
            + field(number_text(lon, LONGITUDE - 1) + ("W" if lon < 0 else "E"), LONGITUDE, source, "lon")
            + field(number_text(lat, LATITUDE - 1) + ("S" if lat < 0 else "N"), LATITUDE, source, "lat")
            + field(number_text(height, HEIGHT), HEIGHT, source, "height"))
    data = text.encode("cp1252")
    assert len(data) == RECORD_BYTES
    return data


def write(data_dir):
    data_dir = Path(data_dir)
    for source_name, archive in ARCHIVES:
        source = data_dir / "sources" / "geo" / source_name
        with open(source, newline="", encoding="utf-8") as f:
            rows = list(csv.DictReader(f))
        if not rows or len(rows) > MAX_RECORDS:
            raise ValueError(f"{source}: {len(rows)} places")
        (data_dir / "parametri" / archive).write_bytes(b"".join(record(r, source_name) for r in rows))


if __name__ == "__main__":
    write(Path(__file__).resolve().parent.parent / "data")
