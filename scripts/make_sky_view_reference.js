// Reference places of the Sun and the Moon in the sky of Bucharest during the
// total solar eclipse of 1999 August 11, for the sky view's tests
// (tests/data/eclipses/sky_bucharest_1999.csv). Computed with Astronomy
// Engine (D. Cross, MIT licence; npm package astronomy-engine 2.1.19: VSOP87
// Sun, full ELP/MPP02 Moon series): topocentric apparent places of date and
// their azimuth (from the north through the east) and geometric altitude, no
// refraction, for an observer at height 0, with the delta T written in each
// row.
//
// Usage: node make_sky_view_reference.js PATH/TO/astronomy-engine/astronomy.js > sky_bucharest_1999.csv

'use strict';
const A = require(process.argv[2]);

const PLACE = { name: 'Bucuresti', lat: 44.4333, lon: 26.1 };
const DELTA_T_S = 64.0;
const JD_J2000 = 2451545.0;
// Universal times of the rows, hours of 1999-08-11: before the eclipse, the
// partial phase, the greatest eclipse (11h04m09s TD, 11h03m05s UT), the
// greatest eclipse at Bucharest, after it.
const HOURS = [9.5, 10.5, 11.0, 11.0 + 3 / 60 + 5 / 3600, 11.0 + 7 / 60, 11.25, 12.5];

A.SetDeltaTFunction(() => DELTA_T_S / 86400.0);
const observer = new A.Observer(PLACE.lat, PLACE.lon, 0);
console.log('place,lat,lon,delta_t_s,jd_ut,sun_az,sun_alt,moon_az,moon_alt');
for (const h of HOURS) {
    const time = A.MakeTime(new Date(Date.UTC(1999, 7, 11) + h * 3600e3));
    const row = [PLACE.name, PLACE.lat, PLACE.lon, DELTA_T_S, (time.ut + JD_J2000).toFixed(6)];
    for (const body of [A.Body.Sun, A.Body.Moon]) {
        const equ = A.Equator(body, time, observer, true, true);
        const hor = A.Horizon(time, observer, equ.ra, equ.dec);
        row.push(hor.azimuth.toFixed(4), hor.altitude.toFixed(4));
    }
    console.log(row.join(','));
}
