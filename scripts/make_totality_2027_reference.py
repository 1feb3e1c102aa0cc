#!/usr/bin/python3
"""Totality of the solar eclipse of 2027 August 2 at four places of the path,
solved exactly on NASA's published Besselian elements, for the engine's tests
(tests/data/eclipses/totality_2027_nasa_elements.csv).

The elements are those of F. Espenak's page "Besselian Elements for the Total
Solar Eclipse of 2027 Aug 02" (NASA GSFC eclipse web site, SEbeselm2001;
VSOP87/ELP2000-85, k2 = 0.272281; public domain, United States government
work): third-degree polynomials in the hours from t0 = 10:00 TDT. The
observer's hour angle takes the delta T given below (the program's for 2027),
so that the program can be compared at the same delta T; the published
elements' own delta T is 71.7 s.

The second and third contacts are the instants at which the observer's
distance from the shadow axis on the fundamental plane equals the radius of
the umbra there, |l2 - zeta tan f2|, found by halving to 1e-9 hours around
the minimum of that difference. Places: geodetic latitude, longitude (east
positive) and height of the GeoNames entries in data/sources/geo (WGS 84).

    python3 make_totality_2027_reference.py > totality_2027_nasa_elements.csv
"""

import math

T0_JD_TT = 2461619.5 + 10.0 / 24.0
X = (-0.019645, 0.5447105, -0.0000444, -0.0000091)
Y = (0.160063, -0.2111569, -0.0001217, 0.0000037)
D = (17.76247, -0.010181, -0.000004)
L2 = (-0.015464, 0.0000137, -0.0000128)
MU = (328.42249, 15.002093)
TAN_F2 = 0.0045834

DELTA_T_S = 69.14

# WGS 84.
EQUATOR_M = 6378137.0
FLATTENING = 1.0 / 298.257223563

PLACES = (
    ("Cadiz", 36.5267, -6.2891, 22.0),
    ("Tangier", 35.7673, -5.7998, 20.0),
    ("Luxor", 25.6989, 32.6421, 89.0),
    ("Jeddah", 21.4901, 39.1862, 22.0),
)


def poly(c, t):
    return sum(a * t ** i for i, a in enumerate(c))


def geocentric(lat, height):
    e2 = FLATTENING * (2.0 - FLATTENING)
    s = math.sin(math.radians(lat))
    c = 1.0 / math.sqrt(1.0 - e2 * s * s)
    h = height / EQUATOR_M
    return s * ((1.0 - e2) * c + h), (c + h) * math.cos(math.radians(lat))


def outside(lat, lon, height, t):
    """The observer's distance from the umbra's edge, Earth radii (negative inside)."""
    rho_sin, rho_cos = geocentric(lat, height)
    # The Earth turns 1.002738 times 15 degrees an hour of delta T.
    hour_angle = math.radians(poly(MU, t) + lon - 0.00417807 * DELTA_T_S)
    d = math.radians(poly(D, t))
    xi = rho_cos * math.sin(hour_angle)
    eta = rho_sin * math.cos(d) - rho_cos * math.cos(hour_angle) * math.sin(d)
    zeta = rho_sin * math.sin(d) + rho_cos * math.cos(hour_angle) * math.cos(d)
    radius = abs(poly(L2, t) - zeta * TAN_F2)
    return math.hypot(poly(X, t) - xi, poly(Y, t) - eta) - radius


def halve(f, a, b):
    fa = f(a)
    while b - a > 1e-9:
        m = 0.5 * (a + b)
        fm = f(m)
        if (fm > 0.0) == (fa > 0.0):
            a, fa = m, fm
        else:
            b = m
    return 0.5 * (a + b)


def contacts(lat, lon, height):
    f = lambda t: outside(lat, lon, height, t)
    step = 0.001
    hours = [-3.0 + i * step for i in range(6001)]
    deepest = min(hours, key=f)
    assert f(deepest) < 0.0, "outside the path"
    before = deepest
    while f(before) < 0.0:
        before -= step
    after = deepest
    while f(after) < 0.0:
        after += step
    return halve(f, before, deepest), halve(f, deepest, after)


print("place,lat,lon,height_m,delta_t_s,c2_jd_ut,c3_jd_ut,duration_s")
for name, lat, lon, height in PLACES:
    c2, c3 = contacts(lat, lon, height)
    ut = lambda t: T0_JD_TT + t / 24.0 - DELTA_T_S / 86400.0
    print(f"{name},{lat},{lon},{height:.0f},{DELTA_T_S},{ut(c2):.6f},{ut(c3):.6f},{(c3 - c2) * 3600.0:.1f}")
