#pragma once
// The vertical scroll bar of the sky view in its normal (restored) window
// state. The labels and the picture keep the places the maximised window
// gave them, so the picture usually reaches below the window; the scroll bar
// beside it moves the picture up inside its container. All lengths in twips.

namespace orvo {

struct SkyScrollLayout {
    bool Shown = false;
    int Top = 0;          // of the bar: the picture container's top
    int Height = 0;
    int Maximum = 0;      // the minimum is 0
    int LargeChange = 1;
    int SmallChange = 1;
    int Value = 0;
};

// The bar for a window of height windowHeight whose picture container starts
// at pictureTop and is pictureHeight high. normalResizes is the count of
// normal-state resizes seen since the window opened, this one included; the
// fourth shows the picture half scrolled, later ones come back to
// savedValue (the value when the window was last maximised) when it still
// lies in the new range.
SkyScrollLayout ComputeSkyScroll(int windowHeight, int pictureTop, int pictureHeight, int normalResizes,
                                 int savedValue);

}  // namespace orvo
