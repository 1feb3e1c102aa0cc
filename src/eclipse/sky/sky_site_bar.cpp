/*
 * Turns session values into the texts of the site bar, and typed temperature and pressure answers
 * into checked integers. The session is read and not written; a caller must look at the outcome of
 * an answer before using its value, which stays 0 unless the answer was accepted.
 */
#include "eclipse/sky/sky_site_bar.hpp"

#include <cmath>
#include <cstdlib>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

namespace {

constexpr std::size_t kAnswerCharacters = 5;

}  // namespace

SkySiteBarTexts SkySiteBarTextsOf(const EclipseState& s, bool refraction, bool zoneAutomatic)
{
    SkySiteBarTexts t;
    t.Fuso = " F.L. " + formatPattern(std::abs(s.TimeZone), "#0");
    // The suffix loses its first character so that the letter follows the number directly, as in
    // "1E"; zone 0 gets no letter.
    if (s.TimeZone != 0) t.Fuso += EastWestSuffix(s.TimeZone).substr(1);
    t.FusoTip = zoneAutomatic ? "Fuso locale (automatico)" : "Fuso locale (fisso)";
    if (refraction) {
        t.Gradi = " T. " + formatPattern(s.AirTemperature, "#0") + "\xC2\xB0" "C";
        t.Press = " Press. " + formatPattern(s.AirPressure, "####") + "mB";
    } else {
        t.Gradi = "Off";
        t.Press = "Off";
    }
    const SitePanelTexts site = SitePanels(s, false);
    t.Altezza = site.Height;
    t.Longit = site.Longitude;
    t.Latit = site.Latitude;
    t.Localita = site.Locality;
    return t;
}

std::string SkyDeltaTText(const EclipseState& s) { return " " + DeltaTDisplayText(s); }

AtmosphereAnswer ReadAtmosphereAnswer(const std::string& answer, int low, int high)
{
    AtmosphereAnswer a;
    if (answer.empty()) return a;
    // The cut to five characters comes before the rounding: "12,501" is read as "12,50" and gives
    // 12, not 13.
    const double v = std::nearbyint(ParseDecimal(answer.substr(0, kAnswerCharacters)));
    if (std::isfinite(v) && v >= low && v <= high) {
        a.Outcome = AtmosphereAnswer::Kind::Accepted;
        a.Value = static_cast<int>(v);
    } else {
        a.Outcome = AtmosphereAnswer::Kind::Refused;
    }
    return a;
}

std::string TemperatureDefault(int temperature) { return formatPattern(temperature, "00"); }
std::string PressureDefault(int pressure) { return formatPattern(pressure, "0000"); }

}  // namespace orvo
