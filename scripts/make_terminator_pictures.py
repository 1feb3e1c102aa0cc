#!/usr/bin/python3
"""Makes the 49 pictures of the terminator window from the albedo mosaic in
data/sources/moon.

Writes data/ORVO_4_0_1/terminatore/: "lunacentro.jpg", the near side at zero
libration with celestial north up and east to the left, and for n = 1..24
"lunaNNpiu.jpg" (the disc turned clockwise on the screen by n degrees) and
"lunaNNmeno.jpg" (turned counter-clockwise), so that the picture for a
rotation r shows the Moon's north pole at position angle -r. Each picture is
a square of SIDE pixels with the disc touching its four sides: the window
shows it at its own size, between its left edge and the input frame.

Needs Debian's python3-pil and python3-numpy (the build does not: it only
copies the committed output). Run from anywhere:
/usr/bin/python3 scripts/make_terminator_pictures.py
"""

import math
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))

import atlas_geometry as G  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "data" / "sources" / "moon"
FOLDER = ROOT / "data" / "ORVO_4_0_1" / "terminatore"

# Side of every picture, pixels. The window places the picture 240 twips
# from its top-left corner and its input frame 5880 twips from its left
# edge, 490 pixels at either scale factor; its height is 477 pixels. At 435
# the picture ends at 455 pixels, inside both.
SIDE = 435
TURNS = 24
QUALITY = 88


def picture(albedo, clockwise_deg):
    """The disc turned clockwise on the screen by clockwise_deg degrees."""
    half = SIDE / 2
    c, s = math.cos(math.radians(clockwise_deg)), math.sin(math.radians(clockwise_deg))

    def to_disc(px, py):
        # Screen position (y up), then turned back to the unturned disc.
        x, y = (px - half) / half, (half - py) / half
        return x * c - y * s, x * s + y * c
    return Image.fromarray(G.render_disc(albedo, to_disc, SIDE, SIDE, supersample=3), "L")


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for old in FOLDER.glob("*.jpg"):
        old.unlink()
    albedo = G.Albedo(Image.open(SOURCES / "albedo_clementine_2700x1350.jpg"))
    picture(albedo, 0).save(FOLDER / "lunacentro.jpg", quality=QUALITY)
    for n in range(1, TURNS + 1):
        picture(albedo, n).save(FOLDER / f"luna{n:02d}piu.jpg", quality=QUALITY)
        picture(albedo, -n).save(FOLDER / f"luna{n:02d}meno.jpg", quality=QUALITY)
    print("terminatore", len(list(FOLDER.glob("*.jpg"))))


if __name__ == "__main__":
    main()
