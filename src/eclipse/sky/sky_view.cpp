/*
 * Computes and draws the sky around the Sun, or around the centre of the Earth's shadow, as seen
 * from the site at one instant. ComputeSkyView turns the session into a frame in degrees and
 * stores intermediate results back in the session; SkyViewTextsOf and DrawSkyPicture work from
 * that frame, so it must be computed first. A plain redraw reuses the stored positions of the
 * bodies, while everything that depends on the site, the zone or the switches is worked out again.
 * In a solar frame the Sun fields mean the Sun, in a lunar one the shadow centre.
 */
#include "eclipse/sky/sky_view.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/map/map_canvas.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "ephemeris/units.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

namespace {

constexpr double kFullFieldDegrees = 9.0;
// Smallest denominator of the projection of the Moon on the field's plane;
// below it the Moon is a quarter of the sky or more away and is not drawn.
constexpr double kProjectionFloor = 1e-9;
// The sky darkens near totality while the Sun is above this altitude.
constexpr double kDarkeningFloorDegrees = -2.47;

constexpr Rgb kGround{176, 176, 14};
constexpr int kBlack = 0;
constexpr int kLightGrey = 7;
constexpr int kWhite = 15;


constexpr std::array<Rgb, 8> kSkyOfBand = {{
    {119, 173, 214}, {131, 173, 197}, {163, 173, 209}, {173, 157, 249},
    {173, 133, 250}, {26, 151, 218}, {0, 113, 173}, {0, 36, 106},
}};
constexpr Rgb kNightSky{0, 36, 106};
constexpr std::array<Rgb, 8> kSunOfBand = {{
    {255, 255, 255}, {237, 240, 195}, {237, 212, 195}, {255, 255, 255},
    {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255},
}};

// Darker skies near totality: the upper bound of the uncovered width of each
// step and the colour of bands 1..5 in it (band 5 has none in the last step).
constexpr std::array<double, 6> kDarkeningBounds = {0.010, 0.013, 0.015, 0.017, 0.019, 0.021};
// No real channel is negative, so this marks an empty cell of the table, which DarkenedSkyColour
// replaces by the band's ordinary colour.
constexpr Rgb kNoColour{-1, -1, -1};
constexpr std::array<std::array<Rgb, 5>, 6> kDarkenedSky = {{
    {{{17, 53, 125}, {19, 53, 119}, {25, 53, 119}, {23, 56, 129}, {23, 64, 129}}},
    {{{34, 73, 140}, {38, 73, 132}, {48, 73, 134}, {48, 73, 149}, {48, 78, 149}}},
    {{{51, 93, 155}, {57, 93, 145}, {71, 93, 149}, {73, 90, 169}, {73, 92, 169}}},
    {{{68, 113, 170}, {76, 113, 158}, {94, 113, 164}, {98, 106, 189}, {98, 106, 189}}},
    {{{85, 133, 185}, {93, 133, 171}, {117, 133, 179}, {123, 123, 209}, {123, 120, 209}}},
    {{{102, 153, 200}, {112, 153, 184}, {140, 153, 194}, {148, 140, 229}, kNoColour}},
}};

double degrees(double radians) { return radians / kDegToRad; }

std::string Trimmed(const std::string& text, bool left)
{
    const auto last = text.find_last_not_of(' ');
    if (last == std::string::npos) return "";
    // A non-blank character is known to exist here, so the search from the left cannot fail.
    const auto first = left ? text.find_first_not_of(' ') : 0;
    return text.substr(first, last - first + 1);
}

// The sign is taken from the unrounded value and the number is printed without it, so -0.001 shows
// as "-00.00".
std::string SignOf(double x) { return x >= 0.0 ? "+" : "-"; }

}  // namespace

MapColour SkyPaletteColour(int index)
{
    // Tested before the cast to an unsigned type, which would turn a negative index into a huge
    // one. A bad index draws black.
    if (index < 0 || index >= static_cast<int>(kMapPalette.size())) return kMapPalette[kBlack];
    return kMapPalette[static_cast<std::size_t>(index)];
}

