#pragma once
// The texts of the information box in its coordinate mode: the Julian day
// of the instant the local sky view shows, the true ecliptic and the
// topocentric equatorial coordinates of the Sun (or, for a lunar eclipse,
// the point opposite the shadow's centre) and of the Moon, their
// semidiameters and an approximate magnitude of the eclipse at that instant.
// The sky view gathers what it computed last into SkyInstantCoordinates; the
// box sets its labels from the texts.

#include <string>

#include "eclipse/engine/eclipse_context.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

inline constexpr const char* kInfoBoxCaption =
    "Coord. Eclittiche Geocentriche Vere e Equatoriali Topocentriche all'istante";
inline constexpr const char* kMagnitudeCaption = "Magnitudine appross. eclisse";
inline constexpr const char* kUmbraMagnitudeCaption = "Magnit. appross. in Ombra";
inline constexpr const char* kPenumbraMagnitudeCaption = "Magnit. appross. in Penombra";

// The sky view's instant: angles in radians unless marked.
struct SkyInstantCoordinates {
    double Jd = 0.0;                      // dynamical time
    double SunLongitude = 0.0;            // geometric; true = this + NutationLongitude
    double NutationLongitude = 0.0;
    double SunLatitude = 0.0;
    double TopoSunRa = 0.0;               // lunar eclipse: the shadow's centre
    double TopoSunDec = 0.0;
    double MoonLongitude = 0.0;
    double MoonLatitude = 0.0;
    double TopoMoonRa = 0.0;
    double TopoMoonDec = 0.0;
    double SunSemidiameterArcsec = 0.0;
    double TopoMoonSemidiameterArcsec = 0.0;
    // The discs and the shadow as the sky view draws them, degrees.
    double SunSemidiameter = 0.0;
    double MoonSemidiameter = 0.0;
    double MoonAltitude = 0.0;
    double UmbraRadius = 0.0;
    double PenumbraRadius = 0.0;
};

// The captions of the box's value labels, by the labels' names.
struct EclipseInfoTexts {
    std::string lblJD;
    std::string lblLongSole;
    std::string lblLatEclSole;
    std::string lblARappSole;
    std::string lblDEappSole;
    std::string lblSemidSole;
    std::string lblLongLuna;
    std::string lblLatEclLuna;
    std::string lblARappLuna;
    std::string lblDEappLuna;
    std::string lblSemidLuna;
    std::string Label10;   // the magnitude's caption
    std::string lblMagnit;
    double Magnitude = 0.0;
};

// Angular distance of two points given by right ascension and declination,
// degrees (haversine); 100000 when the formula leaves its range.
double CentreSeparation(double ra1, double dec1, double ra2, double dec2);

// The approximate magnitude and its caption.
struct ApproximateMagnitude {
    double Value = 0.0;
    std::string Caption;
};
// Solar: the Sun's and the Moon's semidiameters S and M, the Moon's
// altitude A (degrees) and the separation p of the centres. Discs apart: 0.
// Otherwise the linear overlap (S + M - p) / 2S; but with the Moon higher
// than 0.573 degrees and one disc wholly inside the other, the overlap
// squared when the Sun is inside the Moon, the area ratio
// ((S + M)^2 - p^2) / (2S)^2 when the Moon is inside the Sun, rounded to
// three decimals.
ApproximateMagnitude ApproximateSolarMagnitude(double S, double M, double A, double p);
// Lunar: the umbra's and penumbra's radii U and P, the Moon's semidiameter M
// and the separation p of the Moon from the shadow's centre; the fraction of
// the Moon's diameter inside the umbra, else inside the penumbra, rounded to
// two decimals, else 0.
ApproximateMagnitude ApproximateLunarMagnitude(double U, double P, double M, double p);

// Angle forms of the box (every split rounds the angle once, at the decimals
// shown, carrying into minutes and degrees or hours):
// " 00° 00' 00.0'' " of a longitude (radians, 0..2 pi; 360° reads 0°);
std::string InfoDegreeForm(double angle, NumberSymbols symbols = {});
// " +00° 00' 00'' " (sign "+" for zero or more);
std::string InfoSignedDegreeForm(double angle, NumberSymbols symbols = {});
// " 00h 00m 00.0s " (24h reads 0h).
std::string InfoHourForm(double angle, NumberSymbols symbols = {});

// Every text of the box for the instant; kind is the eclipse window's choice.
EclipseInfoTexts FillEclipseInfoWindow(const SkyInstantCoordinates& sky, EclipseKind kind, NumberSymbols symbols = {});

}  // namespace orvo
