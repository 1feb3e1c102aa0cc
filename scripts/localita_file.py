"""Writes localita.ita, the place list of the site settings window.

Entries 0 to 21 are the delivered places of data/sources/geo/localita_fixed.csv
(coordinates from GeoNames, CC BY); entries 22 to 40 are left empty for the
user's own places. Each line: "name",longitude,latitude (degrees, east and
north positive), ended by CR LF."""

import csv
from pathlib import Path

ENTRY_COUNT = 41
FIXED_COUNT = 22
NAME_MAX_LENGTH = 25


def read_fixed(source):
    with open(source, newline="", encoding="utf-8") as f:
        rows = sorted(csv.DictReader(f), key=lambda r: int(r["entry"]))
    if [int(r["entry"]) for r in rows] != list(range(FIXED_COUNT)):
        raise ValueError(f"{source}: entries 0 to {FIXED_COUNT - 1} expected")
    places = []
    for r in rows:
        name = r["name"].strip()
        if '"' in name or len(name) > NAME_MAX_LENGTH:
            raise ValueError(f"{source}: unusable name {name!r}")
        lon, lat = float(r["lon"]), float(r["lat"])
        if not (-180 <= lon <= 180 and -90 <= lat <= 90):
            raise ValueError(f"{source}: {name} out of range")
        places.append((name, lon, lat))
    return places


def number(value):
    return "0" if value == 0 else repr(value)


def write(data_dir):
    data_dir = Path(data_dir)
    places = read_fixed(data_dir / "sources" / "geo" / "localita_fixed.csv")
    places += [("", 0.0, 0.0)] * (ENTRY_COUNT - len(places))
    lines = [f'"{name}",{number(lon)},{number(lat)}\r\n' for name, lon, lat in places]
    with open(data_dir / "localita.ita", "w", encoding="utf-8", newline="") as f:
        f.write("".join(lines))
