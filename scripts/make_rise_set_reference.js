// Reference rising, culmination and setting of the Sun and the Moon at Roma
// and Oslo through 2025, and at Sydney and Tromso through 2026, for the rise
// and set tests (tests/data/visibility/rise_set_2025.csv and
// rise_set_2026.csv); with "zones", at sites whose zone day lies far from
// the universal one (rise_set_zones_2026.csv). Computed with Astronomy Engine (D. Cross, MIT licence;
// npm package astronomy-engine 2.1.19: VSOP87 Sun, ELP/MPP02 Moon,
// topocentric places): rise and set of the upper limb with 34' of
// refraction at the horizon, upper culmination (hour angle 0), and the
// Sun's astronomical twilight (centre at -18 degrees, no refraction). The
// delta T given to the library is its own DeltaT_EspenakMeeus, the
// expressions of NASA's Five Millennium Canon; in 2025-2026 they run about
// 6 s above the IERS values the program takes, which moves a rise or set
// by about a second at most.
//
// Usage: node make_rise_set_reference.js PATH/TO/astronomy-engine/astronomy.js > rise_set_2025.csv
//        node make_rise_set_reference.js PATH/TO/astronomy-engine/astronomy.js 2026 > rise_set_2026.csv
//        node make_rise_set_reference.js PATH/TO/astronomy-engine/astronomy.js 2026 reference > reference_altitude_2026.csv
//        node make_rise_set_reference.js PATH/TO/astronomy-engine/astronomy.js 2026 zones > rise_set_zones_2026.csv
//        node make_rise_set_reference.js PATH/TO/astronomy-engine/astronomy.js 2026 zones-reference > reference_altitude_zones_2026.csv
//        node make_rise_set_reference.js PATH/TO/astronomy-engine/astronomy.js 2026 south > rise_set_south_2026.csv
//        node make_rise_set_reference.js PATH/TO/astronomy-engine/astronomy.js 2026 polar > rise_set_polar_2026.csv
//        node make_rise_set_reference.js PATH/TO/astronomy-engine/astronomy.js 2026 pole > rise_set_pole_2026.csv
//        node make_rise_set_reference.js PATH/TO/astronomy-engine/astronomy.js 2026 near-pole > rise_set_near_pole_2026.csv
//
// One row per event in zone time (local = UT + zone), from 1 January 2025
// 0h to 1 January 2026 0h of the zone. With "reference", for the yearly
// search from a reference point seen at apparent altitude 0: the rise and
// set of the Moon's centre at Tromso at the true topocentric altitude
// 0 - R, R of Bennett's formula (Meeus, ch. 15: 34.48'), the search's own.
// With "zones": the Sun and the Moon at Anchorage (zone UT - 9) and at Oslo
// kept at zone UT - 12, whose days run from 9h and 12h UT, and the Sun at
// McMurdo (zone UT + 12), whose last sunsets before the polar day come at
// midnight; with "zones-reference", the Moon's centre at the reference
// point's altitude at Anchorage and Oslo as in "reference"; with "south",
// the Moon at Davis (68.58 S, zone UT + 7), which rises or sets twice on a
// few days of the year; with "polar", the Sun about the polar days and
// nights of Alert (82.5 N, zone UT - 5), Longyearbyen (78.2 N, zone UT + 1),
// Vostok (78.46 S, zone UT + 6) and McMurdo kept at zone UT - 12; with
// "pole", the Moon's rises and sets (no transits) at 89.99 N and 89.99 S,
// longitude 0, zone UT, where its altitude follows its declination alone;
// with "near-pole", the same at 89.9 N, where it rises and sets on either
// side of the meridian.

'use strict';
const A = require(process.argv[2]);

const YEAR = process.argv.length > 3 ? Number(process.argv[3]) : 2025;
const MODE = process.argv[4] || '';
const REFERENCE_POINT = MODE === 'reference' || MODE === 'zones-reference';
const FAR_ZONES = [
    { name: 'Anchorage', lat: 61.2, lon: -149.9, zone: -9 },
    { name: 'Oslo', lat: 59.91, lon: 10.75, zone: -12 },
];
const REFERENCE_APPARENT_ALTITUDE = 0;
const REFERENCE_TRUE_ALTITUDE = REFERENCE_APPARENT_ALTITUDE -
    1 / Math.tan((REFERENCE_APPARENT_ALTITUDE + 7.31 / (REFERENCE_APPARENT_ALTITUDE + 4.4)) * Math.PI / 180) / 60;
