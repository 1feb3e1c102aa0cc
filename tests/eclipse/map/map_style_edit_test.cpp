// The map style of one level: the items and their fields, what an eclipse
// allows, the copy a cancelled edit restores, the font check and the preview.

#include <gtest/gtest.h>

#include <set>

#include "eclipse/map/map_style_edit.hpp"

using namespace orvo;

namespace {

// Level-0 values as the eclipse main window sets them, copied to level 3.
MapStyle sampleStyle()
{
    MapStyle m;
    // Equal on all four levels, so that a write to the wrong level can be told from one to level
    // 3.
    for (int l : {0, 1, 2, 3}) {
        const auto i = static_cast<std::size_t>(l);
        m.TotalityColour[i] = 15;
        m.UmbraLimitColour[i] = 14;
        m.PlaceFontName[i] = "Arial";
        m.PlaceFontSize[i] = "6";
        m.NationFontName[i] = "Arial";
        m.NationFontSize[i] = "8";
        m.NationNameColour[i] = 10;
        m.BackgroundColour[i] = 1;
        m.ShowGraticule[i] = true;
    }
    // The lunar zone colours are single values, not one for each level.
    m.MaxZoneColour = 12;
    m.TotalEndZoneColour = 14;
    return m;
}

}  // namespace

TEST(MapStyleEdit, EveryItemHasItsOwnColourAndTheCheckBoxItemsAFlag)
{
    MapStyle m;
    // Holds addresses, not colours: two items that share a field would collapse into one entry and
    // leave fewer than 16.
    std::set<const int*> colours;
    for (const MapStyleItemInfo& i : MapStyleItems()) {
        SCOPED_TRACE(i.Option);
        // Compares addresses, as the lookup has to return the table's own entry and not a copy.
        EXPECT_EQ(&MapStyleItemOf(i.Item), &i);
        colours.insert(&StyleItemColour(m, i.Item, 3));
        // An item has a show flag exactly when the table names a check box for it; otherwise the
        // pointer is null.
        EXPECT_EQ(MapStyleShowFlag(m, i.Item, 3) != nullptr, std::string(i.CheckBox) != "");
    }
    EXPECT_EQ(colours.size(), 16u);
    EXPECT_EQ(std::string(MapStyleItemOf(MapStyleItem::Graticule).Caption), "Meridiano && Equatore");
}

TEST(MapStyleEdit, AColourChangeOnLevelThreeLeavesTheLowerLevels)
{
    MapStyle m = sampleStyle();
    // The function returns a reference, so the assignment writes straight into the style.
    StyleItemColour(m, MapStyleItem::Totality, 3) = 4;
    *MapStyleShowFlag(m, MapStyleItem::Graticule, 3) = false;
    EXPECT_EQ(m.TotalityColour[3], 4);
    EXPECT_FALSE(m.ShowGraticule[3]);
    for (std::size_t l = 0; l < 3; ++l) {
        EXPECT_EQ(m.TotalityColour[l], 15) << l;
        EXPECT_TRUE(m.ShowGraticule[l]) << l;
    }
    // The lunar zones are one value for every level.
    StyleItemColour(m, MapStyleItem::MaxZone, 3) = 2;
    // Written through level 3 and read through level 0: both lead to the same field.
    EXPECT_EQ(StyleItemColour(m, MapStyleItem::MaxZone, 0), 2);
}

TEST(MapStyleEdit, TheCopyPutsBackEveryValueTheDialogCanChange)
{
    const MapStyle before = sampleStyle();
    MapStyle m = before;
    // Has to be taken before the edits, and for the level that is edited.
    const MapStyleCopy copy = TakeMapStyleCopy(m, 3);
    for (const MapStyleItemInfo& i : MapStyleItems()) {
        // 9 is none of the colours sampleStyle sets, and the flags are inverted, so the loop
        // changes them whatever they held.
        StyleItemColour(m, i.Item, 3) = 9;
        if (bool* flag = MapStyleShowFlag(m, i.Item, 3)) *flag = !*flag;
    }
    // Font names and sizes are not reached through the item table, so they are edited separately.
    m.PlaceFontName[3] = "Courier New";
    m.NationFontSize[3] = "10";
    // Makes sure there is something to restore, or the last comparison would prove nothing.
    ASSERT_FALSE(m == before);
    RestoreMapStyleCopy(m, copy);
    EXPECT_TRUE(m == before);
}

