#pragma once
// The second status bar of the sky view (the site, the time zone and the
// atmosphere used for refraction), the delta T panel of the first, and the
// reading of the answers to the temperature and pressure boxes.

#include <string>

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

// The panels of the second status bar, by key.
struct SkySiteBarTexts {
    std::string Fuso;       // lblFuso: " F.L. " and the zone, "1E", "5W", "0"
    std::string FusoTip;
    std::string Gradi;      // lblGradi: " T. 10°C", or "Off" with refraction off
    std::string Press;      // lblPress: " Press. 1010mB", or "Off"
    std::string Altezza;    // lblAltezza
    std::string Longit;     // lblLongit
    std::string Latit;      // lblLatit
    std::string Localita;   // lblLocalita: the site name without its blanks
};
SkySiteBarTexts SkySiteBarTextsOf(const EclipseState& state, bool refraction, bool zoneAutomatic);

// The sky view's delta T panel: " TU = TDT ", the sign, the hours, the minutes.
std::string SkyDeltaTText(const EclipseState& state);

// What an answer to the temperature or pressure box gives.
struct AtmosphereAnswer {
    enum class Kind { Cancelled, Refused, Accepted };
    Kind Outcome = Kind::Cancelled;
    int Value = 0;
};
// An empty answer cancels; otherwise its first five characters are read as a
// number (a decimal comma accepted, no number reads 0), rounded to the
// nearest integer (halves to even) and accepted within low..high.
AtmosphereAnswer ReadAtmosphereAnswer(const std::string& answer, int low, int high);

inline constexpr int kAirTemperatureLow = -60;
inline constexpr int kAirTemperatureHigh = 60;
inline constexpr int kAirPressureLow = 970;
inline constexpr int kAirPressureHigh = 1040;

// The prompts, titles and default texts of the two boxes.
inline constexpr const char* kTemperaturePrompt = "Inserire la nuova temperatura\n(da -60 a +60 gradi Celsius)";
inline constexpr const char* kTemperatureTitle = "TEMPERATURA ARIA";
inline constexpr const char* kPressurePrompt = "Inserire la nuova pressione\n(da 970 a 1040 milliBar)";
inline constexpr const char* kPressureTitle = "PRESSIONE ATMOSFERICA";
std::string TemperatureDefault(int temperature);
std::string PressureDefault(int pressure);

}  // namespace orvo
