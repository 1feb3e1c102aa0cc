// The drawings' catalogues and descriptions and the topics of the
// information window: catalogue reading (count, five items an entry, at
// most 201 entries, names of 20 characters), the file names formed from
// catalogue items, rich text stripped to its text, the topics' line ranges
// and the recordings' names. Small files are written here; the delivered
// data folder is data/ORVO_4_0_1 and the topic files lie in data/.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "atlas/atlas_text.hpp"
#include "atlas/drawing_catalogue.hpp"
#include "atlas/moon_topics.hpp"
#include "../temp_dir.hpp"

namespace fs = std::filesystem;
using namespace orvo;

namespace {

const fs::path kProgramDir = fs::path(ORVO_PROGRAM_DATA_DIR);
const fs::path kDataDir = kProgramDir / "ORVO_4_0_1";

// A catalogue with its count written as declared and entries "C<k>".
std::string catalogue(int declared, int entries)
{
    std::string text = std::to_string(declared) + "\r\n";
    for (int k = 0; k < entries; ++k) {
        const std::string name = "C" + std::to_string(k);
        // x runs from 0 to 150 and y runs back from 150 to 0, so generated markers stay on a
        // 151-pixel map. Entry 151 starts again at (0, 150).
        text += "\"" + name + "\",\"" + name + "\",\"" + name + "\"," + std::to_string(k % 151) + "," +
                std::to_string(150 - k % 151) + "\r\n";
    }
    return text;
}

// Lines "riga 1" .. "riga count", ended by CR LF.
std::string numberedLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i) text += "riga " + std::to_string(i) + "\r\n";
    return text;
}

}  // namespace

// The count rules the read: too few entries is an error, while surplus ones are left unread. A
// count over 201 is refused whatever the file holds.
TEST(DrawingCatalogue, CountsUpTo201AreReadAndLargerOnesRefused)
{
    struct Case {
        const char* source;
        int declared;
        int written;
        bool read;
    };
    const Case cases[] = {
        {"empty catalogue", 0, 0, true},
        {"one entry", 1, 1, true},
        {"the largest catalogue, entries 0..200", 201, 201, true},
        {"a 202nd entry", 202, 202, false},
        {"a count above 201 with fewer entries", 300, 201, false},
        {"a file ending before its count", 5, 4, false},
        {"a negative count", -1, 0, false},
        {"more entries than the count: the rest is ignored", 2, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto read = ReadDrawingCatalogue(catalogue(c.declared, c.written), "elcra.txt");
        ASSERT_EQ(static_cast<bool>(read), c.read);
        if (c.read) {
            ASSERT_EQ(read->size(), static_cast<std::size_t>(c.declared));
            if (c.declared > 0) {
                // The last entry must be the last one counted, not the last one written: with a
                // count of 2 and five entries, it is "C1" followed by 18 blanks.
                EXPECT_EQ(read->back().Name, PadOrCut("C" + std::to_string(c.declared - 1), 20));
            }
        } else {
            // The second argument is not opened as a file here. It is the name that the error
            // carries, so a message can say which catalogue failed.
            EXPECT_EQ(read.error().file, "elcra.txt");
        }
    }
}

TEST(DrawingCatalogue, EntriesKeepTheirFieldsAndNamesTakeTwentyCharacters)
{
    // The items of an entry are name, picture, text, x and y. The first name has its 20th
    // character at the "d" of "dintorni". The second entry has no quotes and holds the two ends of
    // the signed 16-bit range.
    const std::string text =
        "3\r\n"
        "\"Mare Serenitatis e dintorni\",\"Mare_Serenitatis\",\"Mare_Serenitatis\",96,41\r\n"
        "Tycho,Tycho_pic,Tycho_txt,-32768,32767\r\n"
        "\"Plato\",\"Plato\",\"Plato\",67,16\r\n";
    const auto read = ReadDrawingCatalogue(text, "elmar.txt");
    ASSERT_TRUE(read) << read.error().message();
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[0].Name, "Mare Serenitatis e d");        // cut to 20
    EXPECT_EQ((*read)[0].PictureName, "Mare_Serenitatis");
    EXPECT_EQ((*read)[0].X, 96);
    EXPECT_EQ((*read)[0].Y, 41);
    EXPECT_EQ((*read)[1].Name, "Tycho               ");        // unquoted, padded to 20
    EXPECT_EQ((*read)[1].TextName, "Tycho_txt");
    EXPECT_EQ((*read)[1].X, -32768);                           // the 16-bit ends
    EXPECT_EQ((*read)[1].Y, 32767);
    EXPECT_EQ((*read)[2].Name.size(), 20u);
}