TEST(MapStyleEdit, TheEclipseDecidesWhichItemsCanBeChosen)
{
    struct Case {
        const char* what;
        EclipseKind kind;
        MapStyleItem item;
        bool available;  // the availability flag of the item, where it has one
        MapStyleItemState expected;
    };
    // The option and the check box are decided separately. Penumbra limits on a solar map without
    // them give {true, false}: the colour can still be chosen, but there is nothing to show or
    // hide.
    const Case cases[] = {
        {"no central line", EclipseKind::Solar, MapStyleItem::Totality, false, {false, false}},
        {"central line", EclipseKind::Solar, MapStyleItem::Totality, true, {true, true}},
        {"penumbra option always", EclipseKind::Solar, MapStyleItem::PenumbraLimits, false, {true, false}},
        {"rise and set option always", EclipseKind::Solar, MapStyleItem::RiseSet, true, {true, true}},
        {"solar names", EclipseKind::Solar, MapStyleItem::PlaceNames, false, {true, false}},
        {"lunar zone on a solar map", EclipseKind::Solar, MapStyleItem::MaxZone, true, {false, false}},
        {"nations either kind", EclipseKind::Lunar, MapStyleItem::NationNames, false, {true, false}},
        {"no place names on a lunar map", EclipseKind::Lunar, MapStyleItem::PlaceNames, false, {false, false}},
        {"no umbral phase", EclipseKind::Lunar, MapStyleItem::PartialBeginZone, false, {false, false}},
        {"maximum zone always", EclipseKind::Lunar, MapStyleItem::MaxZone, false, {true, false}},
        {"totality begins", EclipseKind::Lunar, MapStyleItem::TotalBeginZone, true, {true, true}},
        {"solar item on a lunar map", EclipseKind::Lunar, MapStyleItem::Totality, true, {false, false}},
        {"coastlines either kind", EclipseKind::Lunar, MapStyleItem::Coastlines, false, {true, true}},
        {"background has no box", EclipseKind::Solar, MapStyleItem::Background, false, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapStyle m;
        // The availability flags all get the row's value, including those of the other kind.
        // "lunar zone on a solar map" therefore has its flag set and still expects {false, false}:
        // the kind outranks the flag.
        m.TotalityLineAvailable = m.UmbraLimitsAvailable = m.PenumbraLimitsAvailable = m.RiseSetAvailable = c.available;
        m.MaxZoneAvailable = m.PartialBeginZoneAvailable = m.PartialEndZoneAvailable = c.available;
        m.TotalBeginZoneAvailable = m.TotalEndZoneAvailable = c.available;
        const MapStyleItemState s = MapStyleItemAvailability(m, c.item, c.kind);
        EXPECT_EQ(s.OptionEnabled, c.expected.OptionEnabled);
        EXPECT_EQ(s.CheckEnabled, c.expected.CheckEnabled);
    }
}

TEST(MapStyleEdit, OnlyTheNameItemsTakeAFont)
{
    for (const MapStyleItemInfo& i : MapStyleItems())
        EXPECT_EQ(MapStyleItemHasFont(i.Item), i.Item == MapStyleItem::PlaceNames || i.Item == MapStyleItem::NationNames)
            << i.Option;
    // Sizes are strings, as in the style, and in the order in which the list shows them.
    EXPECT_EQ(MapStyleFontSizes(), (std::vector<std::string>{"4", "5", "6", "7", "8", "9", "10"}));
}

TEST(MapStyleEdit, FontCheckNamesTheFirstFault)
{
    struct Case {
        const char* placeFont;
        const char* placeSize;
        const char* nationFont;
        const char* nationSize;
        const char* fault;  // empty: none
    };
    // A size may have a decimal comma or spaces around it. Empty text, words, zero, negative
    // numbers and 5000 are refused.
    const Case cases[] = {
        {"Arial", "6", "Arial", "8", ""},
        {"Arial", "6,5", "Arial", " 8 ", ""},
        {"Nessuno", "6", "Arial", "8", "Errore FontName"},
        {"Arial", "6", "Nessuno", "8", "Errore FontName"},
        {"", "6", "Arial", "8", "Errore FontName"},
        {"Nessuno", "x", "Arial", "8", "Errore FontName"},  // names are checked before sizes
        {"Arial", "", "Arial", "8", "Errore FontSize"},
        {"Arial", "6", "Arial", "otto", "Errore FontSize"},
        {"Arial", "0", "Arial", "8", "Errore FontSize"},
        {"Arial", "-4", "Arial", "8", "Errore FontSize"},
        {"Arial", "5000", "Arial", "8", "Errore FontSize"},
    };
    // The check asks this function whether a font exists, so the result does not depend on the
    // fonts installed on the machine.
    const auto known = [](const std::string& family) { return family == "Arial"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placeFont) + "/" + c.placeSize + " " + c.nationFont + "/" + c.nationSize);
        MapStyle m;
        // The check has to read the level it is given; level 5 is the only one filled in here.
        m.PlaceFontName[5] = c.placeFont;
        m.PlaceFontSize[5] = c.placeSize;
        m.NationFontName[5] = c.nationFont;
        m.NationFontSize[5] = c.nationSize;
        const auto fault = MapStyleFontFault(m, 5, known);
        // No fault comes back as an empty optional, which value_or turns into the empty string of
        // the good rows.
        EXPECT_EQ(fault.value_or(""), c.fault);
    }
    // Unreadable text would fall back to 0 and fail the comparison; reading only up to the comma
    // would give 6.
    EXPECT_DOUBLE_EQ(MapStyleFontPoints("6,5").value_or(0), 6.5);
    EXPECT_DOUBLE_EQ(MapStyleFontPoints("10").value_or(0), 10.0);
}

