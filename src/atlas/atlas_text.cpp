/*
 * Turns raw items and text of the atlas files into checked integers, UTF-8 strings and file paths.
 * ReadWholeNumber advances the caller's ListReader by one item; the others keep no state between
 * calls. FileInFolder ties several steps together: it screens the name's bytes, converts them with
 * Windows1252ToUtf8, looks the file up and accepts it only by its resolved parent folder.
 */
#include "atlas/atlas_text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include "platform/files.hpp"

namespace orvo {

namespace fs = std::filesystem;

namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page defines none.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are the longest form written, enough for the code page, whose highest code point is
// 0x2122. 0x20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t u)
{
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// A path lies directly inside folder when its parent is folder itself.
bool directlyInside(const fs::path& folder, const fs::path& file)
{
    std::error_code ec;
    // weakly_canonical also accepts a path whose last parts do not exist, so a file that is absent
    // can still be judged.
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (ec) return false;
    return resolved.parent_path() == base;
}

}  // namespace

Result<int> ReadWholeNumber(ListReader& reader, int lo, int hi, const std::string& what)
{
    const int line = reader.line();
    const auto value = reader.readNumber();
    if (!value) return Error{reader.fileName(), line, what + ": " + value.error().cause};
    const double v = *value;
    // NaN would be refused here too, as it equals nothing; an infinity passes and falls to the
    // range check, so the final cast gets a value that fits an int.
    if (v != std::floor(v)) return Error{reader.fileName(), line, what + ": non è un numero intero"};
    if (v < lo || v > hi) {
        return Error{reader.fileName(), line,
                     what + " fuori campo (" + formatListNumber(v) + ", atteso da " + std::to_string(lo) +
                         " a " + std::to_string(hi) + ")"};
    }
    return static_cast<int>(v);
}

std::optional<std::string> Windows1252ToUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const unsigned char c : text) {
        char32_t u = c;
        if (c >= 0x80 && c < 0xA0) {
            u = kCp1252High[c - 0x80];
            if (u == 0) return std::nullopt;
        }
        appendUtf8(out, u);
    }
    return out;
}

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string PadOrCut(const std::string& text, std::size_t length)
{
    // Length counts bytes, which equal characters only while the text is still in the 8-bit code
    // page.
    std::string out = text.substr(0, std::min(text.size(), length));
    out.resize(length, ' ');
    return out;
}

std::optional<fs::path> FileInFolder(const fs::path& folder, const std::string& name,
                                     const std::string& extension)
{
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    // The bytes are taken as unsigned, since a signed char of 0x80 or more would be negative and
    // pass for a control character.
    for (const unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return std::nullopt;
    }
    const auto utf8 = Windows1252ToUtf8(name + extension);
    if (!utf8) return std::nullopt;
    const fs::path file = findNoCase(folder, *utf8);
    if (!directlyInside(folder, file)) return std::nullopt;
    return file;
}

}  // namespace orvo