double SkyFieldWidth(int zoom)
{
    switch (zoom) {
    case 2: return kFullFieldDegrees / 2;
    case 4: return kFullFieldDegrees / 4;
    case 8: return kFullFieldDegrees / 8;
    // Any zoom other than 2, 4 or 8 shows the full field.
    default: return kFullFieldDegrees;
    }
}

int SkyBand(double v, double sunRadius, double dip)
{
    const auto fv = static_cast<float>(v);
    const auto fr = static_cast<float>(sunRadius);
    const auto fd = static_cast<float>(dip);
    // The tests run downwards and the first match wins, so their order matters. With a radius of
    // 0.27 and a dip of -0.03, the whole disc clears the horizon from 0.24 up (band 2) and part of
    // it does from -0.30 up (band 3); an altitude of -1 falls to band 4.
    if (fv > 5.0f) return 1;
    if (fv >= fr + fd) return 2;
    if (fv >= fd - fr) return 3;
    if (fv >= -2.0f) return 4;
    if (fv >= -5.0f) return 5;
    if (fv >= -10.0f) return 6;
    if (fv >= -18.0f) return 7;
    return 8;
}

// Bands count from 1 and the table from 0; a band outside 1..8 takes the nearest end.
Rgb SkyColourOfBand(int band) { return kSkyOfBand[static_cast<std::size_t>(std::clamp(band, 1, 8) - 1)]; }
Rgb SunColourOfBand(int band) { return kSunOfBand[static_cast<std::size_t>(std::clamp(band, 1, 8) - 1)]; }

Rgb DarkenedSkyColour(int band, double z)
{
    const Rgb own = SkyColourOfBand(band);
    if (band < 1 || band > 5) return own;
    for (std::size_t step = 0; step < kDarkeningBounds.size(); ++step) {
        // The first bound above z picks the row: 0.014 passes 0.010 and 0.013 and stops at 0.015,
        // the third row. From 0.021 on, the band keeps its own colour.
        if (z < kDarkeningBounds[step]) {
            const Rgb c = kDarkenedSky[step][static_cast<std::size_t>(band - 1)];
            return c == kNoColour ? own : c;
        }
    }
    return own;
}

