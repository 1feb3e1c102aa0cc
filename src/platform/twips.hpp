#pragma once
// Window measures: the windows are designed in twips (1/1440 inch) for a screen
// of 120 dots per inch and scaled by one factor when they open.

namespace orvo {

inline constexpr double kTwipsPerInch = 1440.0;

// Where the probe label stands, in twips.
inline constexpr double kProbeLeftTwips = 6000.0;

// Pixels of the probe label's left edge at twipsPerPixel (500 at 12, 400 at 15).
inline double probePixels(double twipsPerPixel) { return kProbeLeftTwips / twipsPerPixel; }

// Large characters (120 dots per inch) when the probe reads 490 to 510 pixels.
inline bool isLargeCharacters(double probeLeftPixels)
{
    return probeLeftPixels >= 490.0 && probeLeftPixels <= 510.0;
}

// Twips per pixel of a screen of dotsPerInch.
inline double twipsPerPixel(double dotsPerInch) { return kTwipsPerInch / dotsPerInch; }

// The factor every child window multiplies its design measures by: 1 with
// large characters, 1.25 otherwise.
inline double windowScaleFactor(bool largeCharacters) { return largeCharacters ? 1.0 : 1.25; }

// Pixels of a scaled measure: twips times factor over twips per pixel.
inline int twipsToPixels(double twips, double factor, double screenTwipsPerPixel)
{
    const double px = twips * factor / screenTwipsPerPixel;
    return static_cast<int>(px + (px >= 0 ? 0.5 : -0.5));
}

}  // namespace orvo
