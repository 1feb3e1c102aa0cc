// The delivered atlas data folder against its formats and counts: the five
// folders hold exactly the files the copy tool copies (zoom 54, crateri 269,
// lunawave 369, disegni 91, terminatore 49); every name of the two indexes
// has its description records, its hot spots and its recording; every
// description record is 72 Windows-1252 bytes; every hot-spot list is sorted
// and chained, and names only features of its square; every topic's line
// range exists in its file and names a recording; the pictures have the
// sizes the windows show.
//
// The records are decoded here directly, by the rules the atlas windows
// follow; the committed folder is data/ORVO_4_0_1 and the recordings, which
// the build speaks, are in the built program folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// These constants are initialised in the order they are declared, so kDataDir and kWaveDir must
// stay below kProgramDir. The recordings come from the built folder and everything else from the
// committed one, so the tests that touch a recording need a finished build.
const fs::path kProgramDir = ORVO_PROGRAM_DATA_DIR;
const fs::path kDataDir = kProgramDir / "ORVO_4_0_1";
const fs::path kWaveDir = fs::path(ORVO_BUILT_PROGRAM_DIR) / "ORVO_4_0_1" / "lunawave";

constexpr std::size_t kRecordBytes = 72;
constexpr int kSquareCount = 25;
constexpr int kCraterCount = 303;
constexpr int kMareCount = 50;
constexpr int kMaxSquareFeatures = 50;
constexpr int kMaxHotSpots = 200;
// A square's craters are numbered from 1 and its maria and mountains from 101. With at most 50 of
// each, the ids fall in 1..50 and 101..150 and cannot meet, so an id alone tells which list it
// belongs to.
constexpr int kFirstMareId = 101;
constexpr int kSquarePictureWidth = 490;
constexpr int kSquarePictureHeight = 500;
constexpr int kCloseUpSide = 248;
constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kWaveNameChars = 60;

