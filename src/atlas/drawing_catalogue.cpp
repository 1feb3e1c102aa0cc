/*
 * Reads the catalogues of drawings, forms the paths of an entry's two files and turns a
 * description file into UTF-8 text. LoadDrawingCatalogue fetches the bytes; ReadDrawingCatalogue
 * parses them and stops at the first error, returning no partial list. The picture and text names
 * are stored unchecked and go through FileInFolder when a path is asked for. Description bytes
 * stay in Windows-1252 through RtfToPlainText and become UTF-8 in the last step of
 * DrawingDescriptionText.
 */
#include "atlas/drawing_catalogue.hpp"

#include <array>
#include <cctype>
#include <limits>
#include <string_view>

#include "atlas/atlas_text.hpp"
#include "platform/files.hpp"
#include "platform/list_input.hpp"

namespace orvo {

namespace fs = std::filesystem;

namespace {

constexpr int kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

// Destinations of rich text whose groups hold no text to show.
constexpr std::array<std::string_view, 16> kHiddenDestinations = {
    "fonttbl", "colortbl", "stylesheet", "info",   "pict",     "object",   "header",     "footer",
    "headerl", "headerr",  "footerl",    "footerr", "listtable", "listoverridetable", "generator", "themedata"};

bool hiddenDestination(std::string_view word)
{
    for (const std::string_view d : kHiddenDestinations)
        if (d == word) return true;
    return false;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The Windows-1252 byte of a Unicode character, or "?" when it has none.
char codePageByte(long code)
{
    if (code < 0) code += 65536;  // \u takes a signed 16-bit value
    if ((code >= 0x20 && code < 0x80) || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    static constexpr std::array<char16_t, 32> kHigh = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == code) return static_cast<char>(0x80 + i);
    if (code == '\n' || code == '\t') return static_cast<char>(code);
    return '?';
}

}  // namespace

Result<std::vector<DrawingCatalogEntry>> ReadDrawingCatalogue(const std::string& text, const std::string& fileName)
{
    ListReader reader(text, fileName);
    const auto count = ReadWholeNumber(reader, 0, kInt16Max, "numero delle voci");
    if (!count) return count.error();
    // A count of 300 gets this message, one of 40000 the range message of ReadWholeNumber. Both
    // checks come before the reserve below.
    if (*count > kMaxDrawingEntries) {
        return Error{fileName, 1,
                     std::to_string(*count) + " voci, più delle " + std::to_string(kMaxDrawingEntries) +
                         " che un elenco può avere"};
    }
    std::vector<DrawingCatalogEntry> entries;
    entries.reserve(static_cast<std::size_t>(*count));
    for (int k = 0; k < *count; ++k) {
        const std::string entry = "voce " + std::to_string(k + 1);
        if (reader.atEnd()) {
            return reader.errorHere("il file finisce alla voce " + std::to_string(k + 1) + " di " +
                                    std::to_string(*count));
        }
        DrawingCatalogEntry e;
        const auto name = reader.readText();
        if (!name) return name.error();
        e.Name = PadOrCut(*name, kDrawingNameLength);
        const auto picture = reader.readText();
        if (!picture) return picture.error();
        e.PictureName = *picture;
        const auto description = reader.readText();
        if (!description) return description.error();
        e.TextName = *description;
        const auto x = ReadWholeNumber(reader, kInt16Min, kInt16Max, "x della " + entry);
        if (!x) return x.error();
        const auto y = ReadWholeNumber(reader, kInt16Min, kInt16Max, "y della " + entry);
        if (!y) return y.error();
        e.X = static_cast<std::int16_t>(*x);
        e.Y = static_cast<std::int16_t>(*y);
        entries.push_back(std::move(e));
    }
    return entries;
}

Result<std::vector<DrawingCatalogEntry>> LoadDrawingCatalogue(const fs::path& path)
{
    const auto bytes = readFile(path);
    if (!bytes) return bytes.error();
    return ReadDrawingCatalogue(*bytes, path.filename().string());
}

std::optional<fs::path> DrawingPicturePath(const fs::path& dataDir, const DrawingCatalogEntry& entry)
{
    return FileInFolder(findNoCase(dataDir, kDrawingsFolder), entry.PictureName, ".bmp");
}

std::optional<fs::path> DrawingTextPath(const fs::path& dataDir, const DrawingCatalogEntry& entry)
{
    return FileInFolder(findNoCase(dataDir, kDrawingsFolder), entry.TextName, ".txt");
}

// Makes one pass over the bytes with a stack of groups: "{" copies the current settings, "}" drops
// them, and emit decides whether a character reaches the output. For example {\rtf1{\fonttbl
// Arial;}\'e8\par} gives the byte 0xE8 and a line feed.
std::string RtfToPlainText(const std::string& rtf)
{
    struct Group {
        bool hidden = false;
        int skipAfterUnicode = 1;   // \ucN
    };
    // The outermost settings are never popped, so groups.back() exists even after surplus closing
    // braces.
    std::vector<Group> groups{Group{}};
    std::string out;
    int pendingSkip = 0;            // replacement characters left after a \uN
    bool groupStart = false;        // the last token opened a group
    const std::size_t n = rtf.size();
    auto emit = [&](char c) {
        // The skip is counted before hidden is looked at, so replacement characters in a hidden
        // group are used up as well.
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        if (!groups.back().hidden) out += c;
    };
    for (std::size_t i = 0; i < n;) {
        const char c = rtf[i];
        if (c == '{') {
            // Inheriting hidden keeps the groups nested in a font table out of the text too.
            groups.push_back(groups.back());
            groupStart = true;
            pendingSkip = 0;
            ++i;
            continue;
        }
        if (c == '}') {
            if (groups.size() > 1) groups.pop_back();
            groupStart = false;
            pendingSkip = 0;
            ++i;
            continue;
        }
        // Raw line ends are layout of the file and not text. They leave groupStart and pendingSkip
        // as they are, so a destination word on the line after its brace still hides the group.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            groupStart = false;
            emit(c);
            ++i;
            continue;
        }
        // A control symbol or word.
        const bool opensGroup = groupStart;
        groupStart = false;
        if (i + 1 >= n) break;
        const char s = rtf[i + 1];
        if (s == '\\' || s == '{' || s == '}') {
            emit(s);
            i += 2;
        } else if (s == '\'') {
            // \'e8 is 14 * 16 + 8 = 232, the byte 0xE8. With a bad or cut-off digit only the two
            // characters \' are passed over, and scanning goes on right after them.
            const int hi = i + 2 < n ? hexDigit(rtf[i + 2]) : -1;
            const int lo = i + 3 < n ? hexDigit(rtf[i + 3]) : -1;
            if (hi >= 0 && lo >= 0) {
                emit(static_cast<char>(hi * 16 + lo));
                i += 4;
            } else {
                i += 2;
            }
        } else if (s == '*') {
            groups.back().hidden = true;   // an ignorable destination
            i += 2;
        } else if (s == '~') {
            emit(' ');
            i += 2;
        } else if (s == '\r' || s == '\n') {
            // Before CR LF the break is written at the CR; the LF left over is then dropped as a
            // raw line end, so one break results.
            emit('\n');
            i += 2;
        } else if (std::isalpha(static_cast<unsigned char>(s))) {
            std::size_t j = i + 1;
            while (j < n && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
            const std::string word = rtf.substr(i + 1, j - i - 1);
            bool hasValue = false;
            long value = 0;
            bool negative = false;
            if (j < n && rtf[j] == '-') {
                negative = true;
                ++j;
            }
            while (j < n && std::isdigit(static_cast<unsigned char>(rtf[j]))) {
                // Once value reaches a million further digits are consumed but not added, so it
                // stays below ten million and cannot overflow: 12345678 gives 1234567.
                if (value < 1000000) value = value * 10 + (rtf[j] - '0');
                hasValue = true;
                ++j;
            }
            if (negative) value = -value;
            // Just one blank belongs to the word; a second one is text.
            if (j < n && rtf[j] == ' ') ++j;   // the word's delimiter
            i = j;
            // A destination word counts only as the first token of its group; elsewhere it is
            // dropped like an unknown word.
            if (opensGroup && hiddenDestination(word)) {
                groups.back().hidden = true;
            } else if (word == "par" || word == "line") {
                emit('\n');
            } else if (word == "tab") {
                emit('\t');
            } else if (word == "uc" && hasValue) {
                groups.back().skipAfterUnicode = static_cast<int>(value < 0 ? 0 : value);
            } else if (word == "u" && hasValue) {
                emit(codePageByte(value));
                pendingSkip = groups.back().skipAfterUnicode;
            }
        } else {
            i += 2;   // another control symbol
        }
    }
    return out;
}

std::string DrawingDescriptionText(const std::string& fileBytes)
{
    std::string text = fileBytes.rfind("{\\rtf", 0) == 0 ? RtfToPlainText(fileBytes) : fileBytes;
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            lines += '\n';
            // CR LF makes one line feed, and so does a lone CR; a lone LF passes through the last
            // branch.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) {
            // Replacing the undefined bytes here keeps a single one from turning the whole text
            // into the empty fallback below.
            lines += '?';
        } else {
            lines += static_cast<char>(c);
        }
    }
    return Windows1252ToUtf8(lines).value_or(std::string());
}

}  // namespace orvo
