#!/usr/bin/env python3
"""Writes the program's icons as SVG files into data/sources/icons/; the build
renders them into PNG files beside the program, one for each size shown.

Every icon is drawn on a 32 x 32 grid (the toolbar's size at 1x) so that its
lines fall on whole or half pixels and stay sharp at 1x and 2x.
Run from the repository root: python3 scripts/make_icons.py
"""

import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "sources" / "icons"

MOON = "#dcdcd2"
MOON_EDGE = "#5a5a5a"
CRATER = "#b4b4aa"
DARK = "#2b2f3a"
SUN = "#ffc21a"
SUN_EDGE = "#c77800"
INK = "#26323f"


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            + body.strip() + "\n</svg>\n")


def moon(cx, cy, r, craters=True):
    """A full Moon disc with a few craters."""
    out = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{MOON}" stroke="{MOON_EDGE}" stroke-width="1"/>'
    if craters:
        for dx, dy, cr in ((-0.35, -0.3, 0.22), (0.3, 0.25, 0.18), (0.25, -0.4, 0.12), (-0.2, 0.45, 0.1)):
            out += f'<circle cx="{cx + dx * r:.2f}" cy="{cy + dy * r:.2f}" r="{cr * r:.2f}" fill="{CRATER}"/>'
    return out


def lit_half(cx, cy, r, right=True):
    """The dark half of a disc lit from one side (a quarter Moon)."""
    sweep = 0 if right else 1
    return (f'<path d="M{cx},{cy - r} A{r},{r} 0 0 {sweep} {cx},{cy + r} Z" fill="{DARK}"/>')


def sun_rays(cx, cy, r0, r1, n, width=1.5, colour=SUN_EDGE):
    out = ""
    for i in range(n):
        a = 2 * math.pi * i / n
        out += (f'<line x1="{cx + r0 * math.cos(a):.2f}" y1="{cy + r0 * math.sin(a):.2f}" '
                f'x2="{cx + r1 * math.cos(a):.2f}" y2="{cy + r1 * math.sin(a):.2f}" '
                f'stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>')
    return out


ICONS = {}

# Site settings: a map pin over a folded map.
ICONS["configurazione"] = svg(f"""
<path d="M3,9 L11,6 L21,9 L29,6 L29,26 L21,29 L11,26 L3,29 Z" fill="#e9e2c8" stroke="#7a6f4e" stroke-width="1" stroke-linejoin="round"/>
<path d="M11,6 L11,26 M21,9 L21,29" stroke="#7a6f4e" stroke-width="1"/>
<path d="M5,21 C10,17 14,24 19,19 S26,16 27,14" fill="none" stroke="#4f8fc9" stroke-width="1.5"/>
<path d="M16,24 C16,24 9,15.5 9,11 A7,7 0 0 1 23,11 C23,15.5 16,24 16,24 Z" fill="#d9302c" stroke="#7d1210" stroke-width="1"/>
<circle cx="16" cy="11" r="2.6" fill="#ffffff"/>
""")

# Zoom on the Moon: a magnifier over the Moon.
ICONS["zoom"] = svg(f"""
{moon(13, 13, 11)}
<circle cx="18" cy="18" r="7" fill="#ffffff" fill-opacity="0.35" stroke="{INK}" stroke-width="2.5"/>
<circle cx="18" cy="18" r="2.4" fill="{CRATER}" stroke="#8a8a80" stroke-width="0.8"/>
<line x1="23.5" y1="23.5" x2="29.5" y2="29.5" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
""")

# Lunar drawings: a pencil over a sheet with a drawn crescent.
ICONS["disegni"] = svg(f"""
<rect x="3.5" y="3.5" width="20" height="25" fill="#ffffff" stroke="#6d6d6d" stroke-width="1"/>
<path d="M15,9 A7,7 0 0 0 15,23 A9,9 0 0 1 15,9 Z" fill="none" stroke="#555555" stroke-width="1.2"/>
<path d="M25,6 L29,10 L15,24 L10,25 L11,20 Z" fill="#f2b632" stroke="#7a5200" stroke-width="1" stroke-linejoin="round"/>
<path d="M25,6 L29,10 L27,12 L23,8 Z" fill="#e37a8a" stroke="#7a5200" stroke-width="1" stroke-linejoin="round"/>
<path d="M11,20 L15,24 L10,25 Z" fill="#f5dcb0" stroke="#7a5200" stroke-width="0.8" stroke-linejoin="round"/>
""")

