/*
 * Reads, edits and rewrites archives of fixed-length place records, and converts between a
 * record's text fields and the texts of an edit form. Reading decodes the whole file into a
 * vector; storing or deleting changes that vector and hands the re-encoded content to one writer,
 * so nothing is patched in place. Numbers pass through single precision on their way to text.
 * Failures come back as Result or Status values, or as the name of the refused entry field.
 */
#include "eclipse/windows/place_archive.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "platform/code_page.hpp"
#include "platform/files.hpp"
#include "platform/text_length.hpp"

namespace orvo {

namespace {

constexpr std::size_t kLongitudeWidth = 9;
constexpr std::size_t kLatitudeWidth = 8;
constexpr std::size_t kHeightWidth = 5;
constexpr int kSignificantDigits = 7;
constexpr double kMaxLongitudeDegrees = 180.0;
constexpr double kMaxLatitudeDegrees = 90.0;

std::string rightTrimmed(const std::string& s)
{
    const auto last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

// value (>= 0) with decimals decimals, trailing zeros and the leading zero dropped.
std::string plainDecimal(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // Only a text with a point loses its trailing zeros, otherwise 100 with no decimals would
    // shrink to 1. With seven decimals 0.5 runs from 0.5000000 through 0.5 to .5, while a lone 0
    // keeps its digit.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text.size() > 1 && text[0] == '0') text.erase(0, 1);
    return text.empty() ? "0" : text;
}

int significantDecimals(double value)
{
    if (value == 0.0) return 0;
    return std::max(0, kSignificantDigits - 1 - static_cast<int>(std::floor(std::log10(value))));
}

// A number with a point or a comma: digits, at most one separator, one digit at least.
bool isPlainNumber(const std::string& text)
{
    // Signs, blanks and letters are refused, and so are an empty text and a lone separator; 12,5
    // and 1234. both pass.
    int digits = 0;
    int separators = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' || c == ',')
            ++separators;
        else
            return false;
    }
    return digits > 0 && separators <= 1;
}

Status writeWith(const PlaceFileWriter& write, const std::filesystem::path& path, const std::string& content)
{
    return write ? write(path, content) : writeFileAtomic(path, content);
}

}  // namespace

std::string PlaceArchiveFile(PlaceArchive archive)
{
    switch (archive) {
    case PlaceArchive::Italia: return "parametri/Italia.dat";
    case PlaceArchive::Europa: return "parametri/Europa.dat";
    case PlaceArchive::Usa: return "parametri/Usa.dat";
    case PlaceArchive::Altre: return "parametri/Altre.dat";
    }
    return "parametri/Italia.dat";
}

std::size_t PlaceRecordCount(std::uintmax_t bytes)
{
    // Adding half a record before the whole division does the rounding: 95 bytes give 127 / 64 =
    // 1, 96 give 128 / 64 = 2.
    return static_cast<std::size_t>((bytes + kPlaceRecordBytes / 2) / kPlaceRecordBytes);
}

std::string PlaceNumberText(double value)
{
    const double v = std::fabs(static_cast<double>(static_cast<float>(value)));
    return plainDecimal(v, significantDecimals(v));
}

std::string PlaceNumberText(double value, std::size_t width)
{
    const double v = std::fabs(static_cast<double>(static_cast<float>(value)));
    // For 0.01234567 and width 8, eight decimals give .01234567 with 9 characters and seven give
    // .0123457, which fits. The whole number below is returned whatever its length, so callers
    // check the range first.
    for (int decimals = significantDecimals(v); decimals > 0; --decimals) {
        std::string text = plainDecimal(v, decimals);
        if (text.size() <= width) return text;
    }
    return plainDecimal(v, 0);
}

std::string PlaceName(const PlaceRecord& record)
{
    return FixedText(record.Locality, 22) + FixedText(record.Region, 20);
}

std::string PlaceSortKey(const std::string& name)
{
    // Each level ends with a byte below every character, so that a shorter
    // name comes before a longer one it begins.
    return foldCase(foldAccents(name)) + '\0' + foldCase(name) + '\0' + name;
}

Result<std::vector<PlaceRecord>> ReadPlaceArchive(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::vector<PlaceRecord>{};
    auto bytes = readFile(path);
    if (!bytes) return bytes.error();
    std::string data = std::move(bytes).value();
    // The count also decides what is dropped: 160 bytes make 3 records and the data grows to 192,
    // while 150 make 2 and the last 22 bytes are cut off.
    const std::size_t count = PlaceRecordCount(data.size());
    // A short last record is read as if padded with blanks.
    data.resize(count * kPlaceRecordBytes, ' ');
    std::vector<PlaceRecord> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto r = DecodePlaceRecord(data.substr(i * kPlaceRecordBytes, kPlaceRecordBytes), path.string());
        if (!r) return Error{path.string(), 0, "record " + std::to_string(i + 1) + ": " + r.error().cause};
        records.push_back(std::move(r).value());
    }
    return records;
}

Status WritePlaceArchive(const std::filesystem::path& path, const std::vector<PlaceRecord>& records,
                         const PlaceFileWriter& write)
{
    std::string content;
    content.reserve(records.size() * kPlaceRecordBytes);
    for (const PlaceRecord& r : records) content += EncodePlaceRecord(r);
    return writeWith(write, path, content);
}

