"""Writes parametri/nazioni.dat, the ocean and nation names of the world map.

Sources: data/sources/geo/nations.csv (Natural Earth admin-0 label points,
public domain; Italian names from i18n-iso-countries, MIT) and
data/sources/geo/oceans_seas.csv (our own list). Each record is 40 bytes:
the name shown on zoom levels (16 bytes), the name shown on the world map
(16 bytes), both Windows-1252 padded with blanks, then the anchor's longitude
and latitude as little-endian singles (degrees, east and north positive).
On the world map only the oceans and the largest nations are named, so that
the labels do not cover one another; every nation is named on the zoom
levels. Oceans come first, then the nations by decreasing area."""

import csv
import struct
from pathlib import Path

NAME_BYTES = 16
# Nations at least this large (km2) are named on the world map.
WORLD_MAP_AREA_KM2 = 1_500_000
# Besides the oceans, the waters large enough to be named on the world map.
WORLD_MAP_SEAS = {"Mar Mediterraneo", "Mar Nero", "Mar Caspio", "Mar Rosso", "Mar Arabico", "Golfo Bengala",
                  "Mare dei Caraibi", "Golfo Messico", "Baia di Hudson", "Mar Cinese Mer."}


def field(name, source):
    data = name.encode("cp1252")
    if len(data) > NAME_BYTES:
        raise ValueError(f"{source}: name {name!r} longer than {NAME_BYTES} bytes")
    return data.ljust(NAME_BYTES, b" ")


def anchor(row, source):
    lon, lat = float(row["label_lon"]), float(row["label_lat"])
    if not (-180 <= lon <= 180 and -90 <= lat <= 90):
        raise ValueError(f"{source}: {row['name_it_16']} out of range")
    return lon, lat


def records(geo):
    out = []
    oceans = geo / "oceans_seas.csv"
    with open(oceans, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            name = row["name_it_16"].strip()
            world = name if name.startswith("Oc.") or name in WORLD_MAP_SEAS else ""
            out.append((field(name, oceans), field(world, oceans), *anchor(row, oceans)))
    nations = geo / "nations.csv"
    with open(nations, newline="", encoding="utf-8") as f:
        rows = sorted(csv.DictReader(f), key=lambda r: -float(r["area_km2"]))
    for row in rows:
        name = row["name_it_16"].strip()
        world = name if float(row["area_km2"]) >= WORLD_MAP_AREA_KM2 else ""
        out.append((field(name, nations), field(world, nations), *anchor(row, nations)))
    return out


def write(data_dir):
    data_dir = Path(data_dir)
    body = b"".join(zoom + world + struct.pack("<ff", lon, lat)
                    for zoom, world, lon, lat in records(data_dir / "sources" / "geo"))
    (data_dir / "parametri" / "nazioni.dat").write_bytes(body)


if __name__ == "__main__":
    write(Path(__file__).resolve().parent.parent / "data")
