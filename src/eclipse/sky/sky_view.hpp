#pragma once
// The local sky view at one instant: the Sun (or, in a lunar eclipse, the
// centre of the Earth's shadow) and the Moon by azimuth and altitude as the
// observing site sees them, on a small field of view centred on the Sun or the
// shadow; the colour of the sky, the texts of the labels and of the first
// status bar, and the drawing of ground, horizon and discs through a canvas
// the window implements (the drawing layer the world map draws on).
//
// ComputeSkyView is the computing half: it rebuilds the instant from the
// session's date and universal time (unless it is a plain redraw), computes
// the sidereal time, topocentric places, horizontal coordinates with optional
// refraction, the Moon's place in the field, the shadow radii and the field,
// storing what the other windows read (SkyJd, the topocentric places, the
// radii) in the session. DrawSkyPicture draws one frame on a canvas.
//
// Angles in degrees unless the name says radians; azimuths from the north
// through the east.

#include <string>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/map_canvas.hpp"

namespace orvo {

// An RGB colour, 0..255 each.
struct Rgb {
    int R = 0;
    int G = 0;
    int B = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of index 0..15 of the 16-colour palette (others give black).
MapColour SkyPaletteColour(int index);

// What the sky view window's menus and zoom buttons tell the drawing.
struct SkyViewSwitches {
    int Zoom = 1;             // 1, 2, 4 or 8: the field is 9 / Zoom degrees wide
    bool Refraction = true;   // "O&N" under "At&mosfera"
    bool SummerTime = false;  // "O&ra legale"
};

// Width of the field of view, degrees, at a zoom of 1, 2, 4 or 8 (any other
// value counts as 1).
double SkyFieldWidth(int zoom);

// The height-to-width ratio of the sky picture.
inline constexpr float kSkyAspect = 336.0f / 586.0f;

// The sky colour band of the Sun's altitude v (degrees; in a lunar eclipse
// minus the shadow centre's altitude), with the Sun's radius and the dip of
// the horizon: 1 high Sun, 2 wholly above the apparent horizon, 3 crossing
// it, 4..8 twilight and night.
int SkyBand(double v, double sunRadius, double dip);
Rgb SkyColourOfBand(int band);
Rgb SunColourOfBand(int band);
// The darker sky near totality for the uncovered width z (degrees) of the Sun
// along the line of centres, by the band; the band's colour when z is 0.021
// or more or the band has no darker colour.
Rgb DarkenedSkyColour(int band, double z);

// One drawing of the sky view.
struct SkyViewFrame {
    bool Solar = true;
    double SunAzimuth = 0.0;     // of the Sun or shadow centre, raised by 360 when the field was shifted
    double SunAltitude = 0.0;
    double MoonAzimuth = 0.0;    // 0..360, never shifted
    double MoonAltitude = 0.0;
    bool MoonInField = false;    // false when the Moon is 90 degrees or more from the field's centre
    double MoonX = 0.0;          // the Moon's place in the field, degrees
    double MoonY = 0.0;
    double SunRadius = 0.0;
    double MoonRadius = 0.0;
    double PenumbraRadius = 0.0;
    double UmbraRadius = 0.0;
    double HorizonDip = 0.0;
    float Width = 0.0f;
    float Height = 0.0f;
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
    double LocalMinutes = 0.0;
    int SiderealHours = 0;
    int SiderealMinutes = 0;
    double SiderealSeconds = 0.0;
    int Band = 1;
    Rgb Sky;                     // on screen
    Rgb Sun;
};

// The computing half at the session's instant. The instant's date and
// universal time are taken as the session holds them while state.Busy (the
// caller has set JdAt0h, the date, UtHour and UtMinute), otherwise from
// EventJd with the day offset of the last SetSkyViewInstant. A plain redraw
// (state.SkyRedrawOnly while not state.SkyRecomputeInstant) keeps the
// positions of the last computation.
SkyViewFrame ComputeSkyView(EclipseState& state, const SkyViewSwitches& switches);

// The texts a drawing writes.
struct SkyViewTexts {
    std::string Description;  // lblDescrEclisse
    std::string SunPosition;  // lblAzSole
    std::string MoonPosition; // lblAzLuna
    std::string Date;         // lblData
    std::string Universal;    // lblUniversal
    std::string Local;        // lblLocal
    std::string Sidereal;     // lblSideral
    std::string LegalTime;    // lblOraLegale
    std::string LegalTimeTip;
};
SkyViewTexts SkyViewTextsOf(const EclipseState& state, const SkyViewFrame& frame, const SkyViewSwitches& switches);

// The drawing colour of an RGB colour.
MapColour MapColourOf(Rgb colour);

// Ground and horizon and the discs of one frame, in screen colours or, while
// printing, in printer colours (white background, black outlines), on the
// picture cleared to the sky's colour with its scale set to field degrees (x
// the azimuth growing to the right, y the altitude growing upwards). colours
// are the session's SkyColours: umbra fill, penumbra fill, umbra outline,
// penumbra outline, Moon outline.
void DrawSkyPicture(const SkyViewFrame& frame, bool printing, const IndexedArray<int, 1, 5>& colours,
                    MapCanvas& canvas);

}  // namespace orvo
