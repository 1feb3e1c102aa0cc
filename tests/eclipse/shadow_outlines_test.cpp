// The shadow outlines of the world map: the traced range on the shadow's
// circle (whole, or the arc inside the Earth's disc), the series of instants
// with its rows and curve files, and the curves of equal magnitude with
// their levels and files.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/map/curve_files.hpp"
#include "eclipse/map/equal_magnitude_curves.hpp"
#include "eclipse/map/shadow_outlines.hpp"
#include "engine_test_state.hpp"
#include "../temp_dir.hpp"

namespace {

using orvo::EclipseKind;
using orvo::EclipseState;

// The selected eclipse of year whose type code is type.
EclipseState selectedEclipse(int year, int type)
{
    // The year table counts from 1, and the first row with the wanted type code wins. When no row
    // matches, ADD_FAILURE marks the running test as failed but does not stop it, so the caller
    // still gets a state, one with no eclipse selected.
    EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    for (int i = 1; i <= s.YearTable.Count; ++i) {
        if (s.YearTable.Rows[i].TypeCode == type) {
            orvo::SelectEclipse(s, i);
            return s;
        }
    }
    ADD_FAILURE() << "no eclipse of type " << type << " in " << year;
    return s;
}

// The search over the year runs once, on the first call, and every later call returns the same
// object. It is const because the tests share it: a test that needs to change the state, or pass
// it to a computation that does, takes a copy first.
const EclipseState& totalOf1999()
{
    static const EclipseState s = selectedEclipse(1999, orvo::kSolarCentralTotal);
    return s;
}

// Distance squared from the Earth's centre of the circle's point at q.
double radiusSquaredAt(double x, double y, double l, double q)
{
    // The radius is signed. With y = 0.99 and l = -0.02 the point at q = 0 has eta = 0.99 + 0.02 =
    // 1.01, just outside the unit disc; with y = -0.99 it has eta = -0.97, inside it.
    const double xi = x - l * std::sin(q), eta = y - l * std::cos(q);
    return xi * xi + eta * eta;
}

orvo::BesselianElements elementsWith(double x, double y, double l1, double l2)
{
    // Starts from a copy of the real elements of 1999 and replaces just the shadow's centre and
    // its two radii, so the remaining elements stay consistent with the eclipse passed beside
    // them.
    orvo::BesselianElements e = totalOf1999().Solar.Elements.reference();
    e.X = x;
    e.Y = y;
    e.L1 = l1;
    e.L2 = l2;
    return e;
}

TEST(ShadowOutline, WholeCircleInsideTheDiscHas362Points)
{
    const auto& eclipse = totalOf1999().Solar.Elements;
    // The centre lies 0.224 from the Earth's centre and the radius is 0.5, so the farthest point
    // of the circle is at 0.724, well inside the unit disc, and no part needs cutting.
    const orvo::Curve outline = orvo::ComputePenumbraOutline(eclipse, elementsWith(0.1, 0.2, 0.5, -0.01));
    // Fatal on purpose: the checks below index points 360 and 361, which exist only when the count
    // is 362.
    ASSERT_EQ(outline.count(), orvo::kClosedOutlinePoints);
    // The last two points both stand at 360 degrees: they close the outline.
    EXPECT_NEAR(outline[360].Longitude, outline[0].Longitude, 1e-3);
    EXPECT_NEAR(outline[361].Latitude, outline[0].Latitude, 1e-4);
    EXPECT_NEAR(outline[361].Longitude, outline[0].Longitude, 1e-4);
}

TEST(ShadowOutline, CircleOffTheDiscStillGives362PointsOnTheLimb)
{
    const auto& eclipse = totalOf1999().Solar.Elements;
    // The centre is about 2.52 from the Earth's centre, so even the nearest point of the circle is
    // at 1.97 and nothing falls on the disc. The count must still be that of a closed outline, not
    // zero.
    EXPECT_EQ(orvo::ComputePenumbraOutline(eclipse, elementsWith(2.5, 0.3, 0.55, -0.01)).count(),
              orvo::kClosedOutlinePoints);
}

// One circle that cuts the limb: x and y are its centre and l its signed radius in Earth radii. A
// negative l also selects the umbra in the test below.
struct RangeCase {
    const char* name;
    double x, y, l;
    bool throughZero;  // the arc passes position angle 0
};

TEST(ShadowOutline, LimbCuttingCircleEndsAtTheCrossings)
{
    const RangeCase cases[] = {
        {"east of the disc", 0.9, 0.0, 0.5, false},
        {"north of the disc, angle 0 inside", 0.0, 0.9, 0.5, true},
        {"south-west", -0.7, -0.6, 0.55, false},
        // A negative radius puts the point of angle 0 on the far side.
        {"total umbra at the northern limb", 0.0, 0.99, -0.02, false},
        {"total umbra at the southern limb", 0.0, -0.99, -0.02, true},
    };
    const auto& eclipse = totalOf1999().Solar.Elements;
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // For the first case the circle meets the limb where sin q = 0.06 / 0.9, so the arc runs
        // from about 3.8 to 176.2 degrees.
        const orvo::OutlineRange range = orvo::OutlineRangeOf(c.x, c.y, c.l);
        ASSERT_FALSE(range.WholeCircle);
        EXPECT_NEAR(radiusSquaredAt(c.x, c.y, c.l, range.Start), 1.0, 1e-12);
        EXPECT_NEAR(radiusSquaredAt(c.x, c.y, c.l, range.End), 1.0, 1e-12);
        // The two crossings also bound the arc outside the disc, so the ends alone cannot tell
        // which was chosen. The midpoint can: in the first case it is at 90 degrees, where the
        // distance squared is 0.4 * 0.4 = 0.16.
        EXPECT_LT(radiusSquaredAt(c.x, c.y, c.l, 0.5 * (range.Start + range.End)), 1.0);
        // An arc through angle 0 keeps End above Start by running past a full turn instead of
        // wrapping. The second case goes from about 273.8 to 446.2 degrees, which is also what
        // makes the plain mean above a point of the arc.
        EXPECT_EQ(range.End > orvo::kTwoPi, c.throughZero);

        const bool umbra = c.l < 0.0;
        // Only the cone under test takes its radius from the case; the other gets an ordinary
        // value so that the elements remain complete.
        const orvo::BesselianElements e = elementsWith(c.x, c.y, umbra ? 0.55 : c.l, umbra ? c.l : -0.01);
        const orvo::Curve arc = orvo::ComputeShadowOutline(
            eclipse, e, umbra ? orvo::ShadowCone::Umbra : orvo::ShadowCone::Penumbra);
        // The first case spans about 172.35 degrees, so 172 whole degrees and 174 points: 173 for
        // offsets 0 to 172 and one more for the far end.
        const int degrees = static_cast<int>(std::floor((range.End - range.Start) * 180.0 / orvo::kPi));
        EXPECT_EQ(arc.count(), degrees + 2);
        EXPECT_LT(arc.count(), orvo::kClosedOutlinePoints);
    }
}