// Opens in binary so that the byte offsets and the CR LF pairs reach the callers unchanged. A file
// that cannot be opened is recorded as a failure and gives an empty string, so each caller has to
// cope with empty text.
std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    EXPECT_TRUE(in) << p;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Windows-1252 to UTF-8; nullopt for the five bytes the code page leaves
// undefined.
std::optional<std::string> utf8FromCp1252(const std::string& in)
{
    // Indexed by the byte less 0x80; a 0 marks an undefined byte. Bytes outside 0x80..0x9F skip
    // the table because there the byte equals the code point.
    static const std::array<char16_t, 32> k80 = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
        0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    std::string out;
    // The unsigned type matters: with a signed char the bytes from 0x80 up would be negative and
    // miss the comparisons below. For example 0xE8 stays U+00E8 and becomes the two bytes C3 A8.
    for (unsigned char c : in) {
        char32_t u = c;
        if (c >= 0x80 && c < 0xA0) {
            u = k80[c - 0x80];
            if (u == 0)
                return std::nullopt;
        }
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Three bytes are enough, since no table entry goes beyond four hex digits: U+20AC
            // becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// Strips blanks only; tabs and line ends stay. Text of nothing but blanks gives an empty string.
std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A decimal field: leading blanks skipped, the digits up to the first other
// character; 0 without digits.
int decimalField(const std::string& s)
{
    // An all-blank field gives npos, which the loop condition catches before indexing, and the
    // result is 0. " 12X" gives 12, and a field that starts with a sign gives 0.
    std::size_t i = s.find_first_not_of(' ');
    int v = 0;
    for (; i != std::string::npos && i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

// The 20-character form of a name, as the lists keep it.
std::string name20(const std::string& name)
{
    // Index names and header names both pass through here before they are compared, so names
    // longer than 20 bytes match on their first 20 and shorter ones match whatever blanks followed
    // them.
    std::string n = name.substr(0, std::min(name.size(), kNameWidth));
    n.resize(kNameWidth, ' ');
    return n;
}

// The base name of a feature's close-up and recording, from its
// 20-character name (Windows-1252), as a UTF-8 file name.
std::string featureFileName(const std::string& name)
{
    std::string out;
    // The cut to 20 comes before the conversion to UTF-8, because the width counts Windows-1252
    // characters and an accented letter takes two bytes afterwards. An undefined byte gives an
    // empty name, which then matches no file.
    for (char c : trim(name20(trim(name))))
        if (c != ' ' && c != '.')
            out += c;
    return utf8FromCp1252(out).value_or("");
}

// Items separated by commas or line ends; double quotes enclose strings.
std::vector<std::string> listItems(const std::string& text)
{
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < text.size()) {
        // Line ends and blanks before an item are skipped here, so empty lines add no items, while
        // two commas in a row do give an empty one. Inside double quotes commas and blanks are
        // kept: "A, b",3,0 gives the three items A, b then 3 then 0.
        while (i < text.size() && (text[i] == '\r' || text[i] == '\n' || text[i] == ' '))
            ++i;
        if (i >= text.size())
            break;
        std::string item;
        if (text[i] == '"') {
            const auto end = text.find('"', i + 1);
            item = text.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                item += text[i++];
        }
        items.push_back(item);
        if (i < text.size() && text[i] == ',')
            ++i;
    }
    return items;
}

// A feature's name with the squares it appears in, in the order of the index; the first one is
// what the craters are checked against.
struct IndexEntry {
    std::string name;
    std::vector<int> squares;
};

// Each entry is a name, up to four square numbers and a closing 0, so a name followed by 3, 8, 0
// gives the squares 3 and 8. Items after the last expected entry are not looked at.
std::vector<IndexEntry> readIndex(const fs::path& p, int count)
{
    const auto items = listItems(readAll(p));
    std::vector<IndexEntry> out;
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        // The helpers that return a value use EXPECT and then leave by hand, because the ASSERT
        // macros of GoogleTest need a function returning void.
        EXPECT_LT(i, items.size()) << p << " ends before entry " << k;
        if (i >= items.size())
            break;
        IndexEntry e{items[i++], {}};
        // The fifth slot is there to read the 0 that follows four squares; any other number in it
        // is a failure.
        for (int slot = 1; slot <= 5 && i < items.size(); ++slot) {
            // std::stoi throws when the item is not a number, so an entry that has lost its 0
            // stops the run at the next name instead of shifting all later entries unnoticed.
            const int v = std::stoi(items[i++]);
            if (v == 0)
                break;
            EXPECT_LE(slot, 4) << e.name << ": a fifth square";
            EXPECT_TRUE(v >= 1 && v <= kSquareCount) << e.name;
            e.squares.push_back(v);
        }
        out.push_back(e);
    }
    return out;
}

std::vector<std::string> readRecords(const fs::path& p)
{
    const std::string raw = readAll(p);
    EXPECT_EQ(raw.size() % kRecordBytes, 0u) << p;
    std::vector<std::string> recs;
    // A short tail is left out, so every record returned has the full 72 bytes and the fixed
    // columns read by the walks below always exist.
    for (std::size_t i = 0; i + kRecordBytes <= raw.size(); i += kRecordBytes)
        recs.push_back(raw.substr(i, kRecordBytes));
    return recs;
}

struct SquareFeature {
    std::string name;   // the header's name, trimmed
    int record = 0;     // 1-based record of the header
    // Counts the header too, so the description is the groupLength - 1 records after it.
    int groupLength = 0;
};

std::string description(const std::vector<std::string>& recs, const SquareFeature& f)
{
    std::string text;
    // Record numbers start at 1 and the vector at 0: a header at record 10 with a group of 4 joins
    // records 11 to 13, read from indexes 10 to 12. The whole group must lie inside recs. A group
    // of 1 gives empty text.
    for (int r = f.record + 1; r <= f.record + f.groupLength - 1; ++r)
        text += " " + recs[r - 1];
    return text;
}

// The square's craters, by the block walk over the crater headers.
std::vector<SquareFeature> squareCraters(const std::vector<std::string>& recs, int z)
{
    // A crater header holds the name in columns 0-64, the square in 65-66, the length of its own
    // group in 67-68 and, in 69-71, the distance to the next block. Until the square is found the
    // walk jumps by that distance, then it steps from group to group. This relies on the craters
    // of a square standing together, as the first header of another square ends the walk.
    std::vector<SquareFeature> out;
    int r = 1;
    bool found = false;
    while (r <= static_cast<int>(recs.size())) {
        const std::string& h = recs[r - 1];
        const int square = decimalField(h.substr(65, 2));
        if (square != z && !found) {
            const int skip = decimalField(h.substr(69, 3));
            EXPECT_GE(skip, 1) << "record " << r;
            // A step of 0 would keep the walk on the same record for ever, so it fails and stops
            // here; the group length below is guarded for the same reason.
            if (skip < 1)
                break;
            r += skip;
        } else if (square != z) {
            break;
        } else {
            found = true;
            const int length = decimalField(h.substr(67, 2));
            EXPECT_GE(length, 1) << "record " << r;
            if (length < 1)
                break;
            out.push_back({trim(h.substr(0, 65)), r, length});
            r += length;
        }
    }
    return out;
}

// The square's maria and mountains, by the walk over every header.
std::vector<SquareFeature> squareMaria(const std::vector<std::string>& recs, int z)
{
    // These headers are laid out differently: columns 0-24 hold one mark for each square, 25-68
    // the name and 69-71 the group length. One feature can therefore belong to several squares,
    // and no block can be skipped. Square 7 is marked by an X in column 6.
    std::vector<SquareFeature> out;
    int r = 1;
    while (r <= static_cast<int>(recs.size())) {
        const std::string& h = recs[r - 1];
        const int length = decimalField(h.substr(69, 3));
        EXPECT_GE(length, 1) << "record " << r;
        if (length < 1)
            break;
        if (h[z - 1] == 'X')
            out.push_back({trim(h.substr(25, 44)), r, length});
        r += length;
    }
    return out;
}

// One side of a hot spot. In the left, top and right lists link is the 1-based position of the
// same spot in the next list; in the bottom list it is the feature's id.
struct Edge {
    int coordinate;
    int link;
};

// The four lists are each sorted on their own, so entries at the same index generally belong to
// different hot spots; a spot is put together only by following the links from its left entry.
struct HotSpots {
    std::array<std::vector<Edge>, 4> edges;   // left, top, right, bottom
    // Each holds x1, y1, x2, y2 and the feature's id.
    std::vector<std::array<int, 5>> highlights;
};

// The file holds the count n, then n rows of coordinate and link for the four sides, then n
// highlights of five numbers: 13 items for each spot, so n = 2 needs 27 items in all.
HotSpots readHotSpots(int z)
{
    char name[32];
    std::snprintf(name, sizeof name, "quadro%02d.lis", z);
    const auto items = listItems(readAll(kDataDir / "zoom" / name));
    HotSpots h;
    std::size_t i = 0;
    const int n = std::stoi(items.at(i++));
    EXPECT_TRUE(n >= 1 && n <= kMaxHotSpots) << name << " count " << n;
    EXPECT_EQ(items.size(), 1u + 8u * n + 5u * n) << name;
    // With a wrong item count the reads below could run past the end, so the lists are returned
    // empty and the callers see a square without hot spots.
    if (items.size() != 1u + 13u * n)
        return h;
    for (int k = 0; k < n; ++k)
        for (auto& list : h.edges) {
            const int c = std::stoi(items[i++]);
            list.push_back({c, std::stoi(items[i++])});
        }
    for (int k = 0; k < n; ++k) {
        std::array<int, 5> r{};
        for (int& v : r)
            v = std::stoi(items[i++]);
        h.highlights.push_back(r);
    }
    return h;
}

// Width and height of a GIF or BMP file; nullopt when it is neither.
std::optional<std::pair<int, int>> pictureSize(const fs::path& p)
{
    // Both formats keep their sizes little-endian at fixed offsets: the bytes EA 01 give 490. The
    // length tests come before any read, as the last byte used is at 9 for a GIF and at 25 for a
    // BMP.
    const std::string b = readAll(p);
    auto u16 = [&](std::size_t o) {
        return static_cast<int>(static_cast<unsigned char>(b[o]) |
                                static_cast<unsigned char>(b[o + 1]) << 8);
    };
    auto s32 = [&](std::size_t o) {
        return static_cast<int32_t>(static_cast<uint32_t>(u16(o)) |
                                    static_cast<uint32_t>(u16(o + 2)) << 16);
    };
    if (b.size() > 10 && (b.compare(0, 6, "GIF89a") == 0 || b.compare(0, 6, "GIF87a") == 0))
        return std::pair{u16(6), u16(8)};
    // A BMP stored from the top row down has a negative height, hence the absolute value.
    if (b.size() > 26 && b.compare(0, 2, "BM") == 0)
        return std::pair{s32(18), std::abs(s32(22))};
    return std::nullopt;
}

// Bytes 4 to 7 hold a size and are not compared. A file shorter than 12 bytes, or one that is not
// there, leaves the stream failed and gives false.
bool isWave(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    char h[12] = {};
    in.read(h, sizeof h);
    return in && std::string(h, 4) == "RIFF" && std::string(h + 8, 4) == "WAVE";
}

// Subfolders are neither counted nor entered.
std::size_t fileCount(const fs::path& dir)
{
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        n += e.is_regular_file() ? 1 : 0;
    return n;
}

class AtlasData : public ::testing::Test {
protected:
    // Runs once before the first test of this fixture. GoogleTest makes a new fixture object for
    // each test, so the lists are static, and the tests must only read them.
    static void SetUpTestSuite()
    {
        craters = readIndex(kDataDir / "zoom" / "elcra.kvq", kCraterCount);
        maria = readIndex(kDataDir / "zoom" / "elmar.kvq", kMareCount);
        craterRecords = readRecords(kDataDir / "zoom" / "crateri.lun");
        mareRecords = readRecords(kDataDir / "zoom" / "marimont.lun");
    }
    static inline std::vector<IndexEntry> craters, maria;
    static inline std::vector<std::string> craterRecords, mareRecords;
};

TEST_F(AtlasData, FoldersHoldTheCopiedFileCounts)
{
    const struct {
        fs::path dir;
        std::size_t files;
    } cases[] = {
        {kDataDir / "zoom", 54},        {kDataDir / "crateri", 269},
        {kWaveDir, 369},                {kDataDir / "disegni", 91},
        {kDataDir / "terminatore", 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir.string());
        // directory_iterator throws on a folder that is not there, so this check has to stop the
        // test first.
        ASSERT_TRUE(fs::is_directory(c.dir));
        EXPECT_EQ(fileCount(c.dir), c.files);
    }
}

// Every recording is plain PCM (what any wave player reads) at the stored
// rate and size: 11 025 samples a second of 8 bits, one channel.
TEST_F(AtlasData, RecordingsAreMono8BitPcmAt11025Hz)
{
    constexpr std::uint16_t kPcm = 1;
    std::size_t seen = 0;
    for (const auto& e : fs::directory_iterator(kWaveDir)) {
        SCOPED_TRACE(e.path().filename().string());
        const std::string wave = readAll(e.path());
        // Has to come before the fixed offsets below, the last of which reads bytes 34 and 35.
        ASSERT_GE(wave.size(), 44u);
        auto u16 = [&](std::size_t at) {
            return static_cast<std::uint16_t>(static_cast<unsigned char>(wave[at]) |
                                              static_cast<unsigned char>(wave[at + 1]) << 8);
        };
        auto u32 = [&](std::size_t at) { return std::uint32_t{u16(at)} | std::uint32_t{u16(at + 2)} << 16; };
        // The offsets 20 to 34 are right only when the format chunk comes first, directly after
        // the 12-byte RIFF header.
        ASSERT_EQ(wave.substr(12, 4), "fmt ");
        EXPECT_EQ(u16(20), kPcm);
        EXPECT_EQ(u16(22), 1);       // channels
        EXPECT_EQ(u32(24), 11025u);  // samples a second
        EXPECT_EQ(u16(34), 8);       // bits a sample
        ++seen;
    }
    // Without this count an empty folder would pass, since the loop would check nothing.
    EXPECT_EQ(seen, 369u);
}

TEST_F(AtlasData, EveryRecordIs72BytesOfWindows1252)
{
    for (const auto* recs : {&craterRecords, &mareRecords}) {
        ASSERT_FALSE(recs->empty());
        for (std::size_t r = 0; r < recs->size(); ++r)
            EXPECT_TRUE(utf8FromCp1252((*recs)[r]).has_value()) << "record " << r + 1;
    }
    EXPECT_LE(craterRecords.size(), 32767u);
    EXPECT_LE(mareRecords.size(), 32767u);
}

TEST_F(AtlasData, EveryIndexNameHasRecordsHotSpotsAndRecording)
{
    ASSERT_EQ(craters.size(), static_cast<std::size_t>(kCraterCount));
    ASSERT_EQ(maria.size(), static_cast<std::size_t>(kMareCount));

    struct Listed {
        int square;
        int id;
        std::string text;
    };
    // The walks give features by square while the index gives squares by name, so the results are
    // regrouped by name first. The id is the place in the square's list, k + 1 for a crater and
    // 101 + k for a mare or mountain, the numbering the hot spots use.
    std::map<std::string, std::vector<Listed>> listed;   // by 20-character name
    for (int z = 1; z <= kSquareCount; ++z) {
        const auto c = squareCraters(craterRecords, z);
        const auto m = squareMaria(mareRecords, z);
        EXPECT_LE(c.size(), static_cast<std::size_t>(kMaxSquareFeatures)) << "square " << z;
        EXPECT_LE(m.size(), static_cast<std::size_t>(kMaxSquareFeatures)) << "square " << z;
        for (std::size_t k = 0; k < c.size(); ++k)
            listed[name20(c[k].name)].push_back(
                {z, static_cast<int>(k + 1), description(craterRecords, c[k])});
        for (std::size_t k = 0; k < m.size(); ++k)
            listed[name20(m[k].name)].push_back(
                {z, static_cast<int>(kFirstMareId + k), description(mareRecords, m[k])});
    }
    std::map<int, std::set<int>> hotIds;
    for (int z = 1; z <= kSquareCount; ++z) {
        const HotSpots h = readHotSpots(z);
        // Only the bottom list carries feature ids; the links of the other three are positions.
        for (const auto& e : h.edges[3])
            hotIds[z].insert(e.link);
    }

    // As a lambda returning void it can use ASSERT, which leaves only the current name, so one bad
    // entry does not hide the next.
    auto check = [&](const IndexEntry& e, bool crater) {
        SCOPED_TRACE(e.name);
        ASSERT_FALSE(e.squares.empty());
        const auto it = listed.find(name20(e.name));
        ASSERT_NE(it, listed.end()) << "no description records";
        std::set<int> squares;
        for (const auto& l : it->second) {
            squares.insert(l.square);
            EXPECT_GT(trim(l.text).size(), 100u) << "short description";
            EXPECT_TRUE(hotIds[l.square].count(l.id)) << "no hot spot in square " << l.square;
        }
        // A crater is held only to its first square, which must be the lowest-numbered one it is
        // listed in. A mare or mountain must be listed in exactly the squares of its index entry.
        if (crater)
            EXPECT_EQ(*squares.begin(), e.squares.front());
        else
            EXPECT_EQ(squares, std::set<int>(e.squares.begin(), e.squares.end()));
        EXPECT_TRUE(isWave(kWaveDir / (featureFileName(e.name) + ".wav")))
            << featureFileName(e.name);
    };
    for (const auto& e : craters)
        check(e, true);
    for (const auto& e : maria)
        check(e, false);
}

TEST_F(AtlasData, CloseUpsBelongToIndexedFeatures)
{
    std::set<std::string> names;
    for (const auto* index : {&craters, &maria})
        for (const auto& e : *index)
            names.insert(featureFileName(e.name) + ".bmp");
    // Dropping blanks and dots and cutting at 20 could turn two names into one. The set keeps
    // equal names once, so 353 members show that all are distinct.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kCraterCount + kMareCount))
        << "two features share a file name";
    for (const auto& f : fs::directory_iterator(kDataDir / "crateri")) {
        const std::string n = f.path().filename().string();
        SCOPED_TRACE(n);
        // Checked in this direction only: each picture needs a feature, but with 269 pictures for
        // 353 features not every feature has a picture.
        EXPECT_TRUE(names.count(n));
        const auto size = pictureSize(f.path());
        ASSERT_TRUE(size);
        EXPECT_EQ(*size, std::pair(kCloseUpSide, kCloseUpSide));
    }
}

TEST_F(AtlasData, HotSpotListsAreSortedChainedAndNameTheirSquare)
{
    for (int z = 1; z <= kSquareCount; ++z) {
        SCOPED_TRACE("square " + std::to_string(z));
        const HotSpots h = readHotSpots(z);
        const int n = static_cast<int>(h.highlights.size());
        ASSERT_GT(n, 0);
        const int craterCount = static_cast<int>(squareCraters(craterRecords, z).size());
        const int mareCount = static_cast<int>(squareMaria(mareRecords, z).size());
        auto validId = [&](int id) {
            return (id >= 1 && id <= craterCount) ||
                   (id >= kFirstMareId && id < kFirstMareId + mareCount);
        };
        // Equal coordinates are allowed, as several spots may share a border.
        for (const auto& list : h.edges)
            EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const Edge& a, const Edge& b) {
                return a.coordinate < b.coordinate;
            }));
        // Left -> Top -> Right -> Bottom -> id: every position reached once.
        std::array<std::set<int>, 3> reached;
        for (int k = 0; k < n; ++k) {
            int p = k + 1;
            int left = h.edges[0][p - 1].coordinate;
            for (int side = 0; side < 3; ++side) {
                p = h.edges[side][p - 1].link;
                // Must stop the test before p is used as an index in the next round or after the
                // loop.
                ASSERT_TRUE(p >= 1 && p <= n);
                reached[side].insert(p);
            }
            // The loop leaves p at the bottom entry, so the top and right entries are reached
            // again from the left one; all four then belong to the same spot.
            const int right = h.edges[2][h.edges[1][h.edges[0][k].link - 1].link - 1].coordinate;
            const int top = h.edges[1][h.edges[0][k].link - 1].coordinate;
            const int bottom = h.edges[3][p - 1].coordinate;
            EXPECT_LE(left, right);
            EXPECT_LE(top, bottom);
            EXPECT_TRUE(validId(h.edges[3][p - 1].link)) << h.edges[3][p - 1].link;
        }
        // n chains start from n left entries, so a set smaller than n means that two spots share
        // an entry in that list and another entry is never reached.
        for (const auto& r : reached)
            EXPECT_EQ(r.size(), static_cast<std::size_t>(n));
        for (const auto& r : h.highlights) {
            EXPECT_TRUE(validId(r[4])) << r[4];
            EXPECT_TRUE(r[0] <= r[2] && r[1] <= r[3]);
            // The limits are the picture's size times 12, so x runs from 0 to 5879 and y from 0 to
            // 5999.
            EXPECT_TRUE(r[0] >= 0 && r[2] < kSquarePictureWidth * 12);
            EXPECT_TRUE(r[1] >= 0 && r[3] < kSquarePictureHeight * 12);
        }
        char pic[32];
        std::snprintf(pic, sizeof pic, "luna%02d.gif", z);
        const auto size = pictureSize(kDataDir / "zoom" / pic);
        ASSERT_TRUE(size) << pic;
        EXPECT_EQ(*size, std::pair(kSquarePictureWidth, kSquarePictureHeight));
    }
}