TEST(MapStyleEdit, PreviewDrawsTheCrossTheSamplesAndTheChosenName)
{
    MapStyle m = sampleStyle();
    m.GraticuleColour[3] = 7;
    m.CoastlineColour[3] = 11;
    m.PlaceNameColour[3] = 13;
    // The last argument selects the sample text: false shows the nation name with its font size
    // and colour, true the place name with its own.
    MapStylePreview p = MapStylePreviewOf(m, 3, EclipseKind::Solar, false);
    EXPECT_EQ(p.Background, 1);
    // Two lines of the cross and six solar samples. An assertion, because the lines below index
    // into the list.
    ASSERT_EQ(p.Lines.size(), 8u);
    EXPECT_EQ(p.Lines[0].Colour, 7);
    EXPECT_EQ(p.Lines[2].Colour, 15);  // the central line, corner to corner
    EXPECT_DOUBLE_EQ(p.Lines[2].X1, -10);
    EXPECT_DOUBLE_EQ(p.Lines[2].Y2, -10);
    EXPECT_EQ(p.SampleText, "Oceano");
    EXPECT_EQ(p.SampleSize, "8");
    EXPECT_EQ(p.SampleColour, 10);
    EXPECT_EQ(p.CircleColour, 11);
    // Nothing in the style has changed, so the different text, size and colour come from the flag
    // alone.
    p = MapStylePreviewOf(m, 3, EclipseKind::Solar, true);
    EXPECT_EQ(p.SampleText, "Fiesole");
    EXPECT_EQ(p.SampleSize, "6");
    EXPECT_EQ(p.SampleColour, 13);
}

TEST(MapStyleEdit, PreviewDrawsTheSampleLinesOfTheEclipsesKindOnly)
{
    const MapStyle m = sampleStyle();
    struct Case {
        const char* source;
        EclipseKind kind;
        std::size_t lines;
        double firstSampleX1;  // the solar samples start at the left, the lunar at the right
    };
    // Counts include the two lines of the cross: 2 + 6 for solar, 2 + 5 for lunar.
    const Case cases[] = {{"solar: cross and six curves", EclipseKind::Solar, 8, -10},
                          {"lunar: cross and five zones", EclipseKind::Lunar, 7, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const MapStylePreview p = MapStylePreviewOf(m, 3, c.kind, false);
        ASSERT_EQ(p.Lines.size(), c.lines);
        EXPECT_DOUBLE_EQ(p.Lines[2].X1, c.firstSampleX1);
        // Starts at 2 to skip the cross, whose lines do not depend on the kind. The sign of X1
        // tells which set a sample belongs to, so a curve of the other kind mixed in would show.
        for (std::size_t i = 2; i < p.Lines.size(); ++i)
            EXPECT_EQ(p.Lines[i].X1 < 0, c.kind == EclipseKind::Solar) << i;
    }
    // 12 is the MaxZoneColour of sampleStyle, so the maximum's zone comes first among the lunar
    // samples.
    EXPECT_EQ(MapStylePreviewOf(m, 3, EclipseKind::Lunar, false).Lines[2].Colour, 12);  // the maximum's zone
}