TEST(ShadowOutline, RowShowsHistoricalYearWithEra)
{
    // 1999 August 11, 11:03.50 UT; and 1 January of astronomical year 0
    // (1 BC, Julian calendar) at 6h.
    EXPECT_EQ(orvo::FormatOutlineRow(2451401.5 + (11.0 + 3.5 / 60.0) / 24.0), "11/08/1999   11:03,50");
    const std::string bc = orvo::FormatOutlineRow(1721057.5 + 0.25);
    EXPECT_EQ(bc, "01/01/0001AC 06:00,00");
    // The era takes the place of blanks, so a row has the same length with or without it and the
    // time starts at character 13 in both. OutlineRowTime returns what stands there.
    EXPECT_EQ(bc.size(), 21u);
    EXPECT_EQ(orvo::OutlineRowTime(bc), "06:00,00");
    EXPECT_EQ(orvo::OutlineStatusText(bc), " T.U. 06:00,00 ");
}

TEST(ShadowOutline, MinutesThatRoundToSixtyCarryIntoTheHourAndTheDay)
{
    // Rows show hundredths of a minute. 59.996 rounds to 60.00 and must become the next hour,
    // while 59.994 rounds to 59.99 and stays. In the last case the carry runs through hour, day,
    // month and year.
    struct Case {
        const char* source;
        double jdUt;
        const char* row;
    };
    const Case cases[] = {
        {"11/08/1999 10h 59.996m", 2451401.5 + (10.0 + 59.996 / 60.0) / 24.0, "11/08/1999   11:00,00"},
        {"11/08/1999 10h 59.994m stays", 2451401.5 + (10.0 + 59.994 / 60.0) / 24.0, "11/08/1999   10:59,99"},
        {"31/12/1999 23h 59.998m", 2451543.5 + (23.0 + 59.998 / 60.0) / 24.0, "01/01/2000   00:00,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string row = orvo::FormatOutlineRow(c.jdUt);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(orvo::OutlineStatusText(row), " T.U. " + std::string(c.row).substr(13) + " ");
    }
}

TEST(CurveFiles, NamesAndRecords)
{
    EXPECT_EQ(orvo::OutlineFileName(12), "00012.out");
    EXPECT_EQ(orvo::SyncOutlineFileName(0), "00000.scz");
    EXPECT_EQ(orvo::EqualMagnitudeFileName(30, orvo::MagnitudeBranch::North), "30n.mgt");
    EXPECT_EQ(orvo::EqualMagnitudeFileName(90, orvo::MagnitudeBranch::South), "90s.mgt");

    orvo::test::TempDir dir;
    orvo::Curve curve(4);
    curve.add(-12.5, 41.25);
    curve.add(180.0, -90.0);
    const auto file = dir / "00001.out";
    ASSERT_TRUE(orvo::WriteCurveFile(file, curve));
    // Two points of two 4-byte floats make 16 bytes. The curve was built with room for 4 points,
    // so the size follows the points added and not the capacity.
    EXPECT_EQ(std::filesystem::file_size(file), 16u);
    // Little-endian single floats, longitude first: -12.5 is 0xC1480000.
    const std::string bytes = orvo::test::slurp(file);
    // The length is given explicitly because the bytes start with zeros: built from the literal
    // alone, the string would end at the first one and be empty.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\x48\xC1", 4));
    const auto back = orvo::ReadCurveFile(file);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->count(), 2);
    EXPECT_EQ((*back)[0].Longitude, -12.5f);
    EXPECT_EQ((*back)[1].Latitude, -90.0f);

    // An empty curve writes no file; a trailing part record is ignored.
    EXPECT_TRUE(orvo::WriteCurveFile(dir / "00002.out", orvo::Curve(4)));
    // Success and the presence of a file are separate answers: writing the empty curve returned
    // true, yet a reader must expect the file to be absent.
    EXPECT_FALSE(std::filesystem::exists(dir / "00002.out"));
    // 16 bytes and 3 more: two whole records of 8 and a remainder too short to be a third.
    dir.write("00003.out", bytes + "xyz");
    EXPECT_EQ(orvo::ReadCurveFile(dir / "00003.out")->count(), 2);
    EXPECT_FALSE(orvo::ReadCurveFile(dir / "missing.out"));

    dir.write("keep.mgt", "12345678");
    EXPECT_TRUE(orvo::HasCurveFiles(dir.path(), ".out"));
    // The result is the number of files removed: 00001.out and 00003.out, since 00002.out was
    // never created. Files with another extension must survive, and a folder that does not exist
    // counts as 0 instead of raising an error.
    EXPECT_EQ(orvo::RemoveCurveFiles(dir.path(), ".out"), 2);
    EXPECT_FALSE(orvo::HasCurveFiles(dir.path(), ".out"));
    EXPECT_TRUE(std::filesystem::exists(dir / "keep.mgt"));
    EXPECT_EQ(orvo::RemoveCurveFiles(dir / "nowhere", ".out"), 0);
}

