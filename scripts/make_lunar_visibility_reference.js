// Reference visibility of the lunar eclipses 2000-2100 at Rome, for the tests
// of the visible-eclipse search (tests/data/eclipses/
// lunar_visibility_roma_2000_2100.csv). Computed with Astronomy Engine
// (D. Cross, MIT licence; npm package astronomy-engine 2.1.19: VSOP87 Sun,
// full ELP/MPP02 Moon series, the Earth's shadow enlarged as the Danjon
// rule gives it) with the delta T of the year written in each row.
//
// Usage: node make_lunar_visibility_reference.js PATH/TO/astronomy-engine/astronomy.js > lunar_visibility_roma_2000_2100.csv
//
// Every lunar eclipse of 2000-2100 is listed, penumbral ones included. An
// eclipse with an umbral phase counts as visible when the refracted Moon's
// whole disc is above the horizon at the beginning or at the end of the
// partial phase, or, for a total eclipse, when the Moon's centre is above
// the horizon at the beginning or end of totality or at greatest eclipse.
// margin_deg is the distance, degrees, of the highest of those altitudes
// from its threshold: a small margin marks a case decided by the horizon.

'use strict';
const A = require(process.argv[2]);

const PLACE = { name: 'Roma', lat: 41.9, lon: 12.5 };
const { MOON_RADIUS_KM, KM_PER_AU, deltaTOfYear, jd } = require('./eclipse_reference_common.js');

// The refracted altitude of the Moon's centre and its topocentric
// semidiameter, degrees.
function moonAt(time, observer) {
    const equ = A.Equator(A.Body.Moon, time, observer, true, true);
    const hor = A.Horizon(time, observer, equ.ra, equ.dec, 'normal');
    const sd = Math.asin(MOON_RADIUS_KM / (equ.dist * KM_PER_AU)) * 180 / Math.PI;
    return { alt: hor.altitude, sd: sd };
}

function f2(x) { return x.toFixed(2); }

const observer = new A.Observer(PLACE.lat, PLACE.lon, 0);
const rows = [];
A.SetDeltaTFunction(A.DeltaT_EspenakMeeus);
let e = A.SearchLunarEclipse(A.MakeTime(new Date(Date.UTC(2000, 0, 1))));
while (e.peak.date.getUTCFullYear() <= 2100) {
    const year = e.peak.date.getUTCFullYear();
    const dt = deltaTOfYear(year);
    A.SetDeltaTFunction(() => dt);
    // The same eclipse again with the delta T of its year.
    const x = A.SearchLunarEclipse(e.peak.AddDays(-2));
    const row = [x.peak.date.toISOString().slice(0, 10), dt, x.kind, jd(x.peak), f2(x.obscuration)];
    if (x.kind === 'penumbral') {
        row.push('', '', '', '', '', '', '', '', '');
    } else {
        const u1 = x.peak.AddDays(-x.sd_partial / 1440), u4 = x.peak.AddDays(x.sd_partial / 1440);
        const m1 = moonAt(u1, observer), m4 = moonAt(u4, observer), mx = moonAt(x.peak, observer);
        const tests = [m1.alt - m1.sd, m4.alt - m4.sd];
        let alts = [f2(m1.alt), f2(m1.sd), f2(m4.alt), f2(m4.sd), f2(mx.alt), '', ''];
        if (x.kind === 'total') {
            const u2 = x.peak.AddDays(-x.sd_total / 1440), u3 = x.peak.AddDays(x.sd_total / 1440);
            const m2 = moonAt(u2, observer), m3 = moonAt(u3, observer);
            tests.push(m2.alt, m3.alt, mx.alt);
            alts[5] = f2(m2.alt);
            alts[6] = f2(m3.alt);
        }
        const visible = tests.some((t) => t > 0);
        const margin = Math.abs(Math.max(...tests));
        row.push(visible ? 1 : 0, f2(margin), ...alts);
    }
    rows.push(row.join(','));
    A.SetDeltaTFunction(A.DeltaT_EspenakMeeus);
    e = A.NextLunarEclipse(x.peak);
}
console.log('date,delta_t_s,kind,peak_jd_ut,obscuration,visible,margin_deg,u1_alt,u1_sd,u4_alt,u4_sd,max_alt,u2_alt,u3_alt');
for (const r of rows) console.log(r);
