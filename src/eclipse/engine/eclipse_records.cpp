/*
 * Converts the fixed-length records between byte strings and structs with UTF-8 texts, and turns a
 * place record into numbers. Settings fields sit at constant offsets shared by encoder and
 * decoder: numbers are copied byte for byte, texts pass through FixedText and the code-page
 * conversion. Decoding settings checks the length, reads the fields, then checks their ranges, so
 * the caller gets a record within its limits or an Error naming the file. Place records are split
 * as text only; ReadPlaceCoordinates parses and range-checks them. The encoders check no ranges.
 */
#include "eclipse/engine/eclipse_records.hpp"

#include <bit>
#include <cmath>
#include <cstring>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "platform/text_length.hpp"
#include "platform/code_page.hpp"

namespace orvo {

namespace {

// put and take copy native bytes without swapping, so a big-endian build would read and write
// every number reversed.
static_assert(std::endian::native == std::endian::little, "the settings record is little-endian");

// The width written is that of the argument's type: changing a field's type in the struct changes
// the bytes written. Neither put nor take checks bounds; callers ensure the buffer covers offset +
// sizeof(T).
template <class T>
void put(std::string& out, std::size_t offset, T value)
{
    std::memcpy(out.data() + offset, &value, sizeof(T));
}

template <class T>
T take(const std::string& in, std::size_t offset)
{
    T value;
    // memcpy rather than a pointer cast, since the string's buffer need not be aligned for T.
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
// 28 + 42: this offset and the later ones hold only while kSiteNameLength stays 42.
constexpr std::size_t kSiteKindAt = 70;
constexpr std::size_t kDeltaTAt = 72;
constexpr std::size_t kDeltaTAutoAt = 80;
constexpr std::size_t kTimeZoneAutoAt = 82;

constexpr int kLastSiteKind = 3;

}  // namespace

std::string FixedText(const std::string& text, std::size_t length)
{
    std::string out = firstCharacters(text, length);
    // The subtraction is unsigned, so it relies on firstCharacters returning at most length
    // characters.
    out.append(length - characterCount(out), ' ');
    return out;
}

namespace {

// A text field of a record: length characters, in the code page.
std::string codePageField(const std::string& text, std::size_t length)
{
    return toWindows1252(FixedText(text, length));
}

}  // namespace

std::string EncodeEclipseSettings(const EclipseSettingsRecord& r)
{
    std::string out(kEclipseSettingsRecordBytes, '\0');
    put(out, kYearAt, r.Year);
    put(out, kHistoricalYearAt, r.HistoricalYear);
    // replace would shift all later fields if the new text had another byte count; the field must
    // come out at exactly one byte per character.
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
    // Must precede the reads below, as take would run past the end of a short string.
    if (bytes.size() < kEclipseSettingsRecordBytes) {
        return Error{fileName, 0, "record incompleto: " + std::to_string(bytes.size()) + " byte su 84"};
    }
    EclipseSettingsRecord r;
    r.Year = take<std::int16_t>(bytes, kYearAt);
    r.HistoricalYear = take<std::int16_t>(bytes, kHistoricalYearAt);
    r.EraText = fromWindows1252(bytes.substr(kEraTextAt, kEraTextLength));
    r.TimeZone = take<std::int16_t>(bytes, kTimeZoneAt);
    r.SiteLongitude = take<double>(bytes, kLongitudeAt);
    r.SiteLatitude = take<double>(bytes, kLatitudeAt);
    r.SiteHeight = take<float>(bytes, kHeightAt);
    r.SiteName = fromWindows1252(bytes.substr(kSiteNameAt, kSiteNameLength));
    r.SiteKind = take<std::int16_t>(bytes, kSiteKindAt);
    r.DeltaT = take<double>(bytes, kDeltaTAt);
    r.DeltaTAuto = take<std::int16_t>(bytes, kDeltaTAutoAt);
    r.TimeZoneAuto = take<std::int16_t>(bytes, kTimeZoneAutoAt);

    const auto refuse = [&](const std::string& what) { return Error{fileName, 0, what + " fuori campo"}; };
    if (r.Year < kFirstYear || r.Year > kLastYear) return refuse("anno");
    // One lower than the limit for Year: astronomical year -4712 is stored here as -4713. The two
    // years are not compared with each other.
    if (r.HistoricalYear < kFirstYear - 1 || r.HistoricalYear > kLastYear) return refuse("anno storico");
    if (r.EraText != "  " && r.EraText != "AC" && r.EraText != "DC") return refuse("era");
    if (r.TimeZone < kMinTimeZoneHours || r.TimeZone > kMaxTimeZoneHours) return refuse("fuso orario");
    // The isfinite test is needed because a NaN compares false with 180 and would pass the range
    // test alone. Exactly 180 or -180 is accepted.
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
    // The widths 22, 20, 9, 8 and 5 give the starts 0, 22, 42, 51 and 59 and add up to 64;
    // EncodePlaceRecord must keep the same order and widths.
    r.Locality = fromWindows1252(bytes.substr(0, 22));
    r.Region = fromWindows1252(bytes.substr(22, 20));
    r.Longitude = fromWindows1252(bytes.substr(42, 9));
    r.Latitude = fromWindows1252(bytes.substr(51, 8));
    r.Height = fromWindows1252(bytes.substr(59, 5));
    return r;
}

std::string EncodePlaceRecord(const PlaceRecord& r)
{
    return codePageField(r.Locality, 22) + codePageField(r.Region, 20) + codePageField(r.Longitude, 9) +
           codePageField(r.Latitude, 8) + codePageField(r.Height, 5);
}

namespace {

// A coordinate field: the number, then its hemisphere letter.
double signedCoordinate(const std::string& field, std::string (*signOf)(const std::string&))
{
    const std::string text = trimBlanks(field);
    // A blank field counts as 0; without this return, size() - 1 would wrap round and substr would
    // throw.
    if (text.empty()) return 0.0;
    // The last character is taken as the letter whatever it is: "12.50W" splits into "W" and
    // "12.50", and is read as -12.5.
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
    // Padding each part separately keeps the region at character 22 of the name, however short the
    // locality is.
    p.SiteName = FixedText(record.Locality, 22) + FixedText(record.Region, 20);
    if (std::fabs(p.Longitude) > 180.0) return Error{fileName, 0, "longitudine fuori campo"};
    if (std::fabs(p.Latitude) > 90.0) return Error{fileName, 0, "latitudine fuori campo"};
    if (p.Height < 0.0f || p.Height > kMaxSiteHeightMetres) return Error{fileName, 0, "altezza fuori campo"};
    return p;
}

}  // namespace orvo