// The pointer finds, among the hot spots under it (borders included), the one
// whose Left entry stands last in the Left list. Every feature listed in a
// square must be found somewhere inside its own hot spot.
TEST_F(AtlasData, EveryListedFeatureCanBePointedAt)
{
    constexpr int kSamples = 12;   // per side of each hot spot
    for (int z = 1; z <= kSquareCount; ++z) {
        SCOPED_TRACE("square " + std::to_string(z));
        const HotSpots h = readHotSpots(z);
        const int n = static_cast<int>(h.highlights.size());
        struct Spot {
            int left, top, right, bottom, id;
        };
        std::vector<Spot> spots;   // in Left order
        // Follows the links once for each spot so that the search below can test whole rectangles;
        // keeping the Left order is what makes the last match the right one.
        for (int k = 0; k < n; ++k) {
            const int t = h.edges[0][k].link;
            const int r = h.edges[1][t - 1].link;
            const int b = h.edges[2][r - 1].link;
            spots.push_back({h.edges[0][k].coordinate, h.edges[1][t - 1].coordinate,
                             h.edges[2][r - 1].coordinate, h.edges[3][b - 1].coordinate,
                             h.edges[3][b - 1].link});
        }
        auto pointAt = [&](int x, int y) {
            // Stays 0 when no spot holds the point; feature ids start at 1, so 0 is never taken
            // for one.
            int found = 0;
            for (const Spot& s : spots)
                if (s.left <= x && x <= s.right && s.top <= y && y <= s.bottom)
                    found = s.id;
            return found;
        };
        std::set<int> reachable;
        // Takes 13 by 13 points of each spot, borders included. Multiplying before dividing keeps
        // the last point exactly on the far border: a width of 100 gives 0, 8, 16 and so on up to
        // 100. A feature seen only between these points would count as hidden.
        for (const Spot& s : spots)
            for (int i = 0; i <= kSamples; ++i)
                for (int j = 0; j <= kSamples; ++j)
                    reachable.insert(pointAt(s.left + (s.right - s.left) * i / kSamples,
                                             s.top + (s.bottom - s.top) * j / kSamples));
        const int craterCount = static_cast<int>(squareCraters(craterRecords, z).size());
        const int mareCount = static_cast<int>(squareMaria(mareRecords, z).size());
        for (int id = 1; id <= craterCount; ++id)
            EXPECT_TRUE(reachable.count(id)) << "crater " << id;
        for (int id = kFirstMareId; id < kFirstMareId + mareCount; ++id)
            EXPECT_TRUE(reachable.count(id)) << "mare or mountain " << id;
    }
}