// Records the rows and progress of a series and stops it after stopAfter
// instants (0: never).
struct RecordingHooks : orvo::OutlineSeriesHooks {
    // Not owned, and it must point at the very state given to the computation, because the stop
    // request travels through its OutlineStop flag. It may stay null only while stopAfter is 0.
    EclipseState* state = nullptr;
    int stopAfter = 0;
    int yields = 0;
    std::vector<std::string> rows;
    std::vector<float> progress;
    void AddRow(const std::string& row) override { rows.push_back(row); }
    void Progress(float fraction) override { progress.push_back(fraction); }
    void YieldToEvents() override
    {
        // The count is raised before it is compared, so the first yield is 1 and a stopAfter of 0
        // never matches.
        if (++yields == stopAfter) state->OutlineStop = true;
    }
};

orvo::OutlineSeriesRequest everyTwelveMinutes(const EclipseState& s, orvo::ShadowCone cone)
{
    orvo::OutlineSeriesRequest r;
    const bool umbra = cone == orvo::ShadowCone::Umbra;
    r.StartJd = umbra ? s.Solar.CentralBeginJd : s.Solar.P1Jd;
    r.EndJd = umbra ? s.Solar.CentralEndJd : s.Solar.P4Jd;
    r.StepDays = 0.2 / 24.0;
    // The division is cut to whole steps and the start adds one, so the last regular instant falls
    // at or before EndJd. A span of 2.5 hours would give 12 steps and 13 instants. The umbra is
    // followed over the central phase alone, the penumbra from P1 to P4.
    r.Count = static_cast<int>((r.EndJd - r.StartJd) / r.StepDays) + 1;
    r.Cone = cone;
    return r;
}

