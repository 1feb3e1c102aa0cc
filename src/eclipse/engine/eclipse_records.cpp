#include "eclipse/engine/eclipse_records.hpp"

#include <bit>
#include <cmath>
#include <cstring>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "platform/text_length.hpp"

namespace orvo {

namespace {

static_assert(std::endian::native == std::endian::little, "the settings record is little-endian");

template <class T>
void put(std::string& out, std::size_t offset, T value)
{
    std::memcpy(out.data() + offset, &value, sizeof(T));
}

template <class T>
T take(const std::string& in, std::size_t offset)
{
    T value;
    std::memcpy(&value, in.data() + offset, sizeof(T));
    return value;
}

bool isFlag(std::int16_t v) { return v == -1 || v == 0; }

// Field offsets of the settings record.
constexpr std::size_t kYearAt = 0;
constexpr std::size_t kHistoricalYearAt = 2;
constexpr std::size_t kEraTextAt = 4;
constexpr std::size_t kTimeZoneAt = 6;
constexpr std::size_t kLongitudeAt = 8;
constexpr std::size_t kLatitudeAt = 16;
constexpr std::size_t kHeightAt = 24;
constexpr std::size_t kSiteNameAt = 28;
constexpr std::size_t kSiteKindAt = 70;
constexpr std::size_t kDeltaTAt = 72;
constexpr std::size_t kDeltaTAutoAt = 80;
constexpr std::size_t kTimeZoneAutoAt = 82;

constexpr int kLastSiteKind = 3;

// Code points of the bytes 0x80..0x9F of Windows-1252 (the undefined five
// keep their own number).
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr unsigned kFirstHighByte = 0x80;
constexpr unsigned kFirstLatin1Byte = 0xA0;
constexpr char kNotInCodePage = '?';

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

// The code-page byte of a code point, or none.
int windows1252Byte(char32_t c)
{
    if (c < kFirstHighByte || (c >= kFirstLatin1Byte && c <= 0xFF)) return static_cast<int>(c);
    for (unsigned k = 0; k < 32; ++k)
        if (kWindows1252High[k] == c) return static_cast<int>(kFirstHighByte + k);
    return -1;
}

}  // namespace

std::string Utf8ToWindows1252(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string one = firstCharacters(text.substr(i, 4), 1);
        i += one.size();
        if (one.size() == 1) {
            out += one;
            continue;
        }
        // Code point of a well-formed sequence of two to four bytes.
        const auto lead = static_cast<unsigned char>(one[0]);
        char32_t c = one.size() == 2 ? (lead & 0x1Fu) : one.size() == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        for (std::size_t k = 1; k < one.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(one[k]) & 0x3Fu);
        const int byte = windows1252Byte(c);
        out += byte < 0 ? kNotInCodePage : static_cast<char>(byte);
    }
    return out;
}