TEST(AtlasTopics, EveryLineRangeExistsAndNamesItsRecording)
{
    // Line numbers start at 1 and both ends belong to the topic, so 1 to 39 is 39 lines. Moving
    // lines in either text means changing the ranges here too.
    const struct {
        const char* title;
        const char* file;
        int first;
        int last;
    } topics[] = {
        {"Caratteristiche della superficie", "datilun.txt", 61, 101},
        {"Cartografie lunari", "datilun.txt", 201, 315},
        {"Disegnare La luna", "datilun.txt", 141, 196},
        {"Distanza Terra/Luna", "motilun.txt", 1, 39},
        {"Eclissi", "motilun.txt", 101, 159},
        {"Fasi Lunari", "motilun.txt", 71, 90},
        {"Il percorso della Luna in cielo", "motilun.txt", 301, 330},
        {"La geologia lunare", "motilun.txt", 191, 242},
        {"Le maree", "motilun.txt", 271, 298},
        {"Librazioni", "motilun.txt", 171, 182},
        {"L'uomo sulla Luna", "datilun.txt", 1, 25},
        {"Quanto ritarda la Luna ogni giorno", "motilun.txt", 341, 366},
        {"Rivoluzione", "motilun.txt", 51, 62},
        {"Rotazione", "motilun.txt", 251, 262},
        {"Sparizioni e apparizioni", "datilun.txt", 111, 134},
        {"Struttura interna", "datilun.txt", 31, 49},
    };
    for (const auto& t : topics) {
        SCOPED_TRACE(t.title);
        std::vector<std::string> lines;
        std::istringstream in(readAll(kProgramDir / t.file));
        for (std::string line; std::getline(in, line);) {
            // The texts are read in binary, so getline leaves the CR of each CR LF at the end of
            // the line.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        ASSERT_GE(static_cast<int>(lines.size()), t.last);
        std::string text;
        for (int i = t.first; i <= t.last; ++i)
            text += lines[i - 1] + "\n";
        EXPECT_FALSE(trim(lines[t.first - 1]).empty()) << "the topic starts with an empty line";
        std::string name;
        // The recording is named after the first 60 characters of the topic's text. The cut comes
        // before the dropping, so each dropped character shortens the name: "L'uomo sulla" would
        // give "Luomosulla". Changing the opening words of a topic therefore changes the file name
        // expected.
        for (char c : text.substr(0, std::min(text.size(), kWaveNameChars)))
            if (c != '\'' && c != '/' && c != ' ' && c != '.')
                name += c;
        const auto utf8 = utf8FromCp1252(name);
        ASSERT_TRUE(utf8);
        EXPECT_TRUE(isWave(kWaveDir / (*utf8 + ".wav"))) << *utf8;
    }
}

TEST(AtlasDrawings, CataloguesNameTheirDrawingsAndTexts)
{
    const fs::path dir = kDataDir / "disegni";
    const auto map = pictureSize(dir / "lunapic.bmp");
    ASSERT_TRUE(map);
    ASSERT_TRUE(pictureSize(dir / "luna.gif"));
    // Starts with the files that no catalogue entry names; the entries add their own below, and
    // the folder is compared with the result at the end.
    std::set<std::string> named = {"lunapic.bmp", "luna.gif", "elcra.txt", "elmar.txt"};
    for (const char* catalogue : {"elcra.txt", "elmar.txt"}) {
        SCOPED_TRACE(catalogue);
        const auto items = listItems(readAll(dir / catalogue));
        ASSERT_FALSE(items.empty());
        const int n = std::stoi(items[0]);
        ASSERT_TRUE(n >= 1 && n <= 201);
        // An entry is five items: title, drawing, text, x and y, the two files without their
        // extensions. Two entries make 11 items, the second starting at index 6. This check keeps
        // e[0] to e[4] inside the list.
        ASSERT_EQ(items.size(), 1u + 5u * n);
        for (int k = 0; k < n; ++k) {
            const auto* e = &items[1 + 5 * k];
            SCOPED_TRACE(e[0]);
            EXPECT_TRUE(pictureSize(dir / (e[1] + ".bmp")));
            EXPECT_TRUE(fs::is_regular_file(dir / (e[2] + ".txt")));
            const std::string text = readAll(dir / (e[2] + ".txt"));
            // The phrase is looked for in UTF-8 while the text is Windows-1252, so it is converted
            // first; an undefined byte gives an empty string and the search fails.
            EXPECT_NE(utf8FromCp1252(text).value_or("").find("non è il disegno di un osservatore"),
                      std::string::npos);
            // The position is in pixels of lunapic.bmp, so a new size for that picture affects
            // both catalogues.
            const int x = std::stoi(e[3]), y = std::stoi(e[4]);
            EXPECT_TRUE(x >= 0 && x < map->first && y >= 0 && y < map->second);
            named.insert(e[1] + ".bmp");
            named.insert(e[2] + ".txt");
        }
    }
    std::set<std::string> present;
    for (const auto& f : fs::directory_iterator(dir))
        present.insert(f.path().filename().string());
    // Equality works both ways: a file no catalogue names fails just as a missing one does. A
    // drawing shared by two entries counts once.
    EXPECT_EQ(present, named);
}

TEST(AtlasProgramFolder, ArrowPicturesAreThere)
{
    for (const char* name : {"frec_no", "frec_n", "frec_ne", "frec_o", "frec_e", "frec_so",
                             "frec_s", "frec_se", "freccia"}) {
        SCOPED_TRACE(name);
        // The size is read from the content, so a file of this name that is neither a GIF nor a
        // BMP fails as well.
        EXPECT_TRUE(pictureSize(kProgramDir / (std::string(name) + ".gif")));
    }
}

}  // namespace
