/*
 * Loads the eclipse parameter files and checks both outcomes: the delivered set gives known table
 * values, and a spoiled set gives an error naming the right file. The failure tests share one
 * pattern: copy the delivered folder into a temporary one, change bytes or replace a file there,
 * load, then compare the error. The byte offsets in the case tables follow the binary layout of
 * the files, so a change of layout means recomputing them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <sys/stat.h>

#include "../temp_dir.hpp"
#include "eclipse/engine/parameter_files.hpp"
#include "eclipse_test_support.hpp"

namespace fs = std::filesystem;
using orvo::test::TempDir;

TEST(EclipseParameterFiles, DeliveredFilesLoadWithTheBooksTables)
{
    const auto eph = orvo::test::deliveredEphemeris();
    // Abridged VSOP87 (Meeus, App. II): L0 64, L1 34, L2 20, L3 7, L4 3, L5 1,
    // B0 5, B1 2, R0 40, R1 10, R2 6, R3 2, R4 1 terms.
    const std::array<std::array<std::int16_t, 6>, 3> counts = {
        {{64, 34, 20, 7, 3, 1}, {5, 2, 0, 0, 0, 0}, {40, 10, 6, 2, 1, 0}}};
    EXPECT_EQ(eph.EarthTermCounts, counts);
    // The sum of the three rows above: 129 for L, 7 for B and 59 for R.
    EXPECT_EQ(eph.earthTermCount(), 195);
    EXPECT_DOUBLE_EQ(eph.EarthTerms[0], 1.75347046);
    // Table 45.A row 1: 0 0 1 0, 6288774, -20905355; the mean longitude L'.
    EXPECT_EQ(eph.MoonLonDistArgs[0], (std::array<std::int16_t, 4>{0, 0, 1, 0}));
    EXPECT_EQ(eph.MoonLonDistCoeffs[0], 218.3164591);
    // Slots 0 to 4 come before the periodic terms, so the first term has its longitude coefficient
    // in slot 5 and its distance coefficient in slot 6.
    EXPECT_EQ(eph.MoonLonDistCoeffs[5], 6288774.0);
    EXPECT_EQ(eph.MoonLonDistCoeffs[6], -20905355.0);
    EXPECT_EQ(eph.MoonLatCoeffs[0], 5128122.0);
    // Table 21.A row 2: D -2, F 2, Omega 2; -13187, -1.6, 5736, -3.1.
    EXPECT_EQ(eph.NutationArgs[0], (std::array<std::int16_t, 5>{0, 0, 2, -2, 2}));
    // The rates are kept as whole tenths, so -1.6 is stored as -16 and -3.1 as -31. The
    // multipliers above are stored with F before D.
    EXPECT_EQ(eph.NutationCoeffs[0], (std::array<std::int16_t, 4>{-13187, -16, 5736, -31}));
    EXPECT_EQ(eph.NutationArgPolys[0], 125.04452);
    // Table 9.A: 124 s in 1620, 58.3 s in 1992.
    EXPECT_EQ(eph.DeltaTTable[0], 1240);
    // Entries are two years apart and in tenths of a second: 1620 + 2 * 186 = 1992, and 583 means
    // 58.3 s.
    EXPECT_EQ(eph.DeltaTTable[186], 583);
}

TEST(EclipseParameterFiles, CoastlineHoldsItsPolylines)
{
    auto coast = orvo::LoadCoastlineFile(orvo::test::deliveredParametri() / "World.dat");
    ASSERT_TRUE(coast) << coast.error().message();
    ASSERT_EQ(coast->size(), 22042u);
    int breaks = 0;
    // Values come in pairs with the latitude first, so the loop looks at even positions only. A 99
    // there cannot be a latitude and marks a break between two polylines; 352 breaks separate 353
    // lines.
    for (std::size_t i = 0; i < coast->size(); i += 2) breaks += (*coast)[i] == 99.0f;
    EXPECT_EQ(breaks, 352);  // 353 polylines of the source
    EXPECT_NE((*coast)[0], 99.0f);
}

namespace {

// A copy of the delivered parametri folder to damage.
struct DamagedFolder {
    // Declared first because the two members below are initialised from it, and members are
    // initialised in declaration order.
    TempDir dir;
    fs::path folder = dir / "program/parametri";
    orvo::ProgramFiles files{dir / "program", dir / "user"};

    DamagedFolder()
    {
        // The target folder has to exist before the loop, as copy_file does not create it.
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(orvo::test::deliveredParametri())) {
            fs::copy_file(entry.path(), folder / entry.path().filename());
        }
    }

    // Reads the whole file, lets the callback change it in memory and writes it back, so a change
    // may also shorten or lengthen the file.
    void edit(const std::string& name, const std::function<void(std::string&)>& change) const
    {
        std::string bytes = orvo::test::slurp(folder / name);
        change(bytes);
        dir.write("program/parametri/" + name, bytes);
    }
};

// Terra.par holds 24-byte terms: L0 first (64 terms), then L1..L5, B0, B1
// and R0 from term 136 on (40 terms).
constexpr std::size_t kTermBytes = 24;
constexpr std::size_t kL0Terms = 64;
// 64 + 34 + 20 + 7 + 3 + 1 terms of L and 5 + 2 of B come first, which makes 136; R0 therefore
// starts at byte 136 * 24 = 3264.
constexpr std::size_t kR0FirstTerm = 136;
constexpr std::size_t kR0Terms = 40;

// The type of the value decides how many bytes are overwritten, which is why the cases spell out
// 95.0f (4 bytes) or std::int16_t{5} (2 bytes). memcpy allows offsets that are not aligned for T.
// The offset plus the size of T must stay within the string.
template <class T>
void poke(std::string& bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

}  // namespace

TEST(EclipseParameterFiles, DamagedFilesAreRefusedWithTheirName)
{
    // The file member is the name expected in the error, which need not be the file that was
    // changed: lowering a count in Noterminisole.par makes Terra.par too long for its counts.
    struct Case {
        const char* source;
        const char* file;
        std::function<void(const DamagedFolder&)> damage;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Returns the damage as a function to run later on a folder. The name and the change are
    // captured by copy because the table calls them after this helper has returned.
    const auto edit = [](const char* name, std::function<void(std::string&)> change) {
        return [name, change](const DamagedFolder& d) { d.edit(name, change); };
    };
    const auto remove = [](const char* name) {
        return [name](const DamagedFolder& d) { fs::remove(d.folder / name); };
    };
    // Noterminisole.par holds 16-bit counts, six each for L, B and R. Byte 34 is the last R count,
    // and setting it to 1 raises the sum from 195 to 196; byte 32 is the count of R4, and clearing
    // it leaves one term too many in Terra.par. In the .mlt files a row is four 16-bit
    // multipliers, D, M, M' and F, so byte 8 is D of the second row and byte 6 is F of the first.
    const Case cases[] = {
        {"World.dat missing", "World.dat", remove("World.dat")},
        {"World.dat one float short", "World.dat", edit("World.dat", [](auto& b) { b.resize(b.size() - 4); })},
        {"World.dat latitude 95", "World.dat", edit("World.dat", [](auto& b) { poke(b, 8, 95.0f); })},
        {"World.dat longitude NaN", "World.dat",
         edit("World.dat", [](auto& b) { poke(b, 4, std::numeric_limits<float>::quiet_NaN()); })},
        {"Noterminisole.par missing", "Noterminisole.par", remove("Noterminisole.par")},
        {"Noterminisole.par short", "Noterminisole.par", edit("Noterminisole.par", [](auto& b) { b.pop_back(); })},
        {"negative count", "Noterminisole.par",
         edit("Noterminisole.par", [](auto& b) { poke(b, 22, std::int16_t{-1}); })},
        {"counts beyond 195", "Noterminisole.par",
         edit("Noterminisole.par", [](auto& b) { poke(b, 34, std::int16_t{1}); })},
        {"huge count", "Noterminisole.par",
         edit("Noterminisole.par", [](auto& b) { poke(b, 0, std::int16_t{32767}); })},
        {"Terra.par longer than its counts", "Terra.par",
         edit("Noterminisole.par", [](auto& b) { poke(b, 32, std::int16_t{0}); })},
        {"Terra.par shorter than its counts", "Terra.par", edit("Terra.par", [](auto& b) { b.resize(b.size() - 24); })},
        {"Terra.par NaN", "Terra.par", edit("Terra.par", [nan](auto& b) { poke(b, 800, nan); })},
        {"Longdistluna.mlt multiplier of D 5", "Longdistluna.mlt",
         edit("Longdistluna.mlt", [](auto& b) { poke(b, 8, std::int16_t{5}); })},
        {"Latitluna.mlt multiplier of M -3", "Latitluna.mlt",
         edit("Latitluna.mlt", [](auto& b) { poke(b, 10, std::int16_t{-3}); })},
        {"Latitluna.mlt multiplier of F 4", "Latitluna.mlt",
         edit("Latitluna.mlt", [](auto& b) { poke(b, 6, std::int16_t{4}); })},
        {"Latitluna.mlt missing", "Latitluna.mlt", remove("Latitluna.mlt")},
        {"Longdistluna.coe infinite", "Longdistluna.coe",
         edit("Longdistluna.coe", [](auto& b) { poke(b, 0, std::numeric_limits<double>::infinity()); })},
        {"Latitluna.coe one byte long", "Latitluna.coe", edit("Latitluna.coe", [](auto& b) { b += 'x'; })},
        {"Nutazion.par cut", "Nutazion.par", edit("Nutazion.par", [](auto& b) { b.resize(1000); })},
        {"Nutazion.par polynomial NaN", "Nutazion.par", edit("Nutazion.par", [nan](auto& b) { poke(b, 8, nan); })},
        {"Nutazion.par multiplier of l 4", "Nutazion.par",
         edit("Nutazion.par", [](auto& b) { poke(b, 160, std::int16_t{4}); })},
        {"Nutazion.par multiplier of Omega 3", "Nutazion.par",
         edit("Nutazion.par", [](auto& b) { poke(b, 160 + 8, std::int16_t{3}); })},
        {"Deltat.par empty", "Deltat.par", edit("Deltat.par", [](auto& b) { b.clear(); })},
        {"no terms of the distance R0", "Terra.par",
         [](const DamagedFolder& d) {
             // The count and the terms are removed together, so the two files still agree in size
             // and only the absence of R0 is left to be refused.
             d.edit("Noterminisole.par", [](auto& b) { poke(b, 24, std::int16_t{0}); });
             d.edit("Terra.par", [](auto& b) { b.erase(kR0FirstTerm * kTermBytes, kR0Terms * kTermBytes); });
         }},
        {"no terms of the longitude L0", "Terra.par",
         [](const DamagedFolder& d) {
             // As for R0, both files change together; the L0 terms are the first 64 * 24 = 1536
             // bytes.
             d.edit("Noterminisole.par", [](auto& b) { poke(b, 0, std::int16_t{0}); });
             d.edit("Terra.par", [](auto& b) { b.erase(0, kL0Terms * kTermBytes); });
         }},
        {"Sun distance 0", "Terra.par", edit("Terra.par", [](auto& b) { poke(b, kR0FirstTerm * kTermBytes, 0.0); })},
        {"Terra.par 1e307 amplitude", "Terra.par", edit("Terra.par", [](auto& b) { poke(b, 0, 1e307); })},
        {"Terra.par 1e307 rate", "Terra.par", edit("Terra.par", [](auto& b) { poke(b, kTermBytes + 16, 1e307); })},
        {"Moon distance term that cancels the mean distance", "Longdistluna.coe",
         edit("Longdistluna.coe", [](auto& b) { poke(b, 6 * 8, -3.85e8); })},
        {"Longdistluna.coe 1e307 polynomial", "Longdistluna.coe",
         edit("Longdistluna.coe", [](auto& b) { poke(b, 8, 1e307); })},
        {"Latitluna.coe 1e307", "Latitluna.coe", edit("Latitluna.coe", [](auto& b) { poke(b, 16, 1e307); })},
        {"Nutazion.par 1e307 polynomial", "Nutazion.par", edit("Nutazion.par", [](auto& b) { poke(b, 8, 1e307); })},
        {"Deltat.par value out of range", "Deltat.par",
         edit("Deltat.par", [](auto& b) { poke(b, 2, std::int16_t{-30000}); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // A fresh copy for each case, so damage from one row cannot cause the refusal expected in
        // the next.
        DamagedFolder d;
        c.damage(d);
        const auto loaded = orvo::LoadEclipseParameterFiles(d.files);
        // An assertion rather than an expectation, because error() below is read only after a
        // failed load. It ends the test, so later rows do not run.
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().file, c.file);
        EXPECT_NE(loaded.error().message().find(c.file), std::string::npos) << loaded.error().message();
    }
}

// A coefficient out of range is shown in exponent form, not with hundreds
// of digits.
TEST(EclipseParameterFiles, OutOfRangeCoefficientIsShownInExponentForm)
{
    struct Case {
        const char* file;
        std::size_t offset;
        double value;
        const char* shown;
    };
    // Byte 16 is the third double of the file and byte 8 the second. The whole message is
    // compared, so digits, exponent sign and wording all count.
    const Case cases[] = {{"Latitluna.coe", 16, 1e300, "Latitluna.coe: coefficiente fuori campo: 1e+300"},
                          {"Latitluna.coe", 16, -2.5e307, "Latitluna.coe: coefficiente fuori campo: -2.5e+307"},
                          {"Nutazion.par", 8, 1.25e20, "Nutazion.par: coefficiente fuori campo: 1.25e+20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        DamagedFolder d;
        // Capturing by reference is enough here, since edit calls the function before it returns.
        d.edit(c.file, [&](auto& b) { poke(b, c.offset, c.value); });
        const auto loaded = orvo::LoadEclipseParameterFiles(d.files);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().message(), c.shown);
    }
}

// Something other than a regular file where World.dat belongs is named for
// what it is; only a file that is not there is missing.
TEST(EclipseParameterFiles, SpecialFileInPlaceOfTheCoastlineIsNotARegularFile)
{
    struct Case {
        const char* source;
        std::function<void(const fs::path&)> make;
        const char* shown;
    };
    // Links are judged by their target: one to a device is not a regular file, while one to
    // nothing counts as missing. Opening a FIFO for reading normally waits for a writer and
    // /dev/zero has no end, so a loader that read first and checked the type later would hang on
    // those rows.
    const Case cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "World.dat: non è un file ordinario"},
        {"folder", [](const fs::path& p) { fs::create_directories(p / "x"); }, "World.dat: non è un file ordinario"},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "World.dat: non è un file ordinario"},
        {"missing", [](const fs::path&) {}, "World.dat: file mancante"},
        {"link to nothing", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "nessuno", p); },
         "World.dat: file mancante"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        DamagedFolder d;
        // The name must be free first, because mkfifo and create_symlink fail on an existing
        // entry.
        fs::remove(d.folder / "World.dat");
        c.make(d.folder / "World.dat");
        const auto loaded = orvo::LoadEclipseParameterFiles(d.files);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().message(), c.shown);
    }
}

TEST(EclipseParameterFiles, NamesAreFoundWhateverTheirCase)
{
    DamagedFolder d;
    // One name goes to upper case and the other to lower case, so matching only one changed form
    // is not enough to pass.
    fs::rename(d.folder / "Terra.par", d.folder / "TERRA.PAR");
    fs::rename(d.folder / "World.dat", d.folder / "world.dat");
    const auto loaded = orvo::LoadEclipseParameterFiles(d.files);
    ASSERT_TRUE(loaded) << loaded.error().message();
    // The full count of floats shows that the renamed coastline was really read.
    EXPECT_EQ(loaded->CoastlinePoints.size(), 22042u);
}