TEST(OutlineSeries, WholeEclipseWritesOneFilePerRow)
{
    EclipseState s = totalOf1999();
    orvo::test::TempDir dir;
    RecordingHooks hooks;
    hooks.state = &s;
    const auto request = everyTwelveMinutes(s, orvo::ShadowCone::Penumbra);
    const auto result = orvo::ComputeOutlineSeries(s, dir.path(), request, &hooks);
    ASSERT_TRUE(result.Written);
    EXPECT_EQ(result.Instants, request.Count);
    EXPECT_EQ(s.OutlineSeriesCount, request.Count);
    ASSERT_EQ(static_cast<int>(result.Rows.size()), request.Count);
    EXPECT_EQ(hooks.rows, result.Rows);
    // The request is in dynamical time and the rows are in universal time, hence the subtraction
    // of delta T.
    EXPECT_EQ(result.Rows.front(), orvo::FormatOutlineRow(request.StartJd - s.DeltaT));
    ASSERT_EQ(hooks.progress.size(), static_cast<std::size_t>(request.Count));
    EXPECT_FLOAT_EQ(hooks.progress.back(), 1.0f);
    for (int row = 0; row < request.Count; ++row) {
        const auto file = dir / orvo::OutlineFileName(row);
        ASSERT_TRUE(std::filesystem::exists(file)) << row;
        const auto size = std::filesystem::file_size(file);
        // A point takes 8 bytes, so a file holds whole points and at most 362 * 8 = 2896 bytes.
        EXPECT_EQ(size % 8, 0u);
        EXPECT_LE(size, 8u * orvo::kClosedOutlinePoints);
    }
    EXPECT_FALSE(orvo::HasCurveFiles(dir.path(), ".scz"));
}

TEST(OutlineSeries, StoppedAfterThirdInstantKeepsRowsZeroToTwo)
{
    EclipseState s = totalOf1999();
    orvo::test::TempDir dir;
    RecordingHooks hooks;
    hooks.state = &s;
    // The flag goes up during the third yield, when the third instant is already finished, so rows
    // 0, 1 and 2 remain with their files and no fourth file appears.
    hooks.stopAfter = 3;
    const auto result =
        orvo::ComputeOutlineSeries(s, dir.path(), everyTwelveMinutes(s, orvo::ShadowCone::Penumbra), &hooks);
    EXPECT_TRUE(result.Stopped);
    EXPECT_EQ(result.Rows.size(), 3u);
    EXPECT_EQ(s.OutlineSeriesCount, 3);
    EXPECT_TRUE(s.OutlineStop);  // the caller clears it
    EXPECT_TRUE(std::filesystem::exists(dir / "00002.out"));
    EXPECT_FALSE(std::filesystem::exists(dir / "00003.out"));
}