# Various information: an open book.
ICONS["notizie"] = svg(f"""
<path d="M16,8 C12,5 6,5 2.5,6.5 L2.5,26.5 C6,25 12,25 16,28 C20,25 26,25 29.5,26.5 L29.5,6.5 C26,5 20,5 16,8 Z" fill="#ffffff" stroke="#5b3a1a" stroke-width="1.2" stroke-linejoin="round"/>
<path d="M16,8 L16,28" stroke="#5b3a1a" stroke-width="1"/>
<path d="M5.5,11 C8,10 11,10 13.5,11.5 M5.5,15 C8,14 11,14 13.5,15.5 M5.5,19 C8,18 11,18 13.5,19.5 M18.5,11.5 C21,10 24,10 26.5,11 M18.5,15.5 C21,14 24,14 26.5,15 M18.5,19.5 C21,18 24,18 26.5,19" fill="none" stroke="#8a8a8a" stroke-width="1"/>
<path d="M2.5,26.5 L2.5,28.5 C6,27 12,27 16,29.5 C20,27 26,27 29.5,28.5 L29.5,26.5" fill="none" stroke="#a0522d" stroke-width="1.5"/>
""")

# Eclipses: the Sun behind the Moon.
ICONS["eclissi"] = svg(f"""
{sun_rays(16, 16, 11, 15, 16, 1.6)}
<circle cx="16" cy="16" r="10" fill="{SUN}" stroke="{SUN_EDGE}" stroke-width="1"/>
<circle cx="17.5" cy="15" r="9" fill="{DARK}" stroke="#000000" stroke-width="0.8"/>
""")

# Phases: the four phases of the Moon.
ICONS["fasi"] = svg(f"""
<circle cx="9" cy="9" r="6.5" fill="{DARK}" stroke="{MOON_EDGE}" stroke-width="1"/>
<circle cx="23" cy="9" r="6.5" fill="{MOON}" stroke="{MOON_EDGE}" stroke-width="1"/>
{lit_half(23, 9, 6.5, right=True)}
<circle cx="23" cy="23" r="6.5" fill="{MOON}" stroke="{MOON_EDGE}" stroke-width="1"/>
<circle cx="9" cy="23" r="6.5" fill="{MOON}" stroke="{MOON_EDGE}" stroke-width="1"/>
{lit_half(9, 23, 6.5, right=False)}
<circle cx="23" cy="9" r="6.5" fill="none" stroke="{MOON_EDGE}" stroke-width="1"/>
<circle cx="9" cy="23" r="6.5" fill="none" stroke="{MOON_EDGE}" stroke-width="1"/>
""")

# Instant ephemerides: a table of numbers.
digits = ""
for row, y in enumerate((13, 18, 23, 28)):
    for x, w in ((5, 7), (15, 5), (23, 5)):
        digits += f'<rect x="{x}" y="{y - 2}" width="{w - (row % 2)}" height="2" fill="{INK}"/>'
ICONS["effemeridi"] = svg(f"""
<rect x="2.5" y="3.5" width="27" height="26" fill="#ffffff" stroke="{INK}" stroke-width="1"/>
<rect x="3" y="4" width="26" height="5" fill="#8fb8de"/>
<path d="M2.5,9.5 L29.5,9.5 M13.5,3.5 L13.5,29.5 M21.5,3.5 L21.5,29.5" stroke="{INK}" stroke-width="1"/>
<text x="8" y="8.2" font-family="sans-serif" font-size="5" font-weight="bold" text-anchor="middle" fill="{INK}">α</text>
<text x="17.5" y="8.2" font-family="sans-serif" font-size="5" font-weight="bold" text-anchor="middle" fill="{INK}">δ</text>
<text x="25.5" y="8.2" font-family="sans-serif" font-size="5" font-weight="bold" text-anchor="middle" fill="{INK}">r</text>
{digits}
""")

