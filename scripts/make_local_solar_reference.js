// Reference local circumstances of the solar eclipses 2000-2100 at Rome,
// Milan and New York, for the engine's tests (tests/data/eclipses/
// local_solar_2000_2100.csv). Computed with Astronomy Engine (D. Cross, MIT
// licence; npm package astronomy-engine 2.1.19: VSOP87 Sun, full ELP/MPP02
// Moon series, topocentric shadow geometry) with the delta T written in each
// row, so that a program using the same delta T can be compared instant by
// instant.
//
// Usage: node make_local_solar_reference.js PATH/TO/astronomy-engine/astronomy.js > local_solar_2000_2100.csv
//
// or, for one place and one year with a delta T of its own (seconds):
//   node make_local_solar_reference.js PATH/TO/astronomy.js NAME LAT LON YEAR DELTA_T
//
// Each new moon of 2000-2100 whose shadow reaches the place is listed, the
// eclipses that happen wholly at night included (column visible). The
// library's local-eclipse internals are exported for the purpose.

'use strict';
const fs = require('fs');
const Module = require('module');

const path = process.argv[2];
const source = fs.readFileSync(path, 'utf8') +
    '\nexports.LocalEclipse = LocalEclipse; exports.PeakLocalMoonShadow = PeakLocalMoonShadow;' +
    '\nexports.MoonEclipticLatitudeDegrees = MoonEclipticLatitudeDegrees;\n';
const mod = new Module(path);
mod.filename = path;
mod._compile(source, path);
const A = mod.exports;

const onePlace = process.argv.length > 3;
const PLACES = onePlace ? [{ name: process.argv[3], lat: Number(process.argv[4]), lon: Number(process.argv[5]) }] : [
    { name: 'Roma', lat: 41.9, lon: 12.5 },
    { name: 'Milano', lat: 45.464, lon: 9.19 },
    { name: 'New York', lat: 40.71, lon: -74.01 },
];
const FIRST_YEAR = onePlace ? Number(process.argv[6]) : 2000;
const LAST_YEAR = onePlace ? FIRST_YEAR : 2100;
const SUN_RADIUS_KM = 695700.0;
const { MOON_RADIUS_KM, KM_PER_AU, deltaTOfYear, jd } = require('./eclipse_reference_common.js');

function geometricAltitude(time, observer) {
    const equ = A.Equator(A.Body.Sun, time, observer, true, true);
    return A.Horizon(time, observer, equ.ra, equ.dec).altitude;
}

// Magnitude (fraction of the Sun's diameter covered) and the ratio of the
// apparent diameters of Moon and Sun, topocentric, at time.
function magnitudeAt(time, observer) {
    const sun = A.Equator(A.Body.Sun, time, observer, true, true);
    const moon = A.Equator(A.Body.Moon, time, observer, true, true);
    const rs = Math.asin(SUN_RADIUS_KM / (sun.dist * KM_PER_AU));
    const rm = Math.asin(MOON_RADIUS_KM / (moon.dist * KM_PER_AU));
    const d2r = Math.PI / 180;
    const a1 = sun.ra * 15 * d2r, d1 = sun.dec * d2r, a2 = moon.ra * 15 * d2r, d2 = moon.dec * d2r;
    const c = Math.sin(d1) * Math.sin(d2) + Math.cos(d1) * Math.cos(d2) * Math.cos(a1 - a2);
    const sep = Math.acos(Math.min(1, Math.max(-1, c)));
    return { magnitude: (rs + rm - sep) / (2 * rs), ratio: rm / rs };
}

function alt(x) { return x.toFixed(2); }

const rows = [];
for (const place of PLACES) {
    const observer = new A.Observer(place.lat, place.lon, 0);
    let t = A.MakeTime(new Date(Date.UTC(FIRST_YEAR, 0, 1)));
    const stop = A.MakeTime(new Date(Date.UTC(LAST_YEAR + 1, 0, 1)));
    for (let guard = 0; guard < 2000; ++guard) {
        A.SetDeltaTFunction(A.DeltaT_EspenakMeeus);
        const first = A.SearchMoonPhase(0.0, t, 40.0);
        if (!first || first.ut >= stop.ut) break;
        t = first.AddDays(10.0);
        // The same new moon again with the delta T of its year.
        const year = first.date.getUTCFullYear();
        const dt = onePlace ? Number(process.argv[7]) : deltaTOfYear(year);
        A.SetDeltaTFunction(() => dt);
        const newmoon = A.SearchMoonPhase(0.0, first.AddDays(-1.0), 3.0);
        if (Math.abs(A.MoonEclipticLatitudeDegrees(newmoon)) >= 1.8) continue;
        const shadow = A.PeakLocalMoonShadow(newmoon, observer);
        if (!(shadow.r < shadow.p)) continue;
        const e = A.LocalEclipse(shadow, observer);
        const m = magnitudeAt(e.peak.time, observer);
        const visible = e.partial_begin.altitude > 0.0 || e.partial_end.altitude > 0.0;
        const central = e.total_begin !== undefined;
        rows.push([
            place.name, place.lat, place.lon, e.peak.time.date.toISOString().slice(0, 10), dt,
            e.kind, visible ? 1 : 0,
            jd(e.partial_begin.time), alt(geometricAltitude(e.partial_begin.time, observer)),
            central ? jd(e.total_begin.time) : '',
            jd(e.peak.time), alt(geometricAltitude(e.peak.time, observer)),
            central ? jd(e.total_end.time) : '',
            jd(e.partial_end.time), alt(geometricAltitude(e.partial_end.time, observer)),
            m.magnitude.toFixed(4), m.ratio.toFixed(4),
        ].join(','));
    }
}
console.log('place,lat,lon,date,delta_t_s,kind,visible,p1_jd_ut,p1_alt,c2_jd_ut,max_jd_ut,max_alt,c3_jd_ut,' +
            'p4_jd_ut,p4_alt,magnitude,diameter_ratio');
for (const r of rows) console.log(r);