TEST(OutlineSeries, InstantsPastTheEndAreTheEnd)
{
    EclipseState s = totalOf1999();
    orvo::test::TempDir dir;
    auto request = everyTwelveMinutes(s, orvo::ShadowCone::Umbra);
    // Three instants more than fit. They are held at EndJd and so show the same row, while the one
    // before them, the last regular step, still shows an earlier time.
    request.Count += 3;
    const auto result = orvo::ComputeOutlineSeries(s, dir.path(), request, nullptr);
    ASSERT_EQ(static_cast<int>(result.Rows.size()), request.Count);
    const std::string last = orvo::FormatOutlineRow(request.EndJd - s.DeltaT);
    for (int i = request.Count - 3; i < request.Count; ++i) EXPECT_EQ(result.Rows[i], last);
    EXPECT_NE(result.Rows[request.Count - 4], last);
}

TEST(OutlineSeries, SynchronisedUmbraOnlyWithinTheCentralPhase)
{
    EclipseState s = totalOf1999();
    orvo::test::TempDir dir;
    auto request = everyTwelveMinutes(s, orvo::ShadowCone::Penumbra);
    request.Synchronise = true;
    const auto result = orvo::ComputeOutlineSeries(s, dir.path(), request, nullptr);
    int withUmbra = 0;
    for (int row = 0; row < result.Instants; ++row) {
        // Rebuilds the instant of each row with the same hold at the end, then expects an umbra
        // file exactly when that instant lies in the central phase, both ends included.
        const double jd = std::min(request.StartJd + row * request.StepDays, request.EndJd);
        const bool central = s.Solar.CentralBeginJd <= jd && jd <= s.Solar.CentralEndJd;
        EXPECT_EQ(std::filesystem::exists(dir / orvo::SyncOutlineFileName(row)), central) << row;
        withUmbra += central ? 1 : 0;
    }
    // Without this count the loop would also pass if no instant were central and no umbra file
    // were written.
    EXPECT_GT(withUmbra, 5);
}

TEST(OutlineSeries, UnwritableFolderStopsWithTheError)
{
    EclipseState s = totalOf1999();
    orvo::test::TempDir dir;
    const auto request = everyTwelveMinutes(s, orvo::ShadowCone::Penumbra);
    // The subfolder is not created beforehand, so the first file cannot be opened. The result must
    // then report no rows and a count of 0, not a partly completed series.
    const auto result = orvo::ComputeOutlineSeries(s, dir / "missing", request, nullptr);
    EXPECT_FALSE(result.Written);
    EXPECT_TRUE(result.Rows.empty());
    EXPECT_EQ(s.OutlineSeriesCount, 0);
}

// Runs body with the working directory moved into an empty folder, and says
// whether body left anything there.
bool leavesFilesInWorkingDirectory(const std::function<void()>& body)
{
    orvo::test::TempDir dir;
    // The working directory belongs to the whole process, so it is saved here and put back before
    // the next test relies on it. The folder is examined while dir still exists.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    body();
    std::filesystem::current_path(previous);
    return !std::filesystem::is_empty(dir.path());
}

TEST(CurveFolder, WithoutAFolderNothingIsWrittenAndTheComputationFails)
{
    // The map window could not make its temporary folder: no curve file may
    // land wherever the program happens to run.
    EclipseState s = totalOf1999();
    // An empty path joined to a file name is just the file name, which the system resolves against
    // the working directory. The computations therefore have to refuse an empty folder before
    // writing.
    EXPECT_FALSE(leavesFilesInWorkingDirectory([&] {
        const auto result = orvo::ComputeOutlineSeries(s, {}, everyTwelveMinutes(s, orvo::ShadowCone::Penumbra), nullptr);
        EXPECT_FALSE(result.Written);
        EXPECT_TRUE(result.Rows.empty());
        EXPECT_EQ(s.OutlineSeriesCount, 0);
    }));
    EXPECT_FALSE(leavesFilesInWorkingDirectory([&] { EXPECT_FALSE(orvo::ComputeEqualMagnitudeCurves(s, {}, nullptr)); }));
}