SkyViewFrame ComputeSkyView(EclipseState& s, const SkyViewSwitches& switches)
{
    SkyViewFrame f;
    f.Solar = s.Kind == EclipseKind::Solar;

    // 1. The instant, unless a plain redraw keeps the positions.
    const bool recompute = !(s.SkyRedrawOnly && !s.SkyRecomputeInstant);
    // Skipped when SkyRedrawOnly is set and SkyRecomputeInstant is not. SkyBodies, SkyUtHours and
    // StepT0 then keep their last values, so an earlier drawing must have passed through here.
    if (recompute) {
        s.SkyRecomputeInstant = false;
        // With Busy set, a step or motion pass has already stored the date, and taking it again
        // from the old EventJd would undo the move.
        if (!s.Busy) {
            // The UT date: the 0h of the TT date moved by the whole days of the split.
            s.JdAt0h = JdAtZeroHours(s.EventJd) + s.EventDayOffset;
            StoreEventDate(s, s.JdAt0h);
        }
        s.HistoricalYear = static_cast<float>(s.EventYear < 1 ? s.EventYear - 1 : s.EventYear);
        s.EraText = s.HistoricalYear < 0 ? "AC" : "  ";
        s.SkyUtHours = s.UtHour + s.UtMinute / kMinutesPerHour;
        // Rebuilt from the stored date and the displayed UT, so the positions belong to the time
        // shown, which is rounded to 0.01 minute. A new hour, minute or DeltaT takes effect here.
        s.EventJd = s.JdAt0h + (s.SkyUtHours / kHoursPerDay + s.DeltaT);
        // Keep the day offset true to the instant now shown, so that a later
        // full redraw finds the same UT date (also after a step or a pass
        // that set the date itself).
        StoreEventDayOffset(s, std::round(s.JdAt0h - JdAtZeroHours(s.EventJd)));
        // Two time arguments are needed: sidereal time starts from 0h UT of the date, while the
        // ephemeris takes the full instant with delta T.
        s.StepT0 = (s.JdAt0h - kJ2000) / kDaysPerJulianCentury;
        const double T = (s.EventJd - kJ2000) / kDaysPerJulianCentury;
        s.SkyJd = s.EventJd;
        s.SkyBodies = ComputeSunMoonEphemeris(MakeEclipseContext(s), T, EphemerisDetail::WithParallaxes);
    }
    // Outside the block above, because the zone or summer time can change while the instant stays.
    s.LocalHour = s.UtHour + s.TimeZone + (switches.SummerTime ? 1 : 0);
    s.LocalDayMark = s.LocalHour > 23 ? "s" : (s.LocalHour < 0 ? "p" : " ");
    const double local = ReduceHours(static_cast<float>(s.LocalHour + s.UtMinute / kMinutesPerHour));
    s.LocalHourMod24 = static_cast<int>(std::floor(local));
    // Rounding to 0.01 minute removes the noise left by splitting the hours: LocalHour 25 with 30
    // minutes reduces to 1.5, which gives 1h and 30.00m.
    f.LocalMinutes = std::floor((local - s.LocalHourMod24) * kMinutesPerHour * 100.0 + 0.5) / 100.0;
    const SunMoonAtInstant& b = s.SkyBodies;

    // 2. Local apparent sidereal time.
    s.SiderealAngle = ReduceAngle2Pi(s.SkyUtHours * kSiderealPerSolar * kDegreesPerHour * kDegToRad +
                                     ComputeGreenwichSiderealTime(s.StepT0) +
                                     b.NutationLongitude * b.CosTrueObliquity + s.SiteLongitude * kDegToRad);
    RadiansToHourMinSec(s.SiderealAngle, f.SiderealHours, f.SiderealMinutes, f.SiderealSeconds);

    // 3. The site's geocentric terms and the dip of its horizon (every
    // drawing: a site step redraws without recomputing the instant).
    const ObserverGeocentric o = ComputeObserverGeocentric(s.HistoricalYear, EarthEllipsoidOfYear(s.HistoricalYear),
                                                           s.SiteLatitudeRad, s.SiteHeight);
    s.SiteRhoSinPhi = o.RhoSinPhi;
    s.SiteRhoCosPhi = o.RhoCosPhi;
    s.HorizonDip = o.HorizonDip;

    // 4. Topocentric Sun or shadow centre, first-order parallax.
    const double H = ReduceAngle2Pi(s.SiderealAngle - b.SunRa);
    // West of the meridian sin(H) is positive, so a positive parallax lowers the right ascension
    // and moves the body towards the horizon. The parallax angle stands in for its sine, which is
    // close enough for so small an angle.
    s.TopoSunRa = ReduceAngle2Pi(b.SunRa - Ratio(b.SunParallaxRad * o.RhoCosPhi * std::sin(H), std::cos(b.SunDec)));
    s.TopoSunDec = b.SunDec - (o.RhoSinPhi * std::cos(b.SunDec) - o.RhoCosPhi * std::cos(H) * std::sin(b.SunDec)) *
                                  b.SunParallaxRad;

    // 5. Topocentric Moon.
    const TopocentricPlace moon = ApplyTopocentricMoonCorrection(b.MoonSinParallax, s.SiderealAngle, o.RhoCosPhi,
                                                                 o.RhoSinPhi, b.MoonRa, b.MoonDec,
                                                                 b.MoonSemidiameterArcsec);
    s.TopoMoonRa = moon.Ra;
    s.TopoMoonDec = moon.Dec;
    s.TopoMoonSemidiameter = moon.Semidiameter;

    // 6. Horizontal coordinates, azimuths from the north.
    double az = 0.0;
    double h = 0.0;
    EquatorialToHorizontal(s.TopoSunRa, s.TopoSunDec, s.SiderealAngle, s.SiteLatitudeRad, az, h);
    // The added half turn changes an azimuth counted from the south into one from the north: 0
    // becomes 180.
    double azS = degrees(ReduceAngle2Pi(az + kPi));
    double hS = degrees(h);
    // This call overwrites az and h, so the first body's values must already be in azS and hS.
    // Afterwards h holds the Moon's altitude in radians, which the refraction step needs.
    EquatorialToHorizontal(s.TopoMoonRa, s.TopoMoonDec, s.SiderealAngle, s.SiteLatitudeRad, az, h);
    const double azM = degrees(ReduceAngle2Pi(az + kPi));
    double hM = degrees(h);
    // Stored before refraction is added, so the session keeps the true altitude while the frame's
    // MoonAltitude may be the raised one.
    s.SkyMoonAltitude = hM;

    // 7. Refraction of the Moon's altitude raises both bodies alike.
    if (switches.Refraction) {
        // Using one value for both bodies keeps their difference in altitude, and so the shape of
        // the eclipse, unchanged by the switch.
        const double r = degrees(ComputeRefraction(h, s.AirPressure, s.AirTemperature));
        hM += r;
        hS += r;
    }

    // 8. Radii.
    f.MoonRadius = s.SkyMoonSemidiameter = s.TopoMoonSemidiameter / kArcsecPerDegree;
    f.SunRadius = s.SkySunSemidiameter = b.SunSemidiameterArcsec / kArcsecPerDegree;

    // 9. The Moon on the plane tangent to the sky at the Sun (or shadow centre).
    const double dA = (360.0 - azS + azM) * kDegToRad;
    const double sM = std::sin(hM * kDegToRad);
    const double cM = std::cos(hM * kDegToRad);
    const double sS = std::sin(hS * kDegToRad);
    const double cS = std::cos(hS * kDegToRad);
    // c is the cosine of the angular distance between the two bodies: 1 when they coincide, 0.5 at
    // 60 degrees and 0 at 90, where the projection would divide by zero.
    const double c = sM * sS + cM * cS * std::cos(dA);
    f.MoonInField = c > kProjectionFloor;
    double moonX = 0.0;
    double moonY = 0.0;
    if (f.MoonInField) {
        // The result is a place on the drawing plane, not an azimuth. At an altitude of 60
        // degrees, an azimuth difference of 1 degree becomes an offset of about 0.5, which keeps
        // the discs round and their separations true near the centre.
        moonX = azS + degrees(cM * std::sin(dA) / c);
        moonY = hS + degrees((sM * cS - std::cos(dA) * sS * cM) / c);
    }

    // 10. Shadow radii.
    s.SkyPenumbraRadius = kShadowEnlargement *
                          (kShadowParallaxFactor * b.MoonParallaxArcsec + b.SunSemidiameterArcsec + b.SunParallaxArcsec) /
                          kArcsecPerDegree;
    // The umbra subtracts the Sun's semidiameter where the penumbra adds it, so the radii differ
    // by twice the semidiameter times the enlargement.
    s.SkyUmbraRadius = kShadowEnlargement *
                       (kShadowParallaxFactor * b.MoonParallaxArcsec - b.SunSemidiameterArcsec + b.SunParallaxArcsec) /
                       kArcsecPerDegree;
    f.PenumbraRadius = s.SkyPenumbraRadius;
    f.UmbraRadius = s.SkyUmbraRadius;

    // 11. The field, centred on the Sun; shifted by 360 so that its azimuth
    // scale runs on across north.
    f.Width = static_cast<float>(SkyFieldWidth(switches.Zoom));
    // SkyAspect is height over width: at 0.75 the full field is 9 degrees wide and 6.75 high.
    f.Height = s.SkyAspect * f.Width;
    f.Left = static_cast<float>(azS - f.Width / 2.0);
    f.Right = static_cast<float>(azS + f.Width / 2.0);
    f.Top = static_cast<float>(hS + f.Height / 2.0);
    f.Bottom = static_cast<float>(hS - f.Height / 2.0);
    // An azimuth of 2 in the full field gives the edges -2.5 and 6.5, which become 357.5 and 366.5
    // with the centre at 362. The Moon's plotted x must move along; its true azimuth stays in
    // 0..360 for the text.
    if (f.Left < 0.0f) {
        f.Left += 360.0f;
        f.Right += 360.0f;
        azS += 360.0;
        moonX += 360.0;
    }
    f.SunAzimuth = azS;
    f.SunAltitude = hS;
    f.MoonAzimuth = azM;
    f.MoonAltitude = hM;
    f.MoonX = moonX;
    f.MoonY = moonY;
    f.HorizonDip = s.HorizonDip;

    // The colours of the sky and of the Sun.
    const double v = f.Solar ? hS : -hS;
    // For a lunar eclipse v is the shadow centre's altitude with the sign turned, which is the
    // Sun's altitude, since the shadow points away from the Sun.
    f.Band = SkyBand(v, f.SunRadius, s.HorizonDip);
    f.Sky = SkyColourOfBand(f.Band);
    f.Sun = SunColourOfBand(f.Band);
    if (f.Solar && v > kDarkeningFloorDegrees && f.MoonInField) {
        // Both points are on the drawing plane and shifted alike across north, so their plain
        // distance compares directly with the radii.
        const double d = std::hypot(azS - moonX, hS - moonY);
        // True when the Moon's disc wholly contains the Sun's. Otherwise the widest uncovered part
        // sets the colour: radii of 0.26 for the Moon and 0.27 for the Sun with d at 0.004 leave
        // 0.014.
        if (d + f.SunRadius < f.MoonRadius)
            f.Sky = kNightSky;
        else
            f.Sky = DarkenedSkyColour(f.Band, std::fabs(f.MoonRadius - (f.SunRadius + d)));
    }
    return f;
}

