#pragma once
// The terminator on a photograph of the Moon: the phase angle and the
// position angle of the bright limb at an instant, the position angle of the
// Moon's axis that chooses the picture turned to it, and the drawing of the
// night side up to the terminator on that picture through a small canvas.
//
// Source: J. Meeus, Astronomical Algorithms, 1st ed. (1991), ch. 46
// (illuminated fraction of the Moon's disk: phase angle, eq. 46.2-46.3, and
// position angle of the bright limb, eq. 46.5), ch. 51 (position angle of the
// axis); the terminator is the half-ellipse of the lit hemisphere projected
// on the disc.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "ephemeris/calendar.hpp"
#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/work_values.hpp"

namespace orvo {

// Folder of the pictures under the data path.
inline constexpr const char* kTerminatorFolder = "terminatore";
// The unturned picture, then one per whole degree of rotation up to this
// many either way.
inline constexpr int kTerminatorLargestRotationDegrees = 24;
inline constexpr std::size_t kTerminatorPictureCount = 2 * kTerminatorLargestRotationDegrees + 1;
// Astronomical unit, km.
inline constexpr double kKilometresPerAu = 149597870.0;

// The file names of the pictures: "lunacentro.jpg", then "luna01piu.jpg",
// "luna01meno.jpg" ... "luna24piu.jpg", "luna24meno.jpg".
const std::array<std::string, kTerminatorPictureCount>& terminatorPictureNames();

// The picture for a rotation r in degrees (r = -P, P the position angle of
// the axis): "lunacentro.jpg" for |r| <= 0.5 (and for a rotation that is not
// a number); otherwise n = Int(|r| + 0.5), at most 24, as two digits, with
// "piu" for r > 0 and "meno" for r < 0 (0.6 -> "luna01piu.jpg", 1.5 ->
// "luna02piu.jpg", -1.49 -> "luna01meno.jpg", 26 -> "luna24piu.jpg").
const std::string& terminatorPictureName(double rotationDegrees);
// dataFolder / "terminatore" / the picture's name; only the fixed names are
// ever joined.
std::filesystem::path terminatorPicturePath(const std::filesystem::path& dataFolder, double rotationDegrees);

// The phase and the bright limb, degrees.
struct BrightLimb {
    // Xi: position angle of the midpoint of the bright limb, 0..360, from
    // celestial north through east.
    double Xi = 0.0;
    // Coi: phase angle i (Sun-Moon-Earth), 0..180.
    double Coi = 0.0;
};

// The phase angle and bright limb at an entered instant (universal time;
// astronomical year of instant used, date as ContrData accepts it). Delta T
// (ApproxDeltaT at the UT centuries) only when deltaTFlag is exactly "S";
// the Moon, the nutation and the apparent Sun run at the resulting dynamical
// time. tables: all sixteen sections. Writes work.TUt, work.TTd, nutation
// and Sun values. Accuracy: a few hundredths of a degree (the Moon of the
// abridged series, geocentric).
BrightLimb Vecchiomodo(const CalendarDate& instant, const std::string& deltaTFlag, const EphemerisTables& tables,
                       EphemerisWorkValues& work);

// The geocentric position angle P of the Moon's axis at the same instant,
// degrees -90..90, as the libration gives it (Meeus ch. 51). tables: at least
// the first three sections.
double SelenograficaTerm(const CalendarDate& instant, const std::string& deltaTFlag, const EphemerisTables& tables,
                         EphemerisWorkValues& work);

// The user scale of the picture: (x1, y1) top left, (x2, y2) bottom right; x
// grows to the right (celestial west), y upwards (celestial north); the disc
// of radius 90 touches the four sides.
struct PictureScale {
    double x1 = -90.0;
    double y1 = 90.0;
    double x2 = 90.0;
    double y2 = -90.0;
};
inline constexpr PictureScale kTerminatorScale{};

// What a drawn line is.
enum class Stroke {
    Terminator,  // joins two points of the terminator curve
    NightFill,   // paints the night side between the curve and the picture's edge
};

// The picture the terminator is drawn on, in the user scale.
class TerminatorCanvas {
public:
    virtual ~TerminatorCanvas() = default;
    // Width of the following lines and points, pixels.
    virtual void setLineWidth(int pixels) = 0;
    // Colour of the following lines and points, 0x00RRGGBB.
    virtual void setColour(std::uint32_t rgb) = 0;
    virtual void point(double x, double y) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Stroke stroke) = 0;
};

// Everything the drawing of one terminator takes, in the order of
// DrawTerminatorEllipse's parameters.
struct TerminatorEllipse {
    float a = 0.0F;         // semi-axis across the cusps' line, user units; signed
    float b = 90.0F;        // semi-axis along the cusps' line
    double start = 0.0;     // parameter range and step, radians
    double end = 0.0;
    double step = 0.01;
    double theta = 0.0;     // rotation, radians
    bool side = true;       // true: the night side runs to x2, false: to x1
    std::uint32_t colour = 0;
    int width = 3;          // pixels
    float xOffset = 0.0F;
    float yOffset = 0.0F;
};

// The ellipse of a phase and bright limb: for Xi > 180 the night side runs
// to x1 with theta = Xi - 270 and a = -90 cos i, otherwise to x2 with
// theta = Xi - 90 and a = 90 cos i; b = 90; t from 3 pi/2 to 5 pi/2 by 0.01
// (315 points); black, 3 pixels wide, no offset.
TerminatorEllipse terminatorEllipse(const BrightLimb& limb);

// Draws the half-ellipse x = a cos t + xOffset, y = b sin t - yOffset
// (single precision) turned by theta, for t from start to end by step
// inclusive: the first point alone, each later one joined to the one before,
// and from each point a line along the turned x direction to the vertical
// x = x2 (side true) or x1 (side false) of scale. Fill lines are clipped to
// the picture; a line wholly outside it is not drawn. The width is given
// back as 1 at the end.
void DrawTerminatorEllipse(float a, float b, double start, double end, double step, double theta, bool side,
                           std::uint32_t colour, int width, float xOffset, float yOffset, const PictureScale& scale,
                           TerminatorCanvas& canvas);
void drawTerminator(const TerminatorEllipse& ellipse, const PictureScale& scale, TerminatorCanvas& canvas);

// One computation of the terminator window.
struct TerminatorView {
    BrightLimb limb;
    double P = 0.0;         // position angle of the axis, degrees
    double rotation = 0.0;  // of the picture, degrees: -P
    std::string picture;    // its file name
    TerminatorEllipse ellipse;
};
// The phase, the axis, the picture and the ellipse at an entered instant,
// as Vecchiomodo and SelenograficaTerm take it.
TerminatorView terminatorView(const CalendarDate& instant, const std::string& deltaTFlag,
                              const EphemerisTables& tables, EphemerisWorkValues& work);

}  // namespace orvo
