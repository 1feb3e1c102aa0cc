/*
 * Checks that the delivered tables file loads into the expected columns, and that a damaged one is
 * refused with the label of the section where reading went wrong. The sections are read in a fixed
 * order, each a label on its own line followed by a set count of numbers, and reading ends with
 * the last section asked for. Most damage is made in memory by editing the delivered text and
 * handing it to the parser; the last tests go through the loader and real paths.
 */
#include <gtest/gtest.h>

#include <string>

#include "../temp_dir.hpp"
#include "ephemeris/ephemeris_tables.hpp"

using namespace orvo;

namespace {

const std::string kDelivered = std::string(ORVO_PROGRAM_DATA_DIR) + "/" + kEphemerisTablesFile;

std::string delivered() { return test::slurp(kDelivered); }

// The delivered text with the first `what` replaced by `with`.
std::string edited(const std::string& what, const std::string& with)
{
    // Works on a fresh copy of the file, so one case cannot affect another. If the text to replace
    // is absent the test fails, where otherwise an undamaged file would be tested unnoticed.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    std::string text = delivered();
    const auto at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// The cause of a failed load, or "" when it loaded.
std::string causeOf(const std::string& text, TablesSections sections,
                    DeltaTStorage deltaT = DeltaTStorage::Integer16)
{
    // An empty string stands for success, so a single comparison covers both outcomes.
    const auto r = parseEphemerisTables(text, kEphemerisTablesFile, sections, deltaT);
    return r ? std::string() : r.error().cause;
}

}  // namespace

TEST(EphemerisTables, DeliveredFileHoldsThePublishedTablesInTheirColumns)
{
    // These delta T values are whole numbers, so both ways of storing them must give the same.
    for (DeltaTStorage storage : {DeltaTStorage::Integer16, DeltaTStorage::Doubles}) {
        const auto r = LoadEphemerisTables(kDelivered, TablesSections::All, storage);
        ASSERT_TRUE(r) << r.error().message();
        const EphemerisTables& t = *r;
        // Meeus, Table 9.A: 124 s in 1620, 58.3 s in 1992 (tenths of a second).
        EXPECT_EQ(t.DeltaT[0], 1240);
        // The table has one value for every second year from 1620: (1992 - 1620) / 2 = 186.
        EXPECT_EQ(t.DeltaT[186], 583);
        // Table 45.A row 1: D M M' F, sum l, sum r.
        const double moonFirst[] = {0, 0, 1, 0, 6288774, -20905355};
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(t.MoonTerms[i], moonFirst[i]) << i;
        // Table 45.B row 1 starts at 360.
        const double latitudeFirst[] = {0, 0, 0, 1, 5128122};
        // The first Moon table takes 60 rows of 6 numbers, which puts the second at 360.
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(t.MoonTerms[360 + i], latitudeFirst[i]) << i;
        // Table 21.A row 2 (the first after the term in Omega alone), columns
        // D, M', F, M, Omega: printed D=-2 M=0 M'=0 F=2 Omega=2.
        const double nutationFirst[] = {-2, 0, 2, 0, 2, -13187, -1.6, 5736, -3.1};
        for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(t.NutationTerms[i], nutationFirst[i]) << i;
        // Row with a multiplier of M: printed 0 1 0 0 0 (1426, -3.4, 54, -0.1).
        bool foundM = false;
        // The row checked above has 0 for both M and M', so it could not show those two columns
        // exchanged. This one, with M alone, can: its 1 must stand in the fourth column, not in
        // the second as printed.
        for (std::size_t r9 = 0; r9 < 62; ++r9) {
            const double* row = &t.NutationTerms[9 * r9];
            if (row[0] == 0 && row[1] == 0 && row[2] == 0 && row[3] == 1 && row[4] == 0) {
                foundM = true;
                EXPECT_EQ(row[5], 1426);
                EXPECT_EQ(row[6], -3.4);
            }
        }
        EXPECT_TRUE(foundM);
        // VSOP87 abridged, first terms of L0, L1, R0.
        EXPECT_EQ(t.EarthL0[0], 175347046);
        EXPECT_EQ(t.EarthL1[0], 628331966747);
        EXPECT_EQ(t.EarthR0[0], 100013989);
        EXPECT_EQ(t.EarthR4[0], 4);
    }
}

TEST(EphemerisTables, ReportsTheExpectedLabel)
{
    struct Case {
        const char* source;
        std::string text;
        TablesSections sections;
        const char* cause;
    };
    // The label blamed is the one being looked for or filled when reading fails. A number too many
    // in EARTHL1 is therefore met where EARTHL2 should start and is reported there, while a
    // section that is too short takes the next label for a number and is reported itself. Labels
    // must match exactly, in case and colon too. 40000 is refused because a signed 16-bit integer
    // ends at 32767.
    const Case cases[] = {
        {"EARTHL1: with 104 numbers", edited("EARTHL1:\r\n", "EARTHL1:\r\n7\r\n"), TablesSections::All,
         "File corrotto in EARTHL2:"},
        {"lower-case label", edited("EARTHL0:", "earthl0:"), TablesSections::All, "File corrotto in EARTHL0:"},
        {"label and numbers on one line", edited("EARTHB0:\r\n", "EARTHB0: "), TablesSections::All,
         "File corrotto in EARTHB0:"},
        {"section one number short reads the next label as a number",
         edited("EARTHB1:\r\n", "EARTHB1:\r\n1,2,3,4,5\r\nEARTHB1-old:\r\n"), TablesSections::All,
         "File corrotto in EARTHB1:"},
        {"a number that cannot be read", edited("MoonPosLabel2:\r\n0,", "MoonPosLabel2:\r\n0x,"),
         TablesSections::All, "File corrotto in MoonPosLabel2:"},
        {"label without its colon", edited("TAVOLA21.A:", "TAVOLA21.A"), TablesSections::ThroughNutation,
         "File corrotto in TAVOLA21.A:"},
        {"file ending inside a section", delivered().substr(0, delivered().find("EARTHR3:") + 20),
         TablesSections::All, "File corrotto in EARTHR3:"},
        {"file ending before a section", delivered().substr(0, delivered().find("EARTHR4:")),
         TablesSections::All, "File corrotto in EARTHR4:"},
        {"empty file", "", TablesSections::DeltaTOnly, "File corrotto in DeltaTTableLabel:"},
        {"delta T beyond 16 bits", edited("DeltaTTableLabel:\r\n1240", "DeltaTTableLabel:\r\n40000"),
         TablesSections::DeltaTOnly, "File corrotto in DeltaTTableLabel:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(causeOf(c.text, c.sections), c.cause);
    }
}

TEST(EphemerisTables, DamagedLaterSectionsStillLoadTheFirst)
{
    // EARTHL0 comes after the nutation table, so the two shorter loads end before they reach the
    // damage.
    const std::string damaged = edited("EARTHL0:", "EARTHL0-damaged:");
    EXPECT_EQ(causeOf(damaged, TablesSections::DeltaTOnly), "");
    EXPECT_EQ(causeOf(damaged, TablesSections::ThroughNutation), "");
    EXPECT_EQ(causeOf(damaged, TablesSections::All), "File corrotto in EARTHL0:");
    // Only the first section in the file at all.
    const std::string firstOnly = delivered().substr(0, delivered().find("MoonPosLabel2:"));
    EXPECT_EQ(causeOf(firstOnly, TablesSections::DeltaTOnly), "");
    EXPECT_EQ(causeOf(firstOnly, TablesSections::ThroughNutation), "File corrotto in MoonPosLabel2:");
}

TEST(EphemerisTables, ErrorTellsTheLine)
{
    const std::string text = edited("EARTHL0:", "earthl0:");
    const auto r = parseEphemerisTables(text, kEphemerisTablesFile, TablesSections::All, DeltaTStorage::Doubles);
    ASSERT_FALSE(r);
    // Lines count from 1, so the expected number is one more than the line feeds before the
    // changed label.
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.find("earthl0:"); ++i)
        if (text[i] == '\n') ++line;
    EXPECT_EQ(r.error().line, static_cast<int>(line));
    EXPECT_EQ(r.error().file, kEphemerisTablesFile);
}

TEST(EphemerisTables, DeltaTStorageRoundsOnlyWhenHeldAsIntegers)
{
    const std::string text = edited("DeltaTTableLabel:\r\n1240\r\n1150", "DeltaTTableLabel:\r\n12.5\r\n13.5");
    const auto asIntegers = parseEphemerisTables(text, "t", TablesSections::DeltaTOnly, DeltaTStorage::Integer16);
    ASSERT_TRUE(asIntegers);
    // Rounding halves upwards would give 13 here and also 14 for 13.5, so it takes the pair to
    // tell the two rules apart.
    EXPECT_EQ(asIntegers->DeltaT[0], 12);  // half to even, as a 16-bit integer store
    EXPECT_EQ(asIntegers->DeltaT[1], 14);
    const auto asDoubles = parseEphemerisTables(text, "t", TablesSections::DeltaTOnly, DeltaTStorage::Doubles);
    ASSERT_TRUE(asDoubles);
    EXPECT_EQ(asDoubles->DeltaT[0], 12.5);
    const std::string big = edited("DeltaTTableLabel:\r\n1240", "DeltaTTableLabel:\r\n40000");
    // The limit of 16 bits belongs to the storage and not to the file: as a double the same 40000
    // loads.
    EXPECT_TRUE(parseEphemerisTables(big, "t", TablesSections::DeltaTOnly, DeltaTStorage::Doubles));
}

TEST(EphemerisTables, MissingFileIsReportedLikeADamagedOne)
{
    test::TempDir dir;
    const auto r = LoadEphemerisTables(dir / kEphemerisTablesFile, TablesSections::DeltaTOnly,
                                       DeltaTStorage::Integer16);
    ASSERT_FALSE(r);
    // The cause is the same as for an empty text: the first label is not found.
    EXPECT_EQ(r.error().cause, "File corrotto in DeltaTTableLabel:");
}

TEST(EphemerisTables, AFolderInPlaceOfTheFileIsNamedAsNoFile)
{
    test::TempDir dir;
    std::filesystem::create_directories(dir / kEphemerisTablesFile);
    const auto r = LoadEphemerisTables(dir / kEphemerisTablesFile, TablesSections::DeltaTOnly,
                                       DeltaTStorage::Integer16);
    ASSERT_FALSE(r);
    // A folder gets a message of its own, which gives the name of the file without its path.
    EXPECT_EQ(r.error().message(), "terminat.dat: non è un file ordinario");
}

TEST(EphemerisTables, LoadsAFileFromDisk)
{
    test::TempDir dir;
    // Loading a copy from another folder shows that the result depends on the content and not on
    // where the file lies.
    const auto path = dir.write(kEphemerisTablesFile, delivered());
    EXPECT_TRUE(LoadEphemerisTables(path, TablesSections::All, DeltaTStorage::Integer16));
}
