"""Readers of the source tables in data/sources/meeus, shared by every script
that writes a data file from them, so that the tables file and the eclipse
parameter files come from one set of numbers."""

import csv
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "data" / "sources"
MEEUS = SOURCES / "meeus"


def rows(name):
    """The rows of a source CSV as dictionaries of strings."""
    with open(MEEUS / name, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def delta_t_table():
    """[(year, delta T in seconds)] 1620..1992 every second year (Table 9.A)."""
    return [(int(r["year"]), float(r["delta_t_s"])) for r in rows("deltat_1620_1992.csv")]


def moon_longitude_distance():
    """Table 45.A rows in printed order: dict D, M, Mp, F, sum_l, sum_r (ints)."""
    return [{k: int(v) for k, v in r.items()} for r in rows("table45A_moon_longitude_distance.csv")]


def moon_latitude():
    """Table 45.B rows in printed order: dict D, M, Mp, F, sum_b (ints)."""
    return [{k: int(v) for k, v in r.items()} for r in rows("table45B_moon_latitude.csv")]


def nutation():
    """Table 21.A rows in printed order: D, M, Mp, F, Omega (ints), dpsi, dpsi_T,
    deps, deps_T (floats, 0.0001 arc seconds and per Julian century)."""
    out = []
    for r in rows("table21A_nutation.csv"):
        out.append({
            "D": int(r["D"]), "M": int(r["M"]), "Mp": int(r["Mp"]), "F": int(r["F"]),
            "Omega": int(r["Omega"]),
            "dpsi": float(r["dpsi"]), "dpsi_T": float(r["dpsi_T"]),
            "deps": float(r["deps"]), "deps_T": float(r["deps_T"]),
        })
    return out


def vsop87_earth():
    """{series name: [(A, B, C)]} for L0..L5, B0, B1, R0..R4 in printed order."""
    series = {}
    for r in rows("vsop87_earth_abridged.csv"):
        series.setdefault(r["series"], []).append((float(r["A"]), float(r["B"]), float(r["C"])))
    return series


def polynomials():
    """{name: (c0, c1, c2, c3, c4)} of the mean arguments, degrees, T in Julian
    centuries of TD from J2000.0."""
    return {r["name"]: tuple(float(r[f"c{i}"]) for i in range(5)) for r in rows("polynomials_1st_edition.csv")}