Status StorePlaceRecord(const std::filesystem::path& from, const std::filesystem::path& to, std::size_t number,
                        const PlaceRecord& record, const PlaceFileWriter& write)
{
    auto records = ReadPlaceArchive(from);
    if (!records) return records.error();
    std::vector<PlaceRecord>& list = records.value();
    // Zero is refused before number - 1 is formed, which would wrap in an unsigned type.
    if (number < 1 || number > list.size() + 1) return Error{from.string(), 0, "numero di record fuori campo"};
    if (number == list.size() + 1) {
        // The limit concerns appending alone, so records of a full archive can still be replaced.
        if (list.size() >= kMaxPlaceRecords) return Error{from.string(), 0, "archivio pieno"};
        list.push_back(record);
    } else {
        list[number - 1] = record;
    }
    // The source has been read completely by now, so both paths may name the same file.
    return WritePlaceArchive(to, list, write);
}

Status DeletePlaceRecord(const std::filesystem::path& from, const std::filesystem::path& to, std::size_t number,
                         const PlaceFileWriter& write)
{
    auto records = ReadPlaceArchive(from);
    if (!records) return records.error();
    std::vector<PlaceRecord>& list = records.value();
    if (number < 1 || number > list.size()) return Error{from.string(), 0, "numero di record fuori campo"};
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(number - 1));
    return WritePlaceArchive(to, list, write);
}

Result<PlaceCoordinates> PlaceSite(const PlaceRecord& record, const std::string& fileName)
{
    const std::string longitude = trimBlanks(record.Longitude);
    const std::string latitude = trimBlanks(record.Latitude);
    const std::string height = trimBlanks(record.Height);
    const auto refuse = [&](const std::string& what) { return Error{fileName, 0, what}; };
    // The empty test must come before back(), which is undefined on an empty string. 12.5E passes;
    // a lone E, a lower-case letter or a blank before the letter is refused.
    if (longitude.empty() || (longitude.back() != 'E' && longitude.back() != 'W') ||
        !isPlainNumber(longitude.substr(0, longitude.size() - 1)))
        return refuse("longitudine illeggibile: " + longitude);
    if (latitude.empty() || (latitude.back() != 'N' && latitude.back() != 'S') ||
        !isPlainNumber(latitude.substr(0, latitude.size() - 1)))
        return refuse("latitudine illeggibile: " + latitude);
    if (!isPlainNumber(height)) return refuse("altezza illeggibile: " + height);
    return ReadPlaceCoordinates(record, fileName);
}

PlaceEntryResult PlaceRecordFromEntry(const PlaceEntry& entry)
{
    PlaceEntryResult out;
    out.Record.Locality = FixedText(entry.Locality, 22);
    out.Record.Region = FixedText(entry.Region, 20);
    // Rounding to single precision before the range test means the value tested is the value
    // written: 180.000001 becomes 180 and is accepted.
    const auto value = [](const std::string& text) {
        return std::fabs(static_cast<double>(static_cast<float>(ParseDecimal(text))));
    };
    const double longitude = value(entry.Longitude);
    // Written as a negated comparison so that a NaN, which fails every ordering test, is refused
    // too. On this return Record is only partly filled, so Failed has to be looked at first.
    if (!(longitude <= kMaxLongitudeDegrees)) {
        out.Failed = PlaceEntryField::Longitude;
        return out;
    }
    const std::string east = entry.LongitudeLetter == "W" ? "W" : "E";
    out.Record.Longitude = FixedText(PlaceNumberText(longitude, kLongitudeWidth - 1) + east, kLongitudeWidth);
    const double latitude = value(entry.Latitude);
    if (!(latitude <= kMaxLatitudeDegrees)) {
        out.Failed = PlaceEntryField::Latitude;
        return out;
    }
    const std::string north = entry.LatitudeLetter == "S" ? "S" : "N";
    out.Record.Latitude = FixedText(PlaceNumberText(latitude, kLatitudeWidth - 1) + north, kLatitudeWidth);
    const double height = value(entry.Height);
    if (!(height <= kMaxSiteHeightMetres)) {
        out.Failed = PlaceEntryField::Height;
        return out;
    }
    // The height is cut, not rounded: 1234.567 becomes 1234. with its point, which isPlainNumber
    // accepts. The 12000 limit keeps the whole part within five digits.
    out.Record.Height = FixedText(PlaceNumberText(height).substr(0, kHeightWidth), kHeightWidth);
    return out;
}

PlaceEntry PlaceEntryFromRecord(const PlaceRecord& record)
{
    PlaceEntry e;
    e.Locality = rightTrimmed(record.Locality);
    e.Region = rightTrimmed(record.Region);
    // Blanks are dropped wherever they stand, then the last character is taken as the letter, so a
    // filled field has to end in one. An empty field gives the usual letter.
    const auto split = [](const std::string& field, std::string& number, std::string& letter, char other,
                          const char* otherText, const char* usual) {
        std::string text;
        for (char c : field)
            if (c != ' ') text += c;
        number = text.empty() ? std::string() : text.substr(0, text.size() - 1);
        letter = (!text.empty() && text.back() == other) ? otherText : usual;
    };
    split(record.Longitude, e.Longitude, e.LongitudeLetter, 'W', "W", "E");
    split(record.Latitude, e.Latitude, e.LatitudeLetter, 'S', "S", "N");
    for (char c : record.Height)
        if (c != ' ') e.Height += c;
    return e;
}

}  // namespace orvo
