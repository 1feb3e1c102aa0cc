"""Writes the eclipse engine's parameter files in data/parametri from the
Meeus tables (through meeus_sources, the same numbers as terminat.dat) and the
coastline file World.dat from data/sources/geo/coastline_world.csv.

All files are little-endian binary: i16 for counts, multipliers and the delta T
table, f64 for coefficients, f32 for the coastline pairs."""

import csv
import math
import struct
from pathlib import Path

import meeus_sources as meeus

# Order of the Earth's series in Noterminisole.par and Terra.par: L, B, R,
# each for the powers 0..5 of tau (Meeus, Astronomical Algorithms, App. II).
EARTH_COORDINATES = ("L", "B", "R")
EARTH_POWERS = range(6)
EARTH_TERMS_MAX = 195
# The VSOP87 amplitudes of the source are in units of 1e-8 rad (L, B) or AU (R).
VSOP_AMPLITUDE_UNIT = 1e-8

MOON_TERMS = 60
DELTA_T_VALUES = 187
NUTATION_RECORDS = 62

# Greatest multiples the engine's multiple-angle tables hold.
MOON_MULTIPLIER_LIMITS = {"D": 4, "M": 2, "Mp": 4, "F": 3}
NUTATION_MULTIPLIER_LIMITS = {"Mp": 3, "M": 2, "F": 4, "D": 4, "Omega": 2}

COASTLINE_PAIRS = 11021
POLYLINE_BREAK_LATITUDE = 99.0


def _i16(values):
    for v in values:
        if v != int(v) or not -32768 <= int(v) <= 32767:
            raise ValueError(f"value {v} does not fit a 16-bit integer")
    return struct.pack(f"<{len(values)}h", *(int(v) for v in values))


def _f64(values):
    for v in values:
        if not math.isfinite(v):
            raise ValueError(f"value {v} is not finite")
    return struct.pack(f"<{len(values)}d", *values)


def _check_multipliers(rows, limits, table):
    for i, r in enumerate(rows, 1):
        for k, limit in limits.items():
            if abs(r[k]) > limit:
                raise ValueError(f"{table} row {i}: multiplier {k} = {r[k]} beyond {limit}")


def earth_files():
    series = meeus.vsop87_earth()
    counts = []
    terms = []
    for coordinate in EARTH_COORDINATES:
        for power in EARTH_POWERS:
            run = series.get(f"{coordinate}{power}", [])
            counts.append(len(run))
            for a, b, c in run:
                terms += [a * VSOP_AMPLITUDE_UNIT, b, c]
    if sum(counts) > EARTH_TERMS_MAX:
        raise ValueError("too many Earth terms")
    return _i16(counts), _f64(terms)


def moon_files():
    lon_dist = meeus.moon_longitude_distance()
    lat = meeus.moon_latitude()
    if len(lon_dist) != MOON_TERMS or len(lat) != MOON_TERMS:
        raise ValueError("the Moon tables must have 60 terms each")
    _check_multipliers(lon_dist, MOON_MULTIPLIER_LIMITS, "Table 45.A")
    _check_multipliers(lat, MOON_MULTIPLIER_LIMITS, "Table 45.B")
    args = ("D", "M", "Mp", "F")
    lon_dist_mlt = _i16([r[k] for r in lon_dist for k in args])
    lat_mlt = _i16([r[k] for r in lat for k in args])
    mean_longitude = list(meeus.polynomials()["Lp_moon_mean_longitude"])
    lon_dist_coe = _f64(mean_longitude + [float(v) for r in lon_dist for v in (r["sum_l"], r["sum_r"])])
    lat_coe = _f64([float(r["sum_b"]) for r in lat])
    return lon_dist_mlt, lat_mlt, lon_dist_coe, lat_coe


def nutation_file():
    polys = meeus.polynomials()
    coefficients = []
    for name in ("Omega", "M", "Mp", "F", "D"):
        coefficients += list(polys[f"{name}_nutation"][:4])
    rows = meeus.nutation()
    # The first row, the term in Omega alone, is built into the engine.
    main, rest = rows[0], rows[1:]
    if (main["D"], main["M"], main["Mp"], main["F"], main["Omega"]) != (0, 0, 0, 0, 1):
        raise ValueError("Table 21.A must begin with the term in Omega")
    if len(rest) != NUTATION_RECORDS:
        raise ValueError("Table 21.A must have 62 terms after the main one")
    _check_multipliers(rest, NUTATION_MULTIPLIER_LIMITS, "Table 21.A")
    records = []
    for r in rest:
        # Rates from 0.0001" to 0.00001" per Julian century.
        records += [r["Mp"], r["M"], r["F"], r["D"], r["Omega"],
                    r["dpsi"], round(10 * r["dpsi_T"], 6), r["deps"], round(10 * r["deps_T"], 6)]
    return _f64(coefficients) + _i16(records)


def delta_t_file():
    table = meeus.delta_t_table()
    years = [y for y, _ in table]
    if len(table) != DELTA_T_VALUES or years != list(range(1620, 1993, 2)):
        raise ValueError("the delta T table must run 1620, 1622 ... 1992")
    # Tenths of a second.
    return _i16([round(10 * v, 6) for _, v in table])


def coastline_file():
    path = meeus.SOURCES / "geo" / "coastline_world.csv"
    polylines = []
    with open(path, newline="", encoding="utf-8") as f:
        for r in csv.DictReader(f):
            if not polylines or polylines[-1][0] != r["polyline"]:
                polylines.append((r["polyline"], []))
            polylines[-1][1].append((float(r["lat"]), float(r["lon"])))
    values = []
    for i, (_, points) in enumerate(polylines):
        # The file's start opens the first polyline; a latitude of 99 each later one.
        if i > 0:
            values += [POLYLINE_BREAK_LATITUDE, 0.0]
        for lat, lon in points:
            if not (-90 <= lat <= 90 and -180 <= lon <= 180):
                raise ValueError(f"coastline point {lat}, {lon} out of range")
            values += [lat, lon]
    if len(values) != 2 * COASTLINE_PAIRS:
        raise ValueError(f"World.dat needs {COASTLINE_PAIRS} pairs, the source gives {len(values) // 2}")
    return struct.pack(f"<{len(values)}f", *values)


def write(data_dir):
    folder = Path(data_dir) / "parametri"
    folder.mkdir(parents=True, exist_ok=True)
    counts, terms = earth_files()
    lon_dist_mlt, lat_mlt, lon_dist_coe, lat_coe = moon_files()
    files = {
        "Noterminisole.par": counts,
        "Terra.par": terms,
        "Longdistluna.mlt": lon_dist_mlt,
        "Latitluna.mlt": lat_mlt,
        "Longdistluna.coe": lon_dist_coe,
        "Latitluna.coe": lat_coe,
        "Nutazion.par": nutation_file(),
        "Deltat.par": delta_t_file(),
        "World.dat": coastline_file(),
    }
    for name, content in files.items():
        (folder / name).write_bytes(content)