# Libration: the Moon rocking to and fro, between two turning arrows.
ICONS["librazione"] = svg(f"""
{moon(16, 16, 9)}
<path d="M5.5,9 A12,12 0 0 0 5.5,23" fill="none" stroke="#2f6db5" stroke-width="2" stroke-linecap="round"/>
<path d="M2.5,20.5 L5.5,23.5 L8.5,21" fill="none" stroke="#2f6db5" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M26.5,23 A12,12 0 0 0 26.5,9" fill="none" stroke="#2f6db5" stroke-width="2" stroke-linecap="round"/>
<path d="M29.5,11.5 L26.5,8.5 L23.5,11" fill="none" stroke="#2f6db5" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
""")

# Terminator: a Moon half lit, with its terminator.
ICONS["terminatore"] = svg(f"""
{moon(16, 16, 13)}
<path d="M16,3 A13,13 0 0 0 16,29 A5,13 0 0 1 16,3 Z" fill="{DARK}"/>
<path d="M16,3 A5,13 0 0 0 16,29" fill="none" stroke="#ff9f1a" stroke-width="1.2"/>
<circle cx="16" cy="16" r="13" fill="none" stroke="{MOON_EDGE}" stroke-width="1"/>
""")

# Visibility: the Sun and the Moon over the horizon.
ICONS["visibilita"] = svg(f"""
<rect x="0" y="0" width="32" height="22" fill="#bfe0f7"/>
{sun_rays(9, 22, 8, 11, 9, 1.4)}
<path d="M2,22 A7,7 0 0 1 16,22 Z" fill="{SUN}" stroke="{SUN_EDGE}" stroke-width="1"/>
<path d="M25,4 A6,6 0 0 0 25,16 A7,7 0 0 1 25,4 Z" fill="{MOON}" stroke="{MOON_EDGE}" stroke-width="1"/>
<rect x="0" y="22" width="32" height="10" fill="#6f9a45"/>
<line x1="0" y1="22" x2="32" y2="22" stroke="#3d5a22" stroke-width="1.5"/>
""")

# Colongitude: the Moon with a meridian line and the Sun's direction.
ICONS["colongitudine"] = svg(f"""
{moon(15, 17, 12)}
<path d="M15,5 A5,12 0 0 1 15,29" fill="none" stroke="#c0392b" stroke-width="1.6"/>
<path d="M15,5 L15,29" stroke="#c0392b" stroke-width="0.8" stroke-dasharray="2,1.5"/>
<circle cx="27.5" cy="5" r="3.2" fill="{SUN}" stroke="{SUN_EDGE}" stroke-width="1"/>
""")

# Online help: a question mark.
ICONS["help"] = svg(f"""
<circle cx="16" cy="16" r="14" fill="#2e8b57" stroke="#1b5436" stroke-width="1"/>
<path d="M10.5,12 L10.5,11 A5.5,5 0 1 1 19.2,15.1 C17,16.5 16,17.5 16,19.5 L16,20.5" fill="none" stroke="#ffffff" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="16" cy="25.3" r="2.2" fill="#ffffff"/>
""")

# About the program (its documentation): an information sign.
ICONS["informazioni"] = svg(f"""
<circle cx="16" cy="16" r="14" fill="#1f5fbf" stroke="#0f316a" stroke-width="1"/>
<circle cx="16" cy="8.5" r="2.3" fill="#ffffff"/>
<path d="M12.5,13 L18,13 L18,23 L20,23 L20,25.5 L12,25.5 L12,23 L14,23 L14,15.5 L12.5,15.5 Z" fill="#ffffff"/>
""")

# The program: a crescent Moon and a star on the night sky.
ICONS["orvo"] = svg(f"""
<rect x="1" y="1" width="30" height="30" rx="6" fill="#152447" stroke="#0a1228" stroke-width="1"/>
<path d="M19,4 A12,12 0 1 0 28,22 A10,10 0 1 1 19,4 Z" fill="#f3e9b5" stroke="#b9a95a" stroke-width="0.8"/>
<path d="M24,6 L25,9 L28,10 L25,11 L24,14 L23,11 L20,10 L23,9 Z" fill="#ffffff"/>
""")

# The calendar tools: a calendar page.
cells = "".join(f'<rect x="{5 + 5 * c}" y="{13 + 4.5 * r}" width="3" height="2.5" fill="{INK}"/>'
                for r in range(3) for c in range(5))
