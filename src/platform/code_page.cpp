#include "platform/code_page.hpp"

#include <array>
#include <cstdint>

namespace orvo {

namespace {

// The code points of bytes 0x80..0x9F (0 where the code page has none).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr unsigned char kFirstHighControl = 0x80;
constexpr char32_t kFirstLatin1Letter = 0xA0;
constexpr char32_t kLastLatin1 = 0xFF;
constexpr char32_t kLastAscii = 0x7F;

char byteOf(char32_t c)
{
    if (c <= kLastAscii) return static_cast<char>(c);
    if (c >= kFirstLatin1Letter && c <= kLastLatin1) return static_cast<char>(static_cast<unsigned char>(c));
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c)
            return static_cast<char>(static_cast<unsigned char>(kFirstHighControl + i));
    // The control characters read from the five undefined bytes go back to
    // them, so that a record read and written again keeps its bytes.
    if (c >= kFirstHighControl && c < kFirstLatin1Letter && kHighControls[c - kFirstHighControl] == 0)
        return static_cast<char>(static_cast<unsigned char>(c));
    return kCodePageReplacement;
}

// Length of the UTF-8 sequence led by b, 0 for a byte that cannot lead one.
int sequenceLength(unsigned char b)
{
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string fromWindows1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        const bool high = b >= kFirstHighControl && b < kFirstLatin1Letter;
        const char32_t mapped = high ? kHighControls[b - kFirstHighControl] : 0;
        appendUtf8(out, high && mapped != 0 ? mapped : b);
    }
    return out;
}

bool isDefinedWindows1252(std::string_view bytes)
{
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= kFirstHighControl && b < kFirstLatin1Letter && kHighControls[b - kFirstHighControl] == 0) return false;
    }
    return true;
}

namespace {

// The upper-case partner of a lower-case letter of the code page; c itself
// for any other character.
char32_t upperOf(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    switch (c) {
    case 0xFF: return 0x178;   // ÿ
    case 0x161: return 0x160;  // š
    case 0x153: return 0x152;  // œ
    case 0x17E: return 0x17D;  // ž
    default: return c;
    }
}

// utf8 with each ASCII character and each well-formed two-byte character c
// (every letter of the code page is one of them) as fold(c, bytes, out)
// appends it, bytes being its own UTF-8; longer sequences and stray bytes
// are copied.
template <class Fold>
std::string foldCharacters(std::string_view utf8, Fold fold)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const bool twoBytes = (lead & 0xE0) == 0xC0 && i + 1 < utf8.size() &&
                              (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80;
        if (lead < 0x80) {
            fold(char32_t{lead}, utf8.substr(i, 1), out);
            ++i;
        } else if (twoBytes) {
            const char32_t c = (static_cast<char32_t>(lead & 0x1F) << 6) |
                               (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            fold(c, utf8.substr(i, 2), out);
            i += 2;
        } else {
            out += utf8[i];
            ++i;
        }
    }
    return out;
}

// The base letters of U+00C0..U+00FF; none for "×" and "÷".
constexpr const char* kLatin1BaseLetters[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y"};

// The base letters of a letter of the code page beyond U+00FF; none for
// any other character.
const char* laterBaseLetters(char32_t c)
{
    switch (c) {
    case 0x152: return "OE";  // Œ
    case 0x153: return "oe";  // œ
    case 0x160: return "S";   // Š
    case 0x161: return "s";   // š
    case 0x178: return "Y";   // Ÿ
    case 0x17D: return "Z";   // Ž
    case 0x17E: return "z";   // ž
    default: return nullptr;
    }
}

}  // namespace

std::string foldCase(std::string_view utf8)
{
    return foldCharacters(utf8, [](char32_t c, std::string_view bytes, std::string& out) {
        const char32_t upper = upperOf(c);
        if (upper == c)
            out += bytes;
        else
            appendUtf8(out, upper);
    });
}

std::string foldAccents(std::string_view utf8)
{
    return foldCharacters(utf8, [](char32_t c, std::string_view bytes, std::string& out) {
        const char* base = c >= 0xC0 && c <= 0xFF ? kLatin1BaseLetters[c - 0xC0] : laterBaseLetters(c);
        if (base)
            out += base;
        else
            out += bytes;
    });
}

std::string toWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int n = sequenceLength(lead);
        if (n == 0 || i + static_cast<std::size_t>(n) > utf8.size()) {
            out += kCodePageReplacement;
            ++i;
            continue;
        }
        // Leading bits of the first byte, then six bits from each continuation byte.
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        bool wellFormed = true;
        for (int k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) {
                wellFormed = false;
                break;
            }
            c = (c << 6) | (b & 0x3F);
        }
        if (!wellFormed) {
            out += kCodePageReplacement;
            ++i;
            continue;
        }
        out += byteOf(c);
        i += static_cast<std::size_t>(n);
    }
    return out;
}


std::string joinCrLf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace orvo
