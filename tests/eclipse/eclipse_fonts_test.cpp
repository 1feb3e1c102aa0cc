/*
 * Checks which of the four faces needed, Arial and Courier New in regular and bold, are reported
 * as missing, and the warning built from them. MissingEclipseFonts turns a list of installed
 * families into a list of names, and MissingFontsMessage turns that list into the text, which is
 * empty when nothing is missing. The family lists are written by hand, so the results do not
 * depend on the fonts of the machine.
 */
#include <gtest/gtest.h>

#include "eclipse/engine/eclipse_fonts.hpp"

using orvo::FontFamilyInfo;

namespace {

// Last line of the warning, without a line break at its end; the whole message is compared
// exactly.
const std::string kAdvice =
    "L'esposizione corretta originale dei testi e dei List-Box di Eclipse potra' essere non allineata o illeggibile.";

}  // namespace

TEST(EclipseFonts, MissingFontsByFamilyAndFace)
{
    struct Case {
        const char* source;
        std::vector<FontFamilyInfo> installed;
        // Each name starts with a blank, so the message can join them without a separator. Their
        // order is compared as well.
        std::vector<std::string> missing;
    };
    const Case cases[] = {
        {"all four present", {{"Arial", true, true}, {"Courier New", true, true}}, {}},
        {"family names in another case", {{"ARIAL", true, true}, {"courier new", true, true}}, {}},
        {"Liberation in place of both", {{"Liberation Sans", true, true}, {"Liberation Mono", true, true}}, {}},
        {"Croscore in place of both", {{"Arimo", true, true}, {"Cousine", true, true}}, {}},
        {"Arial Bold and Courier New missing",
         {{"Arial", true, false}, {"Courier New", false, true}},
         {" Arial Bold", " Courier New"}},
        {"only Courier New regular missing",
         {{"Arial", true, true}, {"Courier New", false, true}},
         {" Courier New"}},
        {"nothing installed", {}, {" Arial", " Arial Bold", " Courier New", " Courier New Bold"}},
        {"unrelated families", {{"DejaVu Sans", true, true}}, {" Arial", " Arial Bold", " Courier New", " Courier New Bold"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(orvo::MissingEclipseFonts(c.installed), c.missing);
    }
}

// Look-alikes of other widths stood in for Arial and Courier New, so the
// warning never fired on a machine that lacked them.
TEST(EclipseFonts, OnlyMetricCompatibleSubstitutesCount)
{
    // Each family here has both faces, so it can be turned down for its name alone.
    const std::vector<FontFamilyInfo> lookAlikes = {
        {"DejaVu Sans", true, true}, {"DejaVu Sans Mono", true, true}, {"Nimbus Sans", true, true}};
    EXPECT_EQ(orvo::MissingEclipseFonts(lookAlikes),
              (std::vector<std::string>{" Arial", " Arial Bold", " Courier New", " Courier New Bold"}));
}

TEST(EclipseFonts, MessageWithTwoFontsMissing)
{
    // One face is missing from each family, which shows that regular and bold are judged
    // separately.
    const std::vector<FontFamilyInfo> installed = {{"Arial", true, false}, {"Courier New", false, true}};
    const auto message = orvo::MissingFontsMessage(orvo::MissingEclipseFonts(installed));
    EXPECT_EQ(message, "Mancano i seguenti fonts:\n Arial Bold Courier New\n" + kAdvice);
    EXPECT_STREQ(orvo::kMissingFontsTitle, "MANCANO FONTS ESSENZIALI");
}

TEST(EclipseFonts, NoMessageWhenNothingIsMissing)
{
    EXPECT_EQ(orvo::MissingFontsMessage({}), "");
}

TEST(EclipseFonts, FamilyAvailableByNameOrMetricReplacement)
{
    // One face is enough for a family to be available: "DejaVu Serif" has only bold. "Empty
    // Family" is listed but has neither, so it does not count.
    const std::vector<FontFamilyInfo> store = {
        {"Liberation Sans", true, true}, {"DejaVu Serif", false, true}, {"Empty Family", false, false}};
    struct Case {
        const char* family;
        bool available;
    };
    // "Arial" is available through Liberation Sans, while "Courier New" has no replacement in this
    // store. Case is ignored, and an empty name is never available.
    const Case cases[] = {{"Arial", true},        {"liberation sans", true}, {"DejaVu Serif", true},
                          {"Courier New", false}, {"Empty Family", false},   {"", false},
                          {"Nessuno", false}};
    for (const Case& c : cases) EXPECT_EQ(orvo::FontFamilyAvailable(c.family, store), c.available) << c.family;
}
