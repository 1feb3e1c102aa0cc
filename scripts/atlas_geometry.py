"""Geometry of the Moon atlas pictures, shared by every picture and hot-spot
file so that they agree to the pixel.

The near side is drawn in orthographic projection at zero libration,
selenographic north up and east (Mare Crisium) to the right. Positions on the
whole-Moon picture of the zoom window are in twelfths of a pixel of the
window's surface ("window units"); the grid of 5 x 5 zoom squares uses the
window's column bounds 1350, 2450, 3550, 4650 and row bounds 1050, 2150,
3250, 4350, so the three middle columns and rows are 1100 units wide and the
disc is centred on the middle square.
"""

import math

import numpy as np

# Whole-Moon picture, window units.
DISC_CENTRE_X = 3000.0
DISC_CENTRE_Y = 2700.0
DISC_RADIUS = 2700.0
COLUMN_BOUNDS = (1350, 2450, 3550, 4650, 6000)
ROW_BOUNDS = (1050, 2150, 3250, 4350)
SQUARE_SIDE = 1100.0
# The whole-Moon picture in pixels: the disc touches its top edge.
WHOLE_MOON_WIDTH_PX = 500
WHOLE_MOON_HEIGHT_PX = 456

# Zoom square picture: 490 x 500 pixels; the square's 1100 units fill its
# width and its height less 5 pixels above and below.
SQUARE_WIDTH_PX = 490
SQUARE_HEIGHT_PX = 500
SQUARE_SCALE = SQUARE_WIDTH_PX * 12 / SQUARE_SIDE      # square units per window unit
SQUARE_TOP_MARGIN = (SQUARE_HEIGHT_PX - SQUARE_WIDTH_PX) / 2 * 12

MOON_RADIUS_KM = 1737.4


def disc_xy(lat, lon):
    """Unit-disc position (x right, y up) and depth z (> 0 on the near side)
    of a selenographic latitude and longitude in degrees, east positive."""
    la, lo = math.radians(lat), math.radians(lon)
    return math.cos(la) * math.sin(lo), math.sin(la), math.cos(la) * math.cos(lo)


def window_of_disc(x, y):
    """Window units of a unit-disc position."""
    return DISC_CENTRE_X + DISC_RADIUS * x, DISC_CENTRE_Y - DISC_RADIUS * y


def square_of_window(wx, wy):
    """The zoom square 1..25 that a click at window units (wx, wy) chooses."""
    col = next((i + 1 for i, b in enumerate(COLUMN_BOUNDS) if wx < b), 5)
    row = next((i + 1 for i, b in enumerate(ROW_BOUNDS) if wy < b), 5)
    return 5 * (row - 1) + col


def square_origin(square):
    """Window units of the top-left corner of a square's 1100-unit cell."""
    row, col = (square - 1) // 5 + 1, (square - 1) % 5 + 1
    return COLUMN_BOUNDS[0] + (col - 2) * SQUARE_SIDE, ROW_BOUNDS[0] + (row - 2) * SQUARE_SIDE


def square_of_window_units(square, wx, wy):
    """Twelfths of a pixel of a square's picture for window units (wx, wy)."""
    ox, oy = square_origin(square)
    return (wx - ox) * SQUARE_SCALE, (wy - oy) * SQUARE_SCALE + SQUARE_TOP_MARGIN


def destination(lat, lon, bearing_deg, distance_rad):
    """Point at an angular distance along a bearing (degrees from north
    through east) from (lat, lon), all in degrees but the distance."""
    la, lo, b = math.radians(lat), math.radians(lon), math.radians(bearing_deg)
    la2 = math.asin(math.sin(la) * math.cos(distance_rad) +
                    math.cos(la) * math.sin(distance_rad) * math.cos(b))
    lo2 = lo + math.atan2(math.sin(b) * math.sin(distance_rad) * math.cos(la),
                          math.cos(distance_rad) - math.sin(la) * math.sin(la2))
    return math.degrees(la2), math.degrees(lo2)


def rim_runs(lat, lon, diameter_km, count=36, closed=False):
    """The visible runs of unit-disc points of a circle of the given
    diameter, count points round it (and the first again when closed)."""
    rho = diameter_km / 2 / MOON_RADIUS_KM
    runs, run = [], []
    for k in range(count + 1 if closed else count):
        la, lo = destination(lat, lon, 360.0 * k / count, rho)
        x, y, z = disc_xy(la, lo)
        if z > 0:
            run.append((x, y))
        elif run:
            runs.append(run)
            run = []
    if run:
        runs.append(run)
    return runs


def rim_points(lat, lon, diameter_km, count=36):
    """Visible unit-disc points of a circle of the given diameter."""
    return [p for run in rim_runs(lat, lon, diameter_km, count) for p in run]


def extent_points(min_lat, max_lat, min_lon, max_lon, steps=24):
    """Visible unit-disc points on and inside a latitude-longitude box."""
    pts = []
    for i in range(steps + 1):
        la = min_lat + (max_lat - min_lat) * i / steps
        for j in range(steps + 1):
            lo = min_lon + (max_lon - min_lon) * j / steps
            x, y, z = disc_xy(la, lo)
            if z > 0:
                pts.append((x, y))
    return pts


def render_disc(sampler, to_disc, width, height, supersample=2):
    """Grey picture (uint8 array) whose pixel centres map to unit-disc
    positions through to_disc(px, py) -> (x, y) arrays; sampler(lat, lon)
    gives the albedo. Black outside the disc, the rim softened."""
    n = supersample
    acc = np.zeros((height, width), np.float64)
    for sy in range(n):
        for sx in range(n):
            py, px = np.mgrid[0:height, 0:width].astype(np.float64)
            px += (sx + 0.5) / n
            py += (sy + 0.5) / n
            x, y = to_disc(px, py)
            r2 = x * x + y * y
            z = np.sqrt(np.clip(1 - r2, 0, 1))
            lat = np.degrees(np.arcsin(np.clip(y, -1, 1)))
            lon = np.degrees(np.arctan2(x, z))
            acc += np.where(r2 <= 1.0, sampler(lat, lon), 0.0)
    return np.clip(acc / (n * n), 0, 255).astype(np.uint8)


class Albedo:
    """Bilinear sampler of the equirectangular albedo map (longitude -180 at
    the left edge, latitude +90 at the top)."""

    def __init__(self, image):
        self.a = np.asarray(image.convert("L")).astype(np.float64)
        self.h, self.w = self.a.shape

    def __call__(self, lat, lon):
        x = (lon + 180.0) / 360.0 * self.w - 0.5
        y = (90.0 - lat) / 180.0 * self.h - 0.5
        x0 = np.floor(x).astype(int)
        y0 = np.floor(y).astype(int)
        fx, fy = x - x0, y - y0
        x0m, x1m = x0 % self.w, (x0 + 1) % self.w
        y0c, y1c = np.clip(y0, 0, self.h - 1), np.clip(y0 + 1, 0, self.h - 1)
        a = self.a
        return (a[y0c, x0m] * (1 - fx) * (1 - fy) + a[y0c, x1m] * fx * (1 - fy) +
                a[y1c, x0m] * (1 - fx) * fy + a[y1c, x1m] * fx * fy)