// One bad entry refuses the whole catalogue. The values 32768 and -32769 lie one step beyond each
// end of the range, so a limit that is off by one is caught.
TEST(DrawingCatalogue, DamagedEntriesAreRefused)
{
    struct Case {
        const char* source;
        const char* text;
    };
    const Case cases[] = {
        {"x beyond 16 bits", "1\r\n\"A\",\"A\",\"A\",32768,5\r\n"},
        {"y beyond 16 bits", "1\r\n\"A\",\"A\",\"A\",5,-32769\r\n"},
        {"x not a whole number", "1\r\n\"A\",\"A\",\"A\",5.5,5\r\n"},
        {"y not a number", "1\r\n\"A\",\"A\",\"A\",5,nord\r\n"},
        {"an entry without its y", "1\r\n\"A\",\"A\",\"A\",5\r\n"},
        {"a quote left open", "1\r\n\"A\",\"A\",\"A,5,5\r\n"},
        {"a count that is not a number", "molti\r\n"},
        {"an empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_FALSE(ReadDrawingCatalogue(c.text, "elcra.txt"));
    }
}

TEST(DrawingCatalogue, TheDeliveredCataloguesNameExistingDrawingsAndTexts)
{
    for (const char* file : {kCraterCatalogueFile, kFeatureCatalogueFile}) {
        SCOPED_TRACE(file);
        const auto read = LoadDrawingCatalogue(kDataDir / kDrawingsFolder / file);
        ASSERT_TRUE(read) << read.error().message();
        EXPECT_FALSE(read->empty());
        for (const DrawingCatalogEntry& e : *read) {
            SCOPED_TRACE(e.Name);
            const auto picture = DrawingPicturePath(kDataDir, e);
            const auto text = DrawingTextPath(kDataDir, e);
            // Both paths are optional, so they are asserted before being dereferenced. A refused
            // name in a delivered catalogue would stop the test here.
            ASSERT_TRUE(picture && text);
            EXPECT_TRUE(fs::is_regular_file(*picture));
            EXPECT_TRUE(fs::is_regular_file(*text));
            // Markers lie on the 151-pixel map.
            EXPECT_TRUE(e.X >= 0 && e.X < 151 && e.Y >= 0 && e.Y < 151);
        }
    }
    // A missing file is an error and not an empty catalogue, which would count as a successful
    // read.
    EXPECT_FALSE(LoadDrawingCatalogue(kDataDir / kDrawingsFolder / "nessuno.txt"));
}

TEST(DrawingCatalogue, NamesFromTheCatalogueStayInsideTheDrawingsFolder)
{
    test::TempDir data;
    data.write("disegni/Tycho.bmp", "");
    data.write("segreto.txt", "");
    DrawingCatalogEntry e;
    e.PictureName = "Tycho";
    e.TextName = "Tycho";
    EXPECT_EQ(DrawingPicturePath(data.path(), e)->filename(), "Tycho.bmp");
    // Tycho.txt was never written, yet a path comes back: the function forms and checks the name,
    // and whether the file exists is left to the reader.
    EXPECT_EQ(DrawingTextPath(data.path(), e)->filename(), "Tycho.txt");
    // Both kinds of slash are tried, because a backslash is an ordinary character on some systems
    // and a separator on others. The rest are an absolute path, a drive prefix, an empty name and
    // the parent folder itself.
    for (const char* name : {"../segreto", "..\\segreto", "/etc/passwd", "C:segreto", "", ".."}) {
        SCOPED_TRACE(name);
        e.PictureName = name;
        e.TextName = name;
        EXPECT_FALSE(DrawingPicturePath(data.path(), e));
        EXPECT_FALSE(DrawingTextPath(data.path(), e));
    }
}

TEST(DrawingDescription, RichTextIsStrippedToItsTextAndPlainTextStaysAsItIs)
{
    struct Case {
        const char* source;
        std::string file;
        std::string shown;   // UTF-8
    };
    const Case cases[] = {
        {"plain text with an accented letter (Windows-1252)", "Tycho \xE8 un cratere.\r\nSecondo.",
         "Tycho \xC3\xA8 un cratere.\nSecondo."},
        {"markup in plain text stays text", "<b>grassetto</b> & <i>no</i>", "<b>grassetto</b> & <i>no</i>"},
        {"rich text: tables dropped, paragraphs kept",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
         "\\pard\\f0\\fs20 Il cratere\\par {\\b Tycho}\\tab raggi\\par}",
         "Il cratere\nTycho\traggi\n"},
        {"rich text: escapes, hex bytes and Unicode with its replacement",
         "{\\rtf1 a\\{b\\}c\\\\d \\'e8 e \\u8364? f{\\*\\generator Riched20;}}",
         "a{b}c\\d \xC3\xA8 e \xE2\x82\xAC f"},
        {"rich text holding markup shows it as text", "{\\rtf1 <script>x</script>}", "<script>x</script>"},
        {"unbalanced rich text runs to the end", "{\\rtf1 {\\b aperto", "aperto"},
        {"a byte the code page leaves undefined", "a\x81z", "a?z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(DrawingDescriptionText(c.file), c.shown);
    }
}

TEST(MoonTopics, TheTableHoldsSixteenRangesThatDoNotOverlap)
{
    ASSERT_EQ(kInfoTopics.size(), 16u);
    EXPECT_STREQ(kInfoTopics[0].Title, "Caratteristiche della superficie");
    EXPECT_STREQ(kInfoTopics[kInteriorTopic].Title, "Struttura interna");
    for (std::size_t i = 0; i < kInfoTopics.size(); ++i) {
        const InfoTopic& a = kInfoTopics[i];
        EXPECT_LE(a.FirstLine, a.LastLine) << a.Title;
        for (std::size_t j = i + 1; j < kInfoTopics.size(); ++j) {
            const InfoTopic& b = kInfoTopics[j];
            // The names are compared as strings, since comparing two char pointers would compare
            // addresses. Ranges in different files cannot overlap.
            if (std::string(a.FileName) != b.FileName) continue;
            // Two ranges are apart when one ends before the other begins. The comparison is strict
            // because both ends belong to the range, so sharing a single line counts as an
            // overlap.
            EXPECT_TRUE(a.LastLine < b.FirstLine || b.LastLine < a.FirstLine) << a.Title << " / " << b.Title;
        }
    }
}

TEST(MoonTopics, TopicTextTakesItsLinesEachEndedByALineFeed)
{
    struct Case {
        const char* source;
        std::string file;
        int first;
        int last;
        std::string text;
    };
    // Lines are counted from 1 and both ends are included. In the mixed case CR LF counts as one
    // ending, so "a\nb\rc\r\n\r\nd" has five lines, the fourth empty. The last line gets a line
    // feed even if the file gave it none.
    const Case cases[] = {
        {"a range inside the file", numberedLines(10), 3, 5, "riga 3\nriga 4\nriga 5\n"},
        {"a range from line 1 drops nothing", numberedLines(10), 1, 2, "riga 1\nriga 2\n"},
        {"the last line of the file", numberedLines(10), 10, 10, "riga 10\n"},
        {"a file shorter than the range shows what exists", numberedLines(4), 3, 9, "riga 3\nriga 4\n"},
        {"a file ending before the range", numberedLines(2), 5, 9, ""},
        {"an empty file", "", 1, 3, ""},
        {"a last line without its end", "a\r\nb\r\nc", 2, 3, "b\nc\n"},
        {"line feeds and lone carriage returns end lines too", "a\nb\rc\r\n\r\nd", 1, 5, "a\nb\nc\n\nd\n"},
        {"empty lines count", "\r\n\r\nx\r\n", 3, 3, "x\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(TopicText(c.file, c.first, c.last), c.text);
    }
}

TEST(MoonTopics, TheRecordingIsNamedAfterTheFirstSixtyCharacters)
{
    struct Case {
        const char* source;
        std::string text;
        std::string name;
    };
    // The order matters in the second case: five groups of ten letters with their blanks take 55
    // characters, so five "f" fit within the sixty. Removing the blanks first would let in all
    // nine "f" and the bar. Line feeds are not removed, so a short text keeps its own.
    const Case cases[] = {
        {"apostrophes, slashes, blanks and full stops go; the comma stays",
         "L'uomo sulla Luna: 1969/1972, sei sbarchi.\n", "LuomosullaLuna:19691972,seisbarchi\n"},
        {"sixty characters are counted before the removal",
         "aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee fffffffff|gggg",
         "aaaaaaaaaabbbbbbbbbbccccccccccddddddddddeeeeeeeeeefffff"},
        {"a text shorter than sixty characters", "Breve.\n", "Breve\n"},
        {"an empty text", "", ""},
        {"Windows-1252 letters stay", "Mare della Serenit\xE0.", "MaredellaSerenit\xE0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(RecordingName(c.text), c.name);
    }
    // A name with a line feed is no file of the recordings' folder.
    test::TempDir data;
    fs::create_directories(data.path() / "lunawave");
    EXPECT_FALSE(TopicWavePath(data.path(), "Breve.\n"));
    // No such recording has been written, so the path is formed from the text alone. The blanks
    // and the full stop go, the comma stays and ".wav" is added.
    const auto wave = TopicWavePath(data.path(), "La Luna, vista da vicino.");
    ASSERT_TRUE(wave);
    EXPECT_EQ(*wave, data.path() / "lunawave" / "LaLuna,vistadavicino.wav");
}

TEST(MoonTopics, TheDeliveredTopicsStartOnTheirFirstLine)
{
    // Topic 0 holds lines 61 to 101 of datilun.txt: 41 lines.
    const std::string datilun = test::slurp(kProgramDir / "datilun.txt");
    const std::string text = TopicText(datilun, 61, 101);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 41);
    // rfind with position 0 can match just at the start, so this is a test for a prefix.
    EXPECT_EQ(text.rfind("La superficie della Luna", 0), 0u);
    std::set<std::string> names;
    for (const InfoTopic& t : kInfoTopics) {
        SCOPED_TRACE(t.Title);
        const std::string topic = TopicText(test::slurp(kProgramDir / t.FileName), t.FirstLine, t.LastLine);
        // Each line gives one line feed, so this count proves that the delivered file reaches the
        // end of the topic's range.
        EXPECT_EQ(std::count(topic.begin(), topic.end(), '\n'), t.LastLine - t.FirstLine + 1);
        // insert reports false for a name already present. Two topics with the same name would
        // share one recording.
        EXPECT_TRUE(names.insert(RecordingName(topic)).second);
        // A path comes back only if the name has no line feed, so a topic whose first line is
        // shorter than sixty characters would fail here.
        EXPECT_TRUE(TopicWavePath(kDataDir, topic));
    }
}