SkyViewTexts SkyViewTextsOf(const EclipseState& s, const SkyViewFrame& f, const SkyViewSwitches& switches)
{
    SkyViewTexts t;
    std::string type;
    // If the selected row is absent, the type stays empty and the description is still built.
    if (s.YearTable.Rows.contains(s.SelectedIndex)) type = Trimmed(s.YearTable.Rows[s.SelectedIndex].TypeText, false);
    t.Description = " Eclisse " + type + " ";
    // EventDay carries the time of day as a fraction, which is cut off here so that 12.75 is not
    // shown as 13. The year loses its sign because EraText tells the era.
    t.Date = "Data " + formatPattern(std::trunc(s.EventDay), "00") + "/" + formatPattern(s.EventMonth, "00") + "/" +
             formatPattern(std::fabs(s.HistoricalYear), "0000 ") + s.EraText;
    t.Universal = "T.U. " + formatPattern(s.UtHour, "00") + "h" + formatPattern(ShownMinutes(s.UtMinute), "00.00") + "m";
    t.Local = "T.L. " + s.LocalDayMark + formatPattern(s.LocalHourMod24, "00") + "h" +
              formatPattern(ShownMinutes(f.LocalMinutes), "00.00") + "m";
    t.Sidereal = " T.S.L.a.  " + formatPattern(f.SiderealHours, "00") + "h" + formatPattern(f.SiderealMinutes, "00") +
                 "m" + formatPattern(f.SiderealSeconds, "00.00") + "s";
    t.LegalTime = switches.SummerTime ? "Ora Leg." : "Ora Loc.";
    t.LegalTimeTip = switches.SummerTime ? "Ora Legale" : "Ora Locale";
    // The Sun's azimuth in 0..360 also when the field was shifted across north.
    const double sunAz = f.SunAzimuth >= 360.0 ? f.SunAzimuth - 360.0 : f.SunAzimuth;
    t.SunPosition = std::string(f.Solar ? "Sole:   Az. " : "Ombra:   Az. ") + formatPattern(sunAz, "000.00") + "°" +
                    "   Alt." + SignOf(f.SunAltitude) + formatPattern(std::fabs(f.SunAltitude), "00.00") + "°";
    // Takes the Moon's real azimuth and altitude, not MoonX and MoonY, which are plane
    // coordinates.
    t.MoonPosition = "Luna:   Az. " + formatPattern(f.MoonAzimuth, "000.00") + "°" + "   Alt." +
                     SignOf(f.MoonAltitude) + formatPattern(std::fabs(f.MoonAltitude), "00.00") + "°";
    return t;
}

