// Reference selenographic position of the Sun 1990-2040 for the colongitude
// tests (tests/data/colongitude/colongitude_1990_2040.csv). Computed with
// Astronomy Engine (D. Cross, MIT licence; npm package astronomy-engine
// 2.1.19), independently of the program's series: the direction from the
// Moon's centre to the Sun is the library's apparent geocentric Sun (light
// time and aberration) less its geocentric Moon, turned into the IAU body
// frame of the Moon (RotationAxis, WGCCRE 2009); the subsolar point is that
// direction's longitude (east positive) and latitude, the colongitude
// 90 degrees less the longitude.
//
// Usage: node make_colongitude_reference.js PATH/TO/astronomy-engine/astronomy.js > colongitude_1990_2040.csv
//
// Instants are dynamical time (TT), written as a calendar date and time
// (Gregorian) and as a Julian Day, every 5 days 7 hours 13 minutes from
// 1990-01-01 0h so that the time of day and the lunar phase both vary.

'use strict';
const A = require(process.argv[2]);

const J2000 = 2451545.0;
const STEP_SECONDS = ((5 * 24 + 7) * 60 + 13) * 60;
const START_MS = Date.UTC(1990, 0, 1, 0, 0, 0);
const END_MS = Date.UTC(2041, 0, 1, 0, 0, 0);
const J2000_MS = Date.UTC(2000, 0, 1, 12, 0, 0);
const DEG = 180 / Math.PI;

// Selenographic longitude and latitude (degrees) of an EQJ direction from the Moon's centre.
function selenographic(time, u) {
    const axis = A.RotationAxis(A.Body.Moon, time);
    const ra = axis.ra * 15 / DEG, dec = axis.dec / DEG, spin = axis.spin / DEG;
    const rz = (v, a) => [Math.cos(a) * v[0] + Math.sin(a) * v[1], -Math.sin(a) * v[0] + Math.cos(a) * v[1], v[2]];
    const rx = (v, a) => [v[0], Math.cos(a) * v[1] + Math.sin(a) * v[2], -Math.sin(a) * v[1] + Math.cos(a) * v[2]];
    const v = rz(rx(rz(u, Math.PI / 2 + ra), Math.PI / 2 - dec), spin);
    let lon = DEG * Math.atan2(v[1], v[0]);
    if (lon < 0) lon += 360;
    return [lon, DEG * Math.asin(v[2] / Math.hypot(v[0], v[1], v[2]))];
}

function two(n) { return String(n).padStart(2, '0'); }

console.log('tt,jd_tt,sun_longitude_deg,sun_latitude_deg,colongitude_deg');
for (let ms = START_MS; ms < END_MS; ms += STEP_SECONDS * 1000) {
    const tt = (ms - J2000_MS) / 86400000;
    const time = A.AstroTime.FromTerrestrialTime(tt);
    const sun = A.GeoVector(A.Body.Sun, time, true);
    const moon = A.GeoMoon(time);
    const [lon, lat] = selenographic(time, [sun.x - moon.x, sun.y - moon.y, sun.z - moon.z]);
    let c = 90 - lon;
    if (c < 0) c += 360;
    const d = new Date(ms);
    const stamp = `${d.getUTCFullYear()}-${two(d.getUTCMonth() + 1)}-${two(d.getUTCDate())}T` +
        `${two(d.getUTCHours())}:${two(d.getUTCMinutes())}:${two(d.getUTCSeconds())}`;
    console.log([stamp, (J2000 + tt).toFixed(6), lon.toFixed(5), lat.toFixed(5), c.toFixed(5)].join(','));
}