std::string Windows1252ToUtf8(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= kFirstHighByte && b < kFirstLatin1Byte) {
            appendUtf8(out, kWindows1252High[b - kFirstHighByte]);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::string FixedText(const std::string& text, std::size_t length)
{
    std::string out = firstCharacters(text, length);
    out.append(length - characterCount(out), ' ');
    return out;
}

namespace {

// A text field of a record: length characters, in the code page.
std::string codePageField(const std::string& text, std::size_t length)
{
    return Utf8ToWindows1252(FixedText(text, length));
}

}  // namespace

std::string EncodeEclipseSettings(const EclipseSettingsRecord& r)
{
    std::string out(kEclipseSettingsRecordBytes, '\0');
    put(out, kYearAt, r.Year);
    put(out, kHistoricalYearAt, r.HistoricalYear);
    out.replace(kEraTextAt, kEraTextLength, codePageField(r.EraText, kEraTextLength));
    put(out, kTimeZoneAt, r.TimeZone);
    put(out, kLongitudeAt, r.SiteLongitude);
    put(out, kLatitudeAt, r.SiteLatitude);
    put(out, kHeightAt, r.SiteHeight);
    out.replace(kSiteNameAt, kSiteNameLength, codePageField(r.SiteName, kSiteNameLength));
    put(out, kSiteKindAt, r.SiteKind);
    put(out, kDeltaTAt, r.DeltaT);
    put(out, kDeltaTAutoAt, r.DeltaTAuto);
    put(out, kTimeZoneAutoAt, r.TimeZoneAuto);
    return out;
}

Result<EclipseSettingsRecord> DecodeEclipseSettings(const std::string& bytes, const std::string& fileName)
{
    if (bytes.size() < kEclipseSettingsRecordBytes) {
        return Error{fileName, 0, "record incompleto: " + std::to_string(bytes.size()) + " byte su 84"};
    }
    EclipseSettingsRecord r;
    r.Year = take<std::int16_t>(bytes, kYearAt);
    r.HistoricalYear = take<std::int16_t>(bytes, kHistoricalYearAt);
    r.EraText = Windows1252ToUtf8(bytes.substr(kEraTextAt, kEraTextLength));
    r.TimeZone = take<std::int16_t>(bytes, kTimeZoneAt);
    r.SiteLongitude = take<double>(bytes, kLongitudeAt);
    r.SiteLatitude = take<double>(bytes, kLatitudeAt);
    r.SiteHeight = take<float>(bytes, kHeightAt);
    r.SiteName = Windows1252ToUtf8(bytes.substr(kSiteNameAt, kSiteNameLength));
    r.SiteKind = take<std::int16_t>(bytes, kSiteKindAt);
    r.DeltaT = take<double>(bytes, kDeltaTAt);
    r.DeltaTAuto = take<std::int16_t>(bytes, kDeltaTAutoAt);
    r.TimeZoneAuto = take<std::int16_t>(bytes, kTimeZoneAutoAt);

    const auto refuse = [&](const std::string& what) { return Error{fileName, 0, what + " fuori campo"}; };
    if (r.Year < kFirstYear || r.Year > kLastYear) return refuse("anno");
    if (r.HistoricalYear < kFirstYear - 1 || r.HistoricalYear > kLastYear) return refuse("anno storico");
    if (r.EraText != "  " && r.EraText != "AC" && r.EraText != "DC") return refuse("era");
    if (r.TimeZone < kMinTimeZoneHours || r.TimeZone > kMaxTimeZoneHours) return refuse("fuso orario");
    if (!std::isfinite(r.SiteLongitude) || std::fabs(r.SiteLongitude) > 180.0) return refuse("longitudine");
    if (!std::isfinite(r.SiteLatitude) || std::fabs(r.SiteLatitude) > 90.0) return refuse("latitudine");
    if (!std::isfinite(r.SiteHeight) || r.SiteHeight < 0.0f || r.SiteHeight > kMaxSiteHeightMetres) {
        return refuse("altezza");
    }
    if (r.SiteKind < 0 || r.SiteKind > kLastSiteKind) return refuse("tipo di postazione");
    if (!std::isfinite(r.DeltaT) || std::fabs(r.DeltaT) > kMaxDeltaTDays) return refuse("delta T");
    if (!isFlag(r.DeltaTAuto) || !isFlag(r.TimeZoneAuto)) return refuse("modo");
    return r;
}

Result<PlaceRecord> DecodePlaceRecord(const std::string& bytes, const std::string& fileName)
{
    if (bytes.size() < kPlaceRecordBytes) {
        return Error{fileName, 0, "record incompleto: " + std::to_string(bytes.size()) + " byte su 64"};
    }
    PlaceRecord r;
    r.Locality = Windows1252ToUtf8(bytes.substr(0, 22));
    r.Region = Windows1252ToUtf8(bytes.substr(22, 20));
    r.Longitude = Windows1252ToUtf8(bytes.substr(42, 9));
    r.Latitude = Windows1252ToUtf8(bytes.substr(51, 8));
    r.Height = Windows1252ToUtf8(bytes.substr(59, 5));
    return r;
}

std::string EncodePlaceRecord(const PlaceRecord& r)
{
    return codePageField(r.Locality, 22) + codePageField(r.Region, 20) + codePageField(r.Longitude, 9) +
           codePageField(r.Latitude, 8) + codePageField(r.Height, 5);
}

namespace {

std::string trimBlanks(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// A coordinate field: the number, then its hemisphere letter.
double signedCoordinate(const std::string& field, std::string (*signOf)(const std::string&))
{
    const std::string text = trimBlanks(field);
    if (text.empty()) return 0.0;
    const std::string letter = text.substr(text.size() - 1);
    const std::string number = text.substr(0, text.size() - 1);
    return ParseDecimal(signOf(letter) + number);
}

}  // namespace

Result<PlaceCoordinates> ReadPlaceCoordinates(const PlaceRecord& record, const std::string& fileName)
{
    PlaceCoordinates p;
    p.Longitude = signedCoordinate(record.Longitude, SignFromWestLetter);
    p.Latitude = signedCoordinate(record.Latitude, SignFromSouthLetter);
    const std::string height = trimBlanks(record.Height);
    p.Height = static_cast<float>(ParseDecimal(height));
    p.SiteName = FixedText(record.Locality, 22) + FixedText(record.Region, 20);
    if (std::fabs(p.Longitude) > 180.0) return Error{fileName, 0, "longitudine fuori campo"};
    if (std::fabs(p.Latitude) > 90.0) return Error{fileName, 0, "latitudine fuori campo"};
    if (p.Height < 0.0f || p.Height > kMaxSiteHeightMetres) return Error{fileName, 0, "altezza fuori campo"};
    return p;
}

}  // namespace orvo