MapColour MapColourOf(Rgb c)
{
    // Clamping keeps a channel inside its own eight bits, so it cannot spill into the next. Red
    // ends up highest: {176, 176, 14} gives 0xB0B00E.
    const auto channel = [](int v) { return static_cast<MapColour>(std::clamp(v, 0, 255)); };
    return channel(c.R) << 16 | channel(c.G) << 8 | channel(c.B);
}

void DrawSkyPicture(const SkyViewFrame& f, bool printing, const IndexedArray<int, 1, 5>& colours, MapCanvas& canvas)
{
    const MapColour black = SkyPaletteColour(kBlack);
    const MapColour white = SkyPaletteColour(kWhite);
    canvas.SetFillStyle(MapFillStyle::Transparent);
    canvas.Clear(printing ? white : MapColourOf(f.Sky));
    // The origin is the top left corner and the height is negative, so altitude grows upwards on
    // the canvas.
    canvas.SetScale(f.Left, f.Top, f.Width, -f.Height);
    const auto disc = [&canvas](double x, double y, double radius, MapColour outline, MapFillStyle style,
                                MapColour fill) {
        // The canvas keeps style and fill colour as state, so both are set before the circle that
        // uses them.
        canvas.SetFillStyle(style);
        canvas.SetFillColour(fill);
        canvas.Circle(x, y, radius, outline);
    };

    // Ground below the dipped horizon.
    const double dip = f.HorizonDip;
    if (printing) {
        // On paper the horizon is a single line and the ground is left unfilled; no line is drawn
        // when the dip lies outside the field.
        if (f.Bottom < dip && dip < f.Top) canvas.Line(f.Left, dip, f.Right, dip, black);
    } else if (f.Bottom < dip && dip < f.Top) {
        canvas.FilledBox(f.Left, dip, f.Right, f.Bottom, MapColourOf(kGround));
    } else if (dip >= f.Top) {
        // The horizon is at or above the upper edge, so the whole field is ground. With the
        // horizon at or below the lower edge neither branch applies and the sky fills the picture.
        // The discs come later and stay visible over the ground.
        canvas.FilledBox(f.Left, f.Top, f.Right, f.Bottom, MapColourOf(kGround));
    }

    if (f.Solar) {
        if (printing)
            disc(f.SunAzimuth, f.SunAltitude, f.SunRadius, black, MapFillStyle::Transparent, black);
        else
            disc(f.SunAzimuth, f.SunAltitude, f.SunRadius, MapColourOf(f.Sun), MapFillStyle::Solid, MapColourOf(f.Sun));
        // Drawn after the Sun, so the solid black disc hides the covered part.
        if (f.MoonInField)
            disc(f.MoonX, f.MoonY, f.MoonRadius, SkyPaletteColour(kLightGrey), MapFillStyle::Solid, black);
    } else {
        // The Moon goes first and the hatched shadows over it, so it shows between their strokes;
        // the umbra comes last, on top of the penumbra. The entries of colours are palette
        // indices: 5, 4 and 3 outline the Moon, penumbra and umbra, 2 and 1 hatch the penumbra and
        // umbra.
        if (f.MoonInField)
            disc(f.MoonX, f.MoonY, f.MoonRadius, SkyPaletteColour(colours[5]), MapFillStyle::Solid, white);
        disc(f.SunAzimuth, f.SunAltitude, f.PenumbraRadius, SkyPaletteColour(colours[4]), MapFillStyle::UpwardDiagonal,
             SkyPaletteColour(colours[2]));
        disc(f.SunAzimuth, f.SunAltitude, f.UmbraRadius, SkyPaletteColour(colours[3]), MapFillStyle::DiagonalCross,
             SkyPaletteColour(colours[1]));
    }
    // Leaves the canvas in the transparent style it was given at the start, whichever disc was
    // drawn last.
    canvas.SetFillStyle(MapFillStyle::Transparent);
}

}  // namespace orvo