ICONS["calendario"] = svg(f"""
<rect x="2.5" y="4.5" width="27" height="25" rx="2" fill="#ffffff" stroke="{INK}" stroke-width="1"/>
<path d="M2.5,6.5 A2,2 0 0 1 4.5,4.5 L27.5,4.5 A2,2 0 0 1 29.5,6.5 L29.5,11 L2.5,11 Z" fill="#d9302c"/>
<rect x="8" y="2" width="2" height="5" rx="1" fill="{INK}"/>
<rect x="22" y="2" width="2" height="5" rx="1" fill="{INK}"/>
{cells}
<rect x="19.5" y="21.5" width="5" height="4.5" fill="none" stroke="#d9302c" stroke-width="1"/>
""")

# Coordinate conversion: a star on the sky with its altitude over the horizon.
ICONS["coordinate"] = svg(f"""
<path d="M2,26 A14,14 0 0 1 30,26 Z" fill="#dbe9f6" stroke="#2f6db5" stroke-width="1"/>
<line x1="1" y1="26.5" x2="31" y2="26.5" stroke="{INK}" stroke-width="2"/>
<line x1="16" y1="26" x2="24.5" y2="13" stroke="#c0392b" stroke-width="1.5"/>
<path d="M22,26 A6,6 0 0 0 19.5,21" fill="none" stroke="#c0392b" stroke-width="1.2"/>
<path d="M25,8.5 L26.2,11.8 L29.5,12 L27,14.2 L27.8,17.5 L25,15.7 L22.2,17.5 L23,14.2 L20.5,12 L23.8,11.8 Z" fill="{SUN}" stroke="{SUN_EDGE}" stroke-width="0.8" stroke-linejoin="round"/>
""")

# Nodes: the Moon's orbit crossing the ecliptic, the node marked.
ICONS["nodi"] = svg(f"""
<ellipse cx="16" cy="16" rx="14" ry="5" fill="none" stroke="{SUN_EDGE}" stroke-width="1.5"/>
<ellipse cx="16" cy="16" rx="14" ry="5" fill="none" stroke="#2f6db5" stroke-width="1.5" transform="rotate(-25 16 16)"/>
<circle cx="3.3" cy="16" r="2.8" fill="#c0392b"/>
<circle cx="28.7" cy="16" r="2.8" fill="#ffffff" stroke="#c0392b" stroke-width="1.2"/>
<circle cx="16" cy="16" r="3" fill="#4f8fc9" stroke="#1d4f80" stroke-width="0.8"/>
""")

# Declination extremes: the Moon's declination through a month, its peaks marked.
wave = " ".join(f"{x:.1f},{16 - 10 * math.sin(2 * math.pi * (x - 3) / 26):.2f}" for x in [3 + i * 0.5 for i in range(53)])
ICONS["declinazione"] = svg(f"""
<line x1="2" y1="16" x2="30" y2="16" stroke="#9a9a9a" stroke-width="1"/>
<polyline points="{wave}" fill="none" stroke="#2f6db5" stroke-width="1.8" stroke-linejoin="round"/>
<circle cx="9.5" cy="6" r="2.8" fill="{MOON}" stroke="{MOON_EDGE}" stroke-width="1"/>
<circle cx="22.5" cy="26" r="2.8" fill="{MOON}" stroke="{MOON_EDGE}" stroke-width="1"/>
<path d="M2,6 L6,6 M26,26 L30,26" stroke="#c0392b" stroke-width="1.5"/>
""")

# Printing a list: a printer with a sheet coming out.
ICONS["stampa"] = svg(f"""
<rect x="9" y="3" width="14" height="9" fill="#ffffff" stroke="{INK}" stroke-width="1"/>
<rect x="3.5" y="11.5" width="25" height="11" rx="2" fill="#8d96a3" stroke="{INK}" stroke-width="1"/>
<circle cx="24.5" cy="15" r="1.2" fill="#4caf50"/>
<rect x="8.5" y="18.5" width="15" height="10" fill="#ffffff" stroke="{INK}" stroke-width="1"/>
<path d="M11,22 L21,22 M11,25 L19,25" stroke="{INK}" stroke-width="1"/>
""")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, text in ICONS.items():
        (OUT / f"{name}.svg").write_text(text, encoding="utf-8")
    print(f"{len(ICONS)} icons in {OUT}")


if __name__ == "__main__":
    main()
