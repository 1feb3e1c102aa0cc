// Reference libration of the Moon 1990-2040 for the libration tests
// (tests/data/libration/libration_1990_2040.csv). Computed with Astronomy
// Engine (D. Cross, MIT licence; npm package astronomy-engine 2.1.19): its
// Libration() gives the total libration (optical plus physical) from its own
// lunar theory; the position angle of the Moon's axis is taken from the
// IAU rotation model of the Moon (RotationAxis, WGCCRE 2009) and the Moon's
// geocentric place, both referred to the true equator and equinox of date.
// The topocentric corrections of the libration at Rome (41.9 N, 12.5 E, sea
// level) are the selenographic place of the observer less that of the
// Earth's centre, both in the IAU body frame of the Moon.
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

const ROME = new A.Observer(41.9, 12.5, 0);

// Selenographic longitude and latitude (degrees, east and north positive) of
// the point under a place given by its EQJ vector from the Earth's centre (AU).
function subPoint(time, place) {
    const moon = A.GeoMoon(time);
    const u = [place[0] - moon.x, place[1] - moon.y, place[2] - moon.z];
    const axis = A.RotationAxis(A.Body.Moon, time);
    const ra = axis.ra * 15 / DEG, dec = axis.dec / DEG, spin = axis.spin / DEG;
    const rz = (v, a) => [Math.cos(a) * v[0] + Math.sin(a) * v[1], -Math.sin(a) * v[0] + Math.cos(a) * v[1], v[2]];
    const rx = (v, a) => [v[0], Math.cos(a) * v[1] + Math.sin(a) * v[2], -Math.sin(a) * v[1] + Math.cos(a) * v[2]];
    const v = rz(rx(rz(u, Math.PI / 2 + ra), Math.PI / 2 - dec), spin);
    return [DEG * Math.atan2(v[1], v[0]), DEG * Math.asin(v[2] / Math.hypot(v[0], v[1], v[2]))];
}

function topocentricCorrection(time) {
    const geo = subPoint(time, [0, 0, 0]);
    const o = A.ObserverVector(time, ROME, false);
    const topo = subPoint(time, [o.x, o.y, o.z]);
    let dl = topo[0] - geo[0];
    if (dl > 180) dl -= 360;
    if (dl < -180) dl += 360;
    return [dl, topo[1] - geo[1]];
}

function two(n) { return String(n).padStart(2, '0'); }

console.log('tt,jd_tt,libration_longitude_deg,libration_latitude_deg,axis_position_angle_deg,' +
            'rome_delta_longitude_deg,rome_delta_latitude_deg');
for (let ms = START_MS; ms < END_MS; ms += STEP_SECONDS * 1000) {
    const tt = (ms - J2000_MS) / 86400000;
    const time = A.AstroTime.FromTerrestrialTime(tt);
    const lib = A.Libration(time);
    const c = new Date(ms);
    const stamp = `${c.getUTCFullYear()}-${two(c.getUTCMonth() + 1)}-${two(c.getUTCDate())}T` +
        `${two(c.getUTCHours())}:${two(c.getUTCMinutes())}:${two(c.getUTCSeconds())}`;
    const topo = topocentricCorrection(time);
    console.log([stamp, (J2000 + tt).toFixed(6), lib.elon.toFixed(5), lib.elat.toFixed(5),
                 axisPositionAngle(time).toFixed(5), topo[0].toFixed(5), topo[1].toFixed(5)].join(','));
}
