"""Writes terminat.dat, the ephemeris tables of the Moon calculators: sixteen
sections, each a label on a line of its own followed by its numbers, a row of
a table per line, items separated by commas, "." for the decimal point.

Sections: delta T 1620-1992 in tenths of a second (Meeus, Table 9.A); the Moon's
periodic terms (Tables 45.A and 45.B); the nutation terms (Table 21.A without
its term in Omega alone, argument columns D, M', F, M, Omega); the abridged
VSOP87 Earth series L0..L5, B0, B1, R0..R4 (A, B, C per term)."""

from pathlib import Path

import meeus_sources

FILE_NAME = "terminat.dat"

# Label and the series it holds, in file order, after the first three sections.
EARTH_SECTIONS = [
    ("EARTHL0:", "L0"), ("EARTHL1:", "L1"), ("EARTHL2:", "L2"), ("EARTHL3:", "L3"),
    ("EARTHL4:", "L4"), ("EARTHL5:", "L5"), ("EARTHB0:", "B0"), ("EARTHB1:", "B1"),
    ("EARTHR0:", "R0"), ("EARTHR1:", "R1"), ("EARTHR2:", "R2"), ("EARTHR3:", "R3"),
    ("EARTHR4:", "R4"),
]

# Numbers per section, checked before writing.
COUNTS = {
    "DeltaTTableLabel:": 187, "MoonPosLabel2:": 660, "TAVOLA21.A:": 558,
    "EARTHL0:": 192, "EARTHL1:": 103, "EARTHL2:": 60, "EARTHL3:": 21, "EARTHL4:": 9,
    "EARTHL5:": 3, "EARTHB0:": 15, "EARTHB1:": 6, "EARTHR0:": 120, "EARTHR1:": 30,
    "EARTHR2:": 18, "EARTHR3:": 6, "EARTHR4:": 3,
}

# The number after the 34 terms of L1 that keeps the file in step; nothing reads it.
EARTH_L1_FILLER = 0


def number_text(value):
    """A number as the list reader takes it: whole numbers without a point."""
    if isinstance(value, int):
        return str(value)
    if float(value).is_integer() and abs(value) < 1e15:
        return str(int(value))
    return repr(float(value))


def sections():
    """[(label, [rows of numbers])] in file order."""
    out = []
    out.append(("DeltaTTableLabel:", [[round(10 * dt)] for _, dt in meeus_sources.delta_t_table()]))

    moon = [[r["D"], r["M"], r["Mp"], r["F"], r["sum_l"], r["sum_r"]] for r in meeus_sources.moon_longitude_distance()]
    moon += [[r["D"], r["M"], r["Mp"], r["F"], r["sum_b"]] for r in meeus_sources.moon_latitude()]
    out.append(("MoonPosLabel2:", moon))

    nutation = meeus_sources.nutation()
    first = nutation[0]
    if (first["D"], first["M"], first["Mp"], first["F"], first["Omega"]) != (0, 0, 0, 0, 1):
        raise ValueError("Table 21.A does not start with its term in Omega alone")
    out.append(("TAVOLA21.A:", [[r["D"], r["Mp"], r["F"], r["M"], r["Omega"],
                                 r["dpsi"], r["dpsi_T"], r["deps"], r["deps_T"]] for r in nutation[1:]]))

    earth = meeus_sources.vsop87_earth()
    for label, name in EARTH_SECTIONS:
        rows = [list(term) for term in earth[name]]
        if name == "L1":
            rows.append([EARTH_L1_FILLER])
        out.append((label, rows))
    return out


def text():
    lines = []
    for label, rows in sections():
        count = sum(len(r) for r in rows)
        if count != COUNTS[label]:
            raise ValueError(f"{label} has {count} numbers, {COUNTS[label]} expected")
        lines.append(label)
        lines.extend(",".join(number_text(v) for v in row) for row in rows)
    return "".join(line + "\r\n" for line in lines)


def write(data_dir):
    path = Path(data_dir) / FILE_NAME
    path.write_bytes(text().encode("ascii"))