const PLACES = MODE === 'zones-reference' ? FAR_ZONES : MODE === 'zones' ? [
    ...FAR_ZONES,
    { name: 'McMurdo', lat: -77.85, lon: 166.67, zone: 12, sunOnly: true },
] : MODE === 'polar' ? [
    { name: 'Alert', lat: 82.5, lon: -62.35, zone: -5, sunOnly: true },
    { name: 'Longyearbyen', lat: 78.2, lon: 15.6, zone: 1, sunOnly: true },
    { name: 'Vostok', lat: -78.46, lon: 106.8, zone: 6, sunOnly: true },
    { name: 'McMurdo', lat: -77.85, lon: 166.67, zone: -12, sunOnly: true },
] : MODE === 'pole' ? [
    { name: 'Polo Nord', lat: 89.99, lon: 0, zone: 0, moonOnly: true, noTransit: true },
    { name: 'Polo Sud', lat: -89.99, lon: 0, zone: 0, moonOnly: true, noTransit: true },
] : MODE === 'near-pole' ? [
    { name: 'Quasi polo', lat: 89.9, lon: 0, zone: 0, moonOnly: true, noTransit: true },
] : MODE === 'south' ? [
    { name: 'Davis', lat: -68.5766, lon: 77.9674, zone: 7, moonOnly: true },
] : REFERENCE_POINT ? [
    { name: 'Tromso', lat: 69.6496, lon: 18.956, zone: 1 },
] : YEAR === 2025 ? [
    { name: 'Roma', lat: 41.9, lon: 12.5, zone: 1 },
    { name: 'Oslo', lat: 59.91, lon: 10.75, zone: 1 },
] : [
    { name: 'Sydney', lat: -33.8688, lon: 151.2093, zone: 10 },
    { name: 'Tromso', lat: 69.6496, lon: 18.956, zone: 1 },
];
const STEP_AFTER_EVENT_DAYS = 0.01;
const SEARCH_LIMIT_DAYS = 40;
const TWILIGHT_ALTITUDE = -18;

A.SetDeltaTFunction(A.DeltaT_EspenakMeeus);

function localParts(time, zone) {
    const ms = time.date.getTime() + zone * 3600e3;
    const d = new Date(ms);
    const date = d.toISOString().slice(0, 10);
    const hours = d.getUTCHours() + d.getUTCMinutes() / 60 + (d.getUTCSeconds() + d.getUTCMilliseconds() / 1000) / 3600;
    return { date, hours };
}

function azimuthAt(body, time, observer) {
    const equ = A.Equator(body, time, observer, true, true);
    return A.Horizon(time, observer, equ.ra, equ.dec).azimuth;
}

const rows = [];
for (const place of PLACES) {
    const observer = new A.Observer(place.lat, place.lon, 0);
    const start = A.MakeTime(new Date(Date.UTC(YEAR, 0, 1) - place.zone * 3600e3));
    const stop = A.MakeTime(new Date(Date.UTC(YEAR + 1, 0, 1) - place.zone * 3600e3));
    const bodies = REFERENCE_POINT ? [['Moon', A.Body.Moon]] :
        place.sunOnly ? [['Sun', A.Body.Sun]] : place.moonOnly ? [['Moon', A.Body.Moon]] :
        [['Sun', A.Body.Sun], ['Moon', A.Body.Moon]];
    for (const [bodyName, body] of bodies) {
        const kinds = REFERENCE_POINT ? [
            ['rise', (t) => A.SearchAltitude(body, observer, +1, t, SEARCH_LIMIT_DAYS, REFERENCE_TRUE_ALTITUDE), true],
            ['set', (t) => A.SearchAltitude(body, observer, -1, t, SEARCH_LIMIT_DAYS, REFERENCE_TRUE_ALTITUDE), true],
        ] : place.noTransit ? [
            ['rise', (t) => A.SearchRiseSet(body, observer, +1, t, SEARCH_LIMIT_DAYS), true],
            ['set', (t) => A.SearchRiseSet(body, observer, -1, t, SEARCH_LIMIT_DAYS), true],
        ] : [
            ['rise', (t) => A.SearchRiseSet(body, observer, +1, t, SEARCH_LIMIT_DAYS), true],
            ['transit', (t) => A.SearchHourAngle(body, observer, 0, t).time, false],
            ['set', (t) => A.SearchRiseSet(body, observer, -1, t, SEARCH_LIMIT_DAYS), true],
        ];
        if (bodyName === 'Sun') {
            kinds.push(['dawn', (t) => A.SearchAltitude(body, observer, +1, t, SEARCH_LIMIT_DAYS, TWILIGHT_ALTITUDE), false]);
            kinds.push(['dusk', (t) => A.SearchAltitude(body, observer, -1, t, SEARCH_LIMIT_DAYS, TWILIGHT_ALTITUDE), false]);
        }
        for (const [kind, search, withAzimuth] of kinds) {
            let t = start;
            for (;;) {
                const found = search(t);
                // No event within the search's limit (the summer without
                // astronomical night at Oslo): look on from its end.
                if (!found) {
                    t = t.AddDays(SEARCH_LIMIT_DAYS);
                    if (t.ut >= stop.ut) break;
                    continue;
                }
                if (found.ut >= stop.ut) break;
                const local = localParts(found, place.zone);
                rows.push([
                    place.name, place.lat, place.lon, place.zone, bodyName, kind, local.date, local.hours.toFixed(5),
                    (found.ut + 2451545.0).toFixed(6), withAzimuth ? azimuthAt(body, found, observer).toFixed(3) : '',
                ].join(','));
                t = found.AddDays(STEP_AFTER_EVENT_DAYS);
            }
        }
    }
}
console.log('place,lat,lon,zone,body,event,local_date,local_hours,jd_ut,azimuth');
for (const r of rows) console.log(r);