TEST(PercentBar, Texts)
{
    // Halves go up: 0.125 is 12.5 percent and reads 13%, 0.995 reads 100%, while 0.004 drops to
    // 0%.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"}, {0.5f, "50%"}, {1.0f, "100%"}, {0.125f, "13%"}, {0.004f, "0%"}, {0.995f, "100%"},
    };
    for (const auto& [fraction, text] : cases) EXPECT_EQ(orvo::PercentBarText(fraction), text) << fraction;
}

TEST(EqualMagnitude, HighestLevels)
{
    // The magnitude is cut down to a whole tenth and kept between 0 and 90. The cut is exact: 0.7f
    // is stored slightly below 0.7 and gives 60, while 0.1f is stored slightly above 0.1 and gives
    // 10.
    const std::pair<float, int> cases[] = {
        {0.57f, 50}, {1.02f, 90}, {1.0f, 90}, {0.95f, 90}, {0.7f, 60}, {0.09f, 0}, {0.0f, 0}, {-0.2f, 0},
        {0.1f, 10},
    };
    for (const auto& [magnitude, level] : cases) EXPECT_EQ(orvo::EqualMagnitudeMaxLevel(magnitude), level) << magnitude;
    EXPECT_EQ(orvo::EqualMagnitudeWaitText("Calcolo limiti magnit.", 30), "Calcolo limiti magnit.  30%");
}

struct WaitHooks : orvo::EqualMagnitudeHooks {
    std::vector<std::string> texts;
    void ShowWaitMessage(const std::string& text) override { texts.push_back(text); }
    void YieldToEvents() override {}
};

TEST(EqualMagnitude, FilesOfEachLevel)
{
    struct Case {
        float magnitude;
        int maxLevel;
    };
    for (const Case c : {Case{0.57f, 50}, Case{1.02f, 90}, Case{0.05f, 0}}) {
        SCOPED_TRACE(c.magnitude);
        EclipseState s = totalOf1999();
        // Only the magnitude is replaced, which moves the highest level; the geometry remains that
        // of 1999.
        s.Solar.Magnitude = c.magnitude;
        s.InfoMessage = "Calcolo limiti magnit.";
        orvo::test::TempDir dir;
        WaitHooks hooks;
        ASSERT_TRUE(orvo::ComputeEqualMagnitudeCurves(s, dir.path(), &hooks));
        EXPECT_EQ(s.EqualMagMaxLevel, c.maxLevel);
        // One message per level computed: a highest level of 50 gives five, for 10 to 50, and a
        // highest level of 0 gives none.
        EXPECT_EQ(static_cast<int>(hooks.texts.size()), c.maxLevel / 10);
        int files = 0;
        for (int level = 10; level <= 90; level += 10) {
            for (auto branch : {orvo::MagnitudeBranch::North, orvo::MagnitudeBranch::South}) {
                const auto file = dir / orvo::EqualMagnitudeFileName(level, branch);
                // A missing branch is allowed, since an empty curve writes no file. The count
                // after the loops asks for at least one branch per level on average.
                if (!std::filesystem::exists(file)) continue;
                ++files;
                EXPECT_LE(level, c.maxLevel);
                EXPECT_EQ(std::filesystem::file_size(file) % 8, 0u);
            }
        }
        if (c.maxLevel == 0) {
            EXPECT_EQ(files, 0);
        } else {
            EXPECT_GE(files, c.maxLevel / 10);
            EXPECT_EQ(hooks.texts.back(), orvo::EqualMagnitudeWaitText(s.InfoMessage, c.maxLevel));
        }
        // The last level's branches stay in the session, as written.
        if (!s.EqualMagNorth.empty()) {
            const auto name = orvo::EqualMagnitudeFileName(c.maxLevel, orvo::MagnitudeBranch::North);
            const auto file = orvo::ReadCurveFile(dir / name);
            ASSERT_TRUE(file);
            EXPECT_EQ(file->count(), s.EqualMagNorth.count());
        }
    }
}

}  // namespace
