// What the eclipse reference scripts share: constants, the delta T they give
// Astronomy Engine, and the Julian day of one of its times.

'use strict';

const MOON_RADIUS_KM = 1737.4;
const KM_PER_AU = 1.4959787069098932e+8;
const JD_J2000 = 2451545.0;

// The delta T of a year, seconds: 102.3 + 123.5 T + 32.5 T^2, T centuries from 2000.
function deltaTOfYear(year) {
    const T = (year - 2000) / 100;
    return Math.round((102.3 + 123.5 * T + 32.5 * T * T) * 10) / 10;
}

// The Julian day (UT) of a time of the library, six decimals.
function jd(time) { return (time.ut + JD_J2000).toFixed(6); }

module.exports = { MOON_RADIUS_KM, KM_PER_AU, JD_J2000, deltaTOfYear, jd };
