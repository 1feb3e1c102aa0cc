// The zoom atlas readers: square file names, the two name indexes, the walk
// over the description records that builds a square's list, description
// assembly, FeatureFileName and the file names formed from file contents.
// Small record files are built here byte by byte; the delivered data folder
// is data/ORVO_4_0_1. Damaged files must be refused with the file's name.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "atlas/atlas_text.hpp"
#include "atlas/zoom_files.hpp"
#include "../temp_dir.hpp"

namespace fs = std::filesystem;
using namespace orvo;

namespace {

// Tests that use this path depend on the delivered contents, such as the 303 crater and 50 mare
// entries checked below. They copy files into a temporary directory before changing or removing
// any.
const fs::path kDataDir = fs::path(ORVO_PROGRAM_DATA_DIR) / "ORVO_4_0_1";

// A crater header: name (65), square (2), group length (2), skip (3), as
// the fields' text so that blank and odd fields can be written.
std::string craterHeader(const std::string& name, const std::string& square, const std::string& length,
                         const std::string& skip)
{
    // The widths add up to 65 + 2 + 2 + 3 = 72, the size of one record. Because PadOrCut fixes
    // each width, a blank or short field cannot move the fields after it.
    std::string r = PadOrCut(name, 65) + PadOrCut(square, 2) + PadOrCut(length, 2) + PadOrCut(skip, 3);
    // A record of another size would shift the records after it once they are joined. EXPECT is
    // used because ASSERT needs a function that returns void.
    EXPECT_EQ(r.size(), 72u);
    return r;
}

// Overload for well-formed headers: it formats the numbers right-aligned, then hands their text to
// the overload above, so both kinds of header go through the same padding.
std::string craterHeader(const std::string& name, int square, int length, int skip)
{
    char fields[16];
    // Square 9, length 3 and skip 5 give " 9 3  5", cut at offsets 0, 2 and 4 into the three
    // fields. The widths are minimums, so a three-digit square or length would push its neighbours
    // along and spoil the cut.
    std::snprintf(fields, sizeof fields, "%2d%2d%3d", square, length, skip);
    std::string f(fields);
    return craterHeader(name, f.substr(0, 2), f.substr(2, 2), f.substr(4, 3));
}

// A mare header: the squares it lies in marked with mark, name (44), length (3).
std::string mareHeader(const std::vector<int>& squares, const std::string& name, int length, char mark = 'X')
{
    // One character per square, with square s at index s - 1: {3, 7} marks indexes 2 and 6.
    // Callers must pass squares from 1 to 25, since the write is not checked. With 44 characters
    // of name and 3 of length the record again comes to 72.
    std::string map(25, '.');
    for (int s : squares) map[static_cast<std::size_t>(s - 1)] = mark;
    char len[8];
    // Above 999 the number would take a fourth character and make the record too long.
    std::snprintf(len, sizeof len, "%3d", length);
    return map + PadOrCut(name, 44) + len;
}

std::string textRecord(const std::string& text) { return PadOrCut(text, 72); }

// Joins the records without separators: a record's place follows from its size alone, so record n
// starts at byte (n - 1) * 72. Errors raised later from this file carry the given name.
DescriptionFile file(const std::vector<std::string>& records, const std::string& name)
{
    std::string bytes;
    for (const auto& r : records) bytes += r;
    auto f = DescriptionFile::FromBytes(bytes, name);
    EXPECT_TRUE(f.ok()) << f.error().message();
    // The failed check above does not end the test, so a failed result is replaced by a default
    // file instead of being dereferenced.
    return f.ok() ? *f : DescriptionFile{};
}

// Collects ListLine and not Name, because Name is cut to 20 characters while ListLine keeps a long
// name whole.
std::vector<std::string> names(const std::vector<SquareFeature>& features)
{
    std::vector<std::string> out;
    for (const auto& f : features) out.push_back(f.ListLine);
    return out;
}

// Three blocks in the order squares 9, 3, 12: 9 has two craters (one with a
// description of two records), 3 has one, 12 has one whose header's square
// field... is 12. A fourth block has a blank square field.
std::vector<std::string> craterFixture()
{
    // The records are numbered from 1: Alfa 1, Beta 4, Gamma 6, the long name 7, Delta 8, Senza
    // quadro 9. The skips of the headers that open a block lead 1 + 5 = 6, 6 + 1 = 7 and 7 + 2 =
    // 9, while group lengths lead from crater to crater inside a block. Beta and Delta can have
    // skip 0 because they do not open a block. Inserting a record means adjusting these numbers.
    return {
        craterHeader("Alfa", 9, 3, 5),   craterHeader("", "", "", "") /* text */,
        textRecord("seconda riga"),      craterHeader("Beta", 9, 2, 0),
        textRecord("Beta testo"),        craterHeader("Gamma", 3, 1, 1),
        craterHeader("Un nome di cratere molto lungo", 12, 1, 2), craterHeader("Delta", 12, 1, 0),
        craterHeader("Senza quadro", "  ", " 1", "  1"),
    };
}

TEST(ZoomFiles, SquareNamesHaveTwoDigits)
{
    const struct {
        int square;
        const char* picture;
        const char* hotSpots;
    } cases[] = {{1, "luna01.gif", "quadro01.lis"},
                 {7, "luna07.gif", "quadro07.lis"},
                 {12, "luna12.gif", "quadro12.lis"},
                 {25, "luna25.gif", "quadro25.lis"}};
    for (const auto& c : cases) {
        // Adds the case to any failure message from this pass of the loop; the checks stand on the
        // same source lines for all cases.
        SCOPED_TRACE(c.square);
        EXPECT_EQ(SquarePictureName(c.square), c.picture);
        EXPECT_EQ(SquareHotSpotName(c.square), c.hotSpots);
    }
}

TEST(ZoomFiles, IndexReadsNamesSquaresAndOnlyTheFirstEntries)
{
    const std::string text =
        "\"Copernicus\",19,0\r\n"
        "\"Un nome molto pi\xf9 lungo di venti\",3,4,8,9,0\r\n"
        "\"Senza quadri\",0\r\n"
        "Non virgolettato,25,0\r\n"
        "\"oltre\",99,99,99,99,99,99\r\n";   // after the entries read: ignored
    // Asking for 4 entries stops before the fifth, whose squares are out of range and lack a
    // closing 0. Reading it would make the whole index fail.
    const auto index = ReadZoomIndex(text, "elcra.kvq", 4);
    // gtest builds the message only when the check fails, so error() is not called on a good
    // result. ASSERT ends the test before the result is dereferenced.
    ASSERT_TRUE(index.ok()) << index.error().message();
    ASSERT_EQ(index->size(), 4u);
    const auto& e = *index;
    // Names come back padded to 20: here ten letters and ten blanks. The closing 0 ends the
    // squares and is not counted, so 19,0 gives a SquareCount of 1.
    EXPECT_EQ(e[0].Name, "Copernicus          ");
    EXPECT_EQ(e[0].SquareCount, 1);
    EXPECT_EQ(e[0].Squares[0], 19);
    EXPECT_EQ(e[1].Name, "Un nome molto pi\xf9 lu");   // 20 bytes of Windows-1252 text
    EXPECT_EQ(e[1].SquareCount, 4);
    EXPECT_EQ((std::vector<int>{e[1].Squares[0], e[1].Squares[1], e[1].Squares[2], e[1].Squares[3]}),
              (std::vector<int>{3, 4, 8, 9}));
    EXPECT_EQ(e[2].SquareCount, 0);
    EXPECT_EQ(e[3].Name, "Non virgolettato    ");
    EXPECT_EQ(e[3].Squares[0], 25);
}

TEST(ZoomFiles, DamagedIndexIsRefusedWithItsName)
{
    const struct {
        const char* what;
        const char* text;
        // How many entries the reader is told to expect. The first case supplies two and asks for
        // three; the others ask for one entry and break that one.
        int entries;
    } cases[] = {
        {"too few entries", "\"A\",1,0\r\n\"B\",2,0\r\n", 3},
        {"five squares without the closing 0", "\"A\",1,2,3,4,5\r\n", 1},
        {"square 26", "\"A\",26,0\r\n", 1},
        {"negative square", "\"A\",-1,0\r\n", 1},
        {"not a whole number", "\"A\",1.5,0\r\n", 1},
        {"not a number", "\"A\",uno,0\r\n", 1},
        {"ends inside an entry", "\"A\",1", 1},
        {"quote left open", "\"A,1,0\r\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto index = ReadZoomIndex(c.text, "elmar.kvq", c.entries);
        ASSERT_FALSE(index.ok());
        EXPECT_EQ(index.error().file, "elmar.kvq");
        EXPECT_NE(index.error().message().find("elmar.kvq"), std::string::npos);
    }
}

TEST(ZoomFiles, DeliveredIndexesLoad)
{
    const auto indexes = LoadZoomIndexes(kDataDir);
    ASSERT_TRUE(indexes.ok()) << indexes.error().message();
    EXPECT_EQ(indexes->CraterIndex.size(), 303u);
    EXPECT_EQ(indexes->MareIndex.size(), 50u);
    for (const auto& e : indexes->CraterIndex) {
        EXPECT_EQ(e.Name.size(), kZoomNameLength);
        // The reader accepts an entry without squares, as "Senza quadri" shows above, so this is a
        // property of the delivered craters and not of the format.
        EXPECT_GE(e.SquareCount, 1) << e.Name;
    }
}

TEST(ZoomFiles, MissingIndexIsReportedByName)
{
    orvo::test::TempDir dir;
    const auto indexes = LoadZoomIndexes(dir.path());
    ASSERT_FALSE(indexes.ok());
    // Both indexes are absent from the empty folder; the error must name the crater index.
    EXPECT_EQ(indexes.error().file, "elcra.kvq");
}

TEST(ZoomFiles, CraterWalkJumpsFromBlockToBlock)
{
    // A walk for square 12 meets Alfa's header at record 1, jumps to 6, then to 7, and there lists
    // records 7 and 8 until the header at 9 does not match. For square 7 the jumps go on from 9 to
    // 10, past the last record, which gives an empty list and no error.
    const DescriptionFile craters = file(craterFixture(), "crateri.lun");
    const struct {
        const char* source;
        int square;
        std::vector<std::string> names;
    } cases[] = {
        {"first block", 9, {"Alfa", "Beta"}},
        {"a later block, after one jump", 3, {"Gamma"}},
        {"the last block, after two jumps", 12, {"Un nome di cratere molto lungo", "Delta"}},
        {"a square without a block: jumps to the end of the file", 7, {}},
        {"a header with a blank square field never matches", 25, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto list = WalkSquareCraters(craters, c.square);
        ASSERT_TRUE(list.ok()) << list.error().message();
        EXPECT_EQ(names(*list), c.names);
    }
    const auto nine = WalkSquareCraters(craters, 9);
    ASSERT_TRUE(nine.ok());
    // Record numbers count from 1. Alfa's group is its header and two text records, so Beta's
    // header stands at 1 + 3 = 4.
    EXPECT_EQ((*nine)[0].Record, 1);
    EXPECT_EQ((*nine)[0].GroupLength, 3);
    EXPECT_EQ((*nine)[1].Record, 4);
    const auto twelve = WalkSquareCraters(craters, 12);
    ASSERT_TRUE(twelve.ok());
    // The list shows the whole name; the title and file names use 20 characters.
    EXPECT_EQ((*twelve)[0].Name, "Un nome di cratere m");
}

TEST(ZoomFiles, MareWalkTakesCapitalXOnly)
{
    // Mare headers have no skip field, so the walk goes from group to group: record 1, then 1 + 2
    // = 3, then 4. The header marked with a small x is not listed for square 7, yet its length is
    // still needed to reach Montes Secondi.
    const DescriptionFile maria = file({mareHeader({3, 7}, "Mare Primo", 2), textRecord("testo"),
                                        mareHeader({7}, "Mons Minuscolo", 1, 'x'),
                                        mareHeader({12}, "  Montes Secondi  ", 1)},
                                       "marimont.lun");
    const struct {
        int square;
        std::vector<std::string> names;
    } cases[] = {{7, {"Mare Primo"}}, {3, {"Mare Primo"}}, {12, {"Montes Secondi"}}, {1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.square);
        const auto list = WalkSquareMaria(maria, c.square);
        ASSERT_TRUE(list.ok()) << list.error().message();
        EXPECT_EQ(names(*list), c.names);
    }
}

TEST(ZoomFiles, SquareListPutsCratersFirst)
{
    const DescriptionFile maria = file({mareHeader({9, 12}, "Mare Primo", 1)}, "marimont.lun");
    const SquareTextFiles files{file(craterFixture(), "crateri.lun"), maria};
    // Its single crater lies in square 9, so square 12 gets an empty crater list while the shared
    // mare header still marks it.
    const SquareTextFiles noCratersIn12{file({craterHeader("Alfa", 9, 1, 1)}, "crateri.lun"), maria};
    const struct {
        const char* source;
        const SquareTextFiles* files;
        int square;
        std::vector<std::string> lines;
        int craterCount;
    } cases[] = {
        {"craters, then a mare", &files, 9, {"Alfa", "Beta", "Mare Primo"}, 2},
        {"craters only", &files, 3, {"Gamma"}, 1},
        {"a long name is listed whole", &files, 12, {"Un nome di cratere molto lungo", "Delta", "Mare Primo"}, 2},
        {"a mare only", &noCratersIn12, 12, {"Mare Primo"}, 0},
        {"neither", &files, 20, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // The text "0" declares no hot spots. That keeps the lists apart from the check that
        // hot-spot ids name existing entries.
        const auto z = BuildZoomSquare(*c.files, c.square, "0\r\n");
        ASSERT_TRUE(z.ok()) << z.error().message();
        EXPECT_EQ(z->ListLines(), c.lines);
        EXPECT_EQ(z->SquareCraterCount(), c.craterCount);
    }
}

TEST(ZoomFiles, DescriptionJoinsRecordsWithOneBlank)
{
    const DescriptionFile craters = file(craterFixture(), "crateri.lun");
    const auto nine = WalkSquareCraters(craters, 9);
    ASSERT_TRUE(nine.ok());
    const auto alfa = ReadDescription(craters, (*nine)[0]);
    ASSERT_TRUE(alfa.ok());
    // Two description records, the first all blanks: the second's text,
    // preceded by one blank, without its padding.
    EXPECT_EQ(*alfa, " seconda riga");
    const auto gamma = WalkSquareCraters(craters, 3);
    ASSERT_TRUE(gamma.ok());
    const auto empty = ReadDescription(craters, (*gamma)[0]);
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(*empty, "") << "a group of length 1 has no description";

    // Five records from record 8 would end at 8 + 5 - 1 = 12, but the fixture has nine. The reader
    // must check the range itself, since a SquareFeature can be built by hand.
    SquareFeature outside{"X", 8, 5, "X"};
    EXPECT_FALSE(ReadDescription(craters, outside).ok());
}

TEST(ZoomFiles, DescriptionRunsOnFromRecordToRecordWithOneBlank)
{
    const DescriptionFile craters =
        file({craterHeader("Alfa", 9, 3, 3), textRecord("Il Sole vi sorge a"), textRecord("colongitudine 2°.")},
             "crateri.lun");
    const auto nine = WalkSquareCraters(craters, 9);
    ASSERT_TRUE(nine.ok());
    const auto alfa = ReadDescription(craters, (*nine)[0]);
    ASSERT_TRUE(alfa.ok());
    // The first text record is preceded by a blank as well, so a description that is not empty
    // starts with one. Code that shows or searches the text may need to trim it.
    EXPECT_EQ(*alfa, " Il Sole vi sorge a colongitudine 2°.");
}

TEST(ZoomFiles, DeliveredDescriptionsHaveNoRunOfBlanks)
{
    int described = 0;
    for (int z = 1; z <= kZoomSquareCount; ++z) {
        SCOPED_TRACE(z);
        const auto square = popola(kDataDir, z);
        ASSERT_TRUE(square.ok()) << square.error().message();
        const int maria = static_cast<int>(square->SquareMaria.size());
        // Craters take the ids from 1 and maria those from kFirstMareId, so the two runs are built
        // separately; the numbers between them name nothing.
        std::vector<int> ids;
        for (int id = 1; id <= square->SquareCraterCount(); ++id) ids.push_back(id);
        for (int id = kFirstMareId; id < kFirstMareId + maria; ++id) ids.push_back(id);
        for (int id : ids) {
            const auto text = DescribeFeature(*square, id);
            ASSERT_TRUE(text.ok()) << text.error().message();
            // The blank in front is trimmed first. Two blanks in a row that remain would come from
            // padding kept at a join or from the record text itself.
            const std::string inside = TrimBlanks(*text);
            EXPECT_EQ(inside.find("  "), std::string::npos) << inside;
            ++described;
        }
    }
    // Keeps the test from passing when few or no descriptions were read. A feature that lies in
    // several squares counts once in each.
    EXPECT_GT(described, 303);
}

TEST(ZoomFiles, DamagedRecordsAreRefusedAtTheFirstBadField)
{
    std::vector<std::string> many;
    // Each group is one record long, so the 51 headers follow each other and the last exceeds the
    // limit of 50. The skip of 51 leads from record 1 to 52, just past the end, which is how the
    // search for square 5 at the bottom of this test finishes.
    for (int k = 0; k < 51; ++k) many.push_back(craterHeader("C" + std::to_string(k), 4, 1, 51));
    std::vector<std::string> manyMaria;
    for (int k = 0; k < 51; ++k) manyMaria.push_back(mareHeader({4}, "M" + std::to_string(k), 1));
    const struct {
        const char* what;
        std::vector<std::string> records;
        bool maria;
        int square;
        // The colon belongs to the expected text: without it "record 1" would also be found in
        // "record 12".
        const char* record;
    } cases[] = {
        {"crater GroupLength 0", {craterHeader("A", 4, 0, 1)}, false, 4, "record 1:"},
        {"crater GroupLength blank", {craterHeader("A", "4", "  ", "1")}, false, 4, "record 1:"},
        {"SquareSkip 0 in a block's first header", {craterHeader("A", 4, 1, 0)}, false, 9, "record 1:"},
        {"crater group past the end of the file", {craterHeader("A", 4, 3, 3)}, false, 4, "record 1:"},
        {"more than 50 craters in a square", many, false, 4, "record 51:"},
        {"mare GroupLength 0", {mareHeader({4}, "M", 0)}, true, 1, "record 1:"},
        {"mare group past the end of the file", {mareHeader({4}, "M", 2)}, true, 1, "record 1:"},
        {"more than 50 maria in a square", manyMaria, true, 4, "record 51:"},
    };
    // Where a field is checked matters here. The zero skip is met while looking for square 9,
    // which has to jump over the block of square 4. The mare lengths are refused for square 1,
    // which the header does not mark, so they are checked before any match.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const char* name = c.maria ? "marimont.lun" : "crateri.lun";
        // These bytes are whole records and load without error; the refusal under test comes from
        // the walk.
        const DescriptionFile f = file(c.records, name);
        const auto list = c.maria ? WalkSquareMaria(f, c.square) : WalkSquareCraters(f, c.square);
        ASSERT_FALSE(list.ok());
        EXPECT_EQ(list.error().file, name);
        EXPECT_NE(list.error().message().find(c.record), std::string::npos) << list.error().message();
    }
    // A walk that cannot find its square's block at all still ends.
    const auto ends = WalkSquareCraters(file(many, "crateri.lun"), 5);
    ASSERT_TRUE(ends.ok());
    EXPECT_TRUE(ends->empty());
}

TEST(ZoomFiles, DescriptionFileMustBeWholeRecordsAndAddressable)
{
    // Two records and 10 bytes more, 154 in all, so the size is not a multiple of 72.
    const auto partial = DescriptionFile::FromBytes(std::string(72 * 2 + 10, ' '), "crateri.lun");
    ASSERT_FALSE(partial.ok());
    EXPECT_EQ(partial.error().file, "crateri.lun");
    // 32767, the largest signed 16-bit number, is the highest record count accepted. This file has
    // one record more, and the check below sits exactly on the limit.
    const auto tooMany = DescriptionFile::FromBytes(std::string(72 * 32768, ' '), "marimont.lun");
    ASSERT_FALSE(tooMany.ok());
    EXPECT_EQ(tooMany.error().file, "marimont.lun");
    EXPECT_TRUE(DescriptionFile::FromBytes(std::string(72 * 32767, ' '), "marimont.lun").ok());
    // No records is a valid file at this level. It is popola that refuses an empty description
    // file, as a later test shows.
    EXPECT_TRUE(DescriptionFile::FromBytes("", "marimont.lun").ok());
}

TEST(ZoomFiles, HotSpotIdsMustNameAnEntryOfTheSquare)
{
    SquareTextFiles files{file(craterFixture(), "crateri.lun"), file({mareHeader({9}, "Mare", 1)}, "marimont.lun")};
    // Square 9 lists craters 1, 2 and mare 101.
    const struct {
        const char* what;
        // A hot-spot line holds four pairs of coordinate and link for left, top, right and bottom,
        // and the link of the last pair is the feature's id. The highlight lines that follow hold
        // a rectangle and an id. Both places are tried with ids that do not exist.
        const char* text;
        bool ok;
    } cases[] = {
        {"crater 2 and mare 101", "2\r\n0,1,0,1,10,1,10,2\r\n5,2,5,2,20,2,20,101\r\n0,0,10,10,2\r\n5,5,20,20,101\r\n", true},
        {"hot spot names crater 3", "1\r\n0,1,0,1,10,1,10,3\r\n0,0,10,10,1\r\n", false},
        {"hot spot names mare 102", "1\r\n0,1,0,1,10,1,10,102\r\n0,0,10,10,1\r\n", false},
        {"hot spot names id 0", "1\r\n0,1,0,1,10,1,10,0\r\n0,0,10,10,1\r\n", false},
        {"highlight names crater 51", "1\r\n0,1,0,1,10,1,10,1\r\n0,0,10,10,51\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto z = BuildZoomSquare(files, 9, c.text);
        EXPECT_EQ(z.ok(), c.ok);
        if (!z.ok()) {
            // The text was passed in from memory, so the name in the error is formed from the
            // square number, 9 giving quadro09.lis.
            EXPECT_EQ(z.error().file, "quadro09.lis");
        }
    }
    EXPECT_FALSE(BuildZoomSquare(files, 0, "0").ok());
    EXPECT_FALSE(BuildZoomSquare(files, 26, "0").ok());
}

// The hot spot under a point by its definition: among the rectangles that
// hold it (borders included), the one whose Left entry is last.
int hotSpotByDefinition(const SquareHitIndex& h, int x, int y)
{
    // Stays 0 when no rectangle holds the point; no feature has id 0.
    int found = 0;
    for (int k = 0; k < h.Count; ++k) {
        // Links count from 1, hence the - 1. They are followed from left to top to right to
        // bottom, because each edge table has an order of its own and entry k of one need not
        // belong to entry k of another. A link outside its table would read out of bounds here.
        const EdgeEntry& top = h.Top[static_cast<std::size_t>(h.Left[k].Link - 1)];
        const EdgeEntry& right = h.Right[static_cast<std::size_t>(top.Link - 1)];
        const EdgeEntry& bottom = h.Bottom[static_cast<std::size_t>(right.Link - 1)];
        if (h.Left[k].Coordinate <= x && x <= right.Coordinate && top.Coordinate <= y && y <= bottom.Coordinate) {
            // A later match replaces an earlier one. With the two rectangles of the valid case
            // above, the point (7, 7) lies in both, and 101 replaces 2.
            found = bottom.Link;
        }
    }
    return found;
}

TEST(ZoomFiles, EveryDeliveredSquareBuildsAndFindsItsFeatures)
{
    constexpr int kGridPixels = 3;   // the pointer every 3 pixels of the 490 x 500 picture
    for (int z = 1; z <= kZoomSquareCount; ++z) {
        SCOPED_TRACE(z);
        const auto square = popola(kDataDir, z);
        ASSERT_TRUE(square.ok()) << square.error().message();
        EXPECT_FALSE(square->ListLines().empty());
        EXPECT_GT(square->HitIndex.Count, 0);
        for (int id = 1; id <= square->SquareCraterCount(); ++id) {
            const auto text = DescribeFeature(*square, id);
            ASSERT_TRUE(text.ok()) << text.error().message();
            // The text is trimmed before the check, because a description made of blanks would
            // otherwise count as present.
            EXPECT_FALSE(TrimBlanks(*text).empty()) << id;
        }
        for (int id = kFirstMareId; id < kFirstMareId + static_cast<int>(square->SquareMaria.size()); ++id) {
            const auto text = DescribeFeature(*square, id);
            ASSERT_TRUE(text.ok()) << text.error().message();
            EXPECT_FALSE(TrimBlanks(*text).empty()) << id;
        }
        int mismatches = 0;
        // The grid starts and ends outside the picture to cover misses and its borders: 166 by 169
        // points for each square. FindHotSpot takes pixels, while the definition compares stored
        // coordinates and needs the pixels multiplied by kUnitsPerPixel. Counting mismatches gives
        // one failure per square instead of thousands.
        for (int px = -3; px <= 493; px += kGridPixels)
            for (int py = -3; py <= 503; py += kGridPixels)
                mismatches += FindHotSpot(square->HitIndex, px, py) !=
                              hotSpotByDefinition(square->HitIndex, px * kUnitsPerPixel, py * kUnitsPerPixel);
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(ZoomFiles, FeatureIdsNameCratersThenMaria)
{
    const DescriptionFile craters = file(craterFixture(), "crateri.lun");
    const DescriptionFile maria =
        file({mareHeader({9}, "Mare Primo", 2), textRecord("del mare"), mareHeader({9}, "Mons", 1)}, "marimont.lun");
    // The SquareTextFiles object is a temporary that ends with this statement, yet descriptions
    // are read through z further down, so the square must not rely on it.
    const auto z = BuildZoomSquare(SquareTextFiles{craters, maria}, 9, "0");
    ASSERT_TRUE(z.ok());
    const struct {
        int id;
        const char* name;   // nullptr: no entry
    } cases[] = {{1, "Alfa"}, {2, "Beta"}, {3, nullptr}, {0, nullptr}, {100, nullptr},
                 {101, "Mare Primo"}, {102, "Mons"}, {103, nullptr}};
    // The ids without an entry sit at the edges of both runs: 0 and 3 around the two craters, 100
    // and 103 around the two maria.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const SquareFeature* f = FeatureById(*z, c.id);
        EXPECT_EQ(f != nullptr, c.name != nullptr);
        if (f && c.name) {
            EXPECT_EQ(f->ListLine, c.name);
        }
        EXPECT_EQ(DescribeFeature(*z, c.id).ok(), c.name != nullptr);
    }
    // Id 101 reads its description from the maria's file.
    EXPECT_EQ(DescribeFeature(*z, 101).value(), " del mare");
    EXPECT_EQ(DescribeFeature(*z, 1).value(), " seconda riga");
}

TEST(ZoomFiles, MissingFilesOfASquareAreReportedByName)
{
    orvo::test::TempDir dir;
    const fs::path zoom = dir.path() / "zoom";
    fs::create_directories(zoom);
    // The files are added one at a time in the order in which popola asks for them, so each call
    // must get one file further. Reading them in another order would change the names expected
    // here.
    auto z = popola(dir.path(), 7);
    ASSERT_FALSE(z.ok());
    EXPECT_EQ(z.error().file, "crateri.lun");
    fs::copy_file(kDataDir / "zoom" / "crateri.lun", zoom / "crateri.lun");
    z = popola(dir.path(), 7);
    ASSERT_FALSE(z.ok());
    EXPECT_EQ(z.error().file, "marimont.lun");
    fs::copy_file(kDataDir / "zoom" / "marimont.lun", zoom / "marimont.lun");
    z = popola(dir.path(), 7);
    ASSERT_FALSE(z.ok());
    EXPECT_EQ(z.error().file, "quadro07.lis");
    fs::copy_file(kDataDir / "zoom" / "quadro07.lis", zoom / "quadro07.lis");
    // The square loads without its picture and without the name indexes, neither of which was
    // copied.
    EXPECT_TRUE(popola(dir.path(), 7).ok());
    EXPECT_FALSE(popola(dir.path(), 0).ok());
}

// An empty description file leaves the square's hot spots naming entries
// that do not exist: the empty file is the one reported.
TEST(ZoomFiles, EmptyDescriptionFileIsReportedAgainstItself)
{
    for (const char* empty : {"crateri.lun", "marimont.lun"}) {
        SCOPED_TRACE(empty);
        orvo::test::TempDir dir;
        fs::copy(kDataDir / "zoom", dir.path() / "zoom");
        // Replaces the copied file with one of no bytes; the delivered folder stays as it was.
        dir.write(std::string("zoom/") + empty, "");
        const auto z = popola(dir.path(), 13);
        ASSERT_FALSE(z.ok());
        // Compared whole, so that a complaint about square 13's hot-spot file cannot pass.
        EXPECT_EQ(z.error().message(), std::string(empty) + ": file vuoto");
    }
}

TEST(ZoomFiles, FeatureFileNameDropsBlanksAndFullStops)
{
    // Blanks and full stops go wherever they stand, inside the name too, while hyphens,
    // apostrophes and accented letters stay.
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"Mare Nubium.", "MareNubium"},
        {"  Rima Ariadaeus    ", "RimaAriadaeus"},
        {"Mons Rümker", "MonsRümker"},
        {"Dorsa Smirnov-O'Day", "DorsaSmirnov-O'Day"},
        {"M. St. Helena", "MStHelena"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FeatureFileName(c.name), c.file);
    }
    // Two names that agree in their first 20 characters share their files.
    EXPECT_EQ(FeatureFileName(PadOrCut("Montes Caucasus Nord", kZoomNameLength)),
              FeatureFileName(PadOrCut("Montes Caucasus Nordest", kZoomNameLength)));
}

TEST(ZoomFiles, NamesFromFilesBecomeFileNamesOnlyInsideTheirFolder)
{
    orvo::test::TempDir dir;
    const fs::path folder = dir.path() / "crateri";
    fs::create_directories(folder);
    fs::create_directories(dir.path() / "altrove");
    // The link's target must exist, or the refusal could come from a dangling link instead of from
    // a target outside the folder.
    std::ofstream(dir.path() / "altrove" / "Fuori.bmp") << "x";
    fs::create_symlink(dir.path() / "altrove" / "Fuori.bmp", folder / "Fuori.bmp");
    const struct {
        const char* what;
        // A std::string because one case is joined from two parts: written together, "\x01b" would
        // be read as a single hexadecimal escape.
        std::string name;
        bool accepted;
    } cases[] = {
        {"a plain name", "Copernicus", true},
        {"accents in Windows-1252", "Mons R\xfcmker", true},
        {"apostrophe and hyphen", "O'Day-Smirnov", true},
        {"slash", "../altrove/x", false},
        {"backslash", "..\\altrove", false},
        {"colon", "C:x", false},
        {"control character", std::string("a\x01") + "b", false},
        {"line end", "a\nb", false},
        {"dot dot", "..", false},
        {"empty", "", false},
        {"undefined code-page byte", "a\x81", false},
        {"symbolic link out of the folder", "Fuori", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = FileInFolder(folder, c.name, ".bmp");
        // Acceptance does not depend on the file being there: the folder holds nothing but the
        // link, and "Copernicus" is still accepted.
        EXPECT_EQ(path.has_value(), c.accepted);
        if (path) {
            EXPECT_EQ(path->parent_path(), folder);
        }
    }
    // The name comes in as Windows-1252, where ü is the single byte FC, and must leave as UTF-8 to
    // match the file name on disk.
    const auto accented = FileInFolder(folder, "Mons R\xfcmker", ".bmp");
    ASSERT_TRUE(accented);
    EXPECT_EQ(accented->filename().string(), "Mons Rümker.bmp");

    // The delivered close-ups and recordings are found from the names.
    const auto closeUp = FeatureCloseUpPath(kDataDir, "Copernicus          ");
    // The name is given with its padding, as the index and the lists hold it; the blanks must be
    // gone before the extension is added.
    ASSERT_TRUE(closeUp);
    EXPECT_EQ(closeUp->parent_path().filename(), "crateri");
    EXPECT_EQ(closeUp->filename(), "Copernicus.bmp");
    const auto wave = FeatureWavePath(kDataDir, "Mare Nubium.");
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->filename(), "MareNubium.wav");
}

}  // namespace
