// Reference libration of the Moon 1990-2040 for the libration tests
// (tests/data/libration/libration_1990_2040.csv). Computed with Astronomy
// Engine (D. Cross, MIT licence; npm package astronomy-engine 2.1.19): its
// Libration() gives the total libration (optical plus physical) from its own
// lunar theory; the position angle of the Moon's axis is taken from the
// IAU rotation model of the Moon (RotationAxis, WGCCRE 2009) and the Moon's
// geocentric place, both referred to the true equator and equinox of date.
//
// Usage: node make_libration_reference.js PATH/TO/astronomy-engine/astronomy.js > libration_1990_2040.csv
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

function ofDate(vector, time) {
    const v = A.RotateVector(A.Rotation_EQJ_EQD(time), vector);
    return A.EquatorFromVector(v);
}

// Position angle of the axis, degrees, from the north point of the disc eastwards.
function axisPositionAngle(time) {
    const moon = ofDate(A.GeoMoon(time), time);
    const pole = ofDate(A.RotationAxis(A.Body.Moon, time).north, time);
    const a = moon.ra * 15 / DEG, d = moon.dec / DEG;
    const ap = pole.ra * 15 / DEG, dp = pole.dec / DEG;
    return DEG * Math.atan2(Math.cos(dp) * Math.sin(ap - a),
                            Math.sin(dp) * Math.cos(d) - Math.cos(dp) * Math.sin(d) * Math.cos(ap - a));
}

function two(n) { return String(n).padStart(2, '0'); }

console.log('tt,jd_tt,libration_longitude_deg,libration_latitude_deg,axis_position_angle_deg');
for (let ms = START_MS; ms < END_MS; ms += STEP_SECONDS * 1000) {
    const tt = (ms - J2000_MS) / 86400000;
    const time = A.AstroTime.FromTerrestrialTime(tt);
    const lib = A.Libration(time);
    const c = new Date(ms);
    const stamp = `${c.getUTCFullYear()}-${two(c.getUTCMonth() + 1)}-${two(c.getUTCDate())}T` +
        `${two(c.getUTCHours())}:${two(c.getUTCMinutes())}:${two(c.getUTCSeconds())}`;
    console.log([stamp, (J2000 + tt).toFixed(6), lib.elon.toFixed(5), lib.elat.toFixed(5),
                 axisPositionAngle(time).toFixed(5)].join(','));
}
