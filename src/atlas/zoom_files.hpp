#pragma once
// The files of the zoom atlas in the data folder's "zoom" folder: the two
// name indexes (elcra.kvq, elmar.kvq), the description records of craters
// (crateri.lun) and of maria and mountains (marimont.lun), and the square
// list that the walk over those records builds for one zoom square.
//
// The Moon's picture is a grid of 5 x 5 zoom squares numbered 1..25 row by
// row from the top left. Text is kept as the files' Windows-1252 bytes.
// Every reader refuses a damaged file at its first bad field with an Error
// naming the file (and the line or record) and the cause.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/square_hot_spots.hpp"
#include "platform/result.hpp"

namespace orvo {

inline constexpr int kZoomSquareCount = 25;
inline constexpr int kCraterIndexEntries = 303;
inline constexpr int kMareIndexEntries = 50;
inline constexpr std::size_t kZoomNameLength = 20;
inline constexpr int kMaxFeatureSquares = 4;
// Craters, and maria and mountains, that one square may list.
inline constexpr int kMaxSquareFeatures = 50;
inline constexpr std::size_t kDescriptionRecordBytes = 72;
// Record numbers are 16-bit: a description file has at most this many.
inline constexpr int kMaxDescriptionRecords = 32767;

inline constexpr const char* kZoomFolder = "zoom";
inline constexpr const char* kCloseUpFolder = "crateri";
inline constexpr const char* kRecordingFolder = "lunawave";
inline constexpr const char* kCraterIndexFile = "elcra.kvq";
inline constexpr const char* kMareIndexFile = "elmar.kvq";
inline constexpr const char* kCraterTextFile = "crateri.lun";
inline constexpr const char* kMareTextFile = "marimont.lun";

// The square number in two digits, "01".."25", as the square's files carry
// it. square must be 1..25.
std::string SquareDigits(int square);
// "luna" + NN + ".gif": the picture of square 1..25.
std::string SquarePictureName(int square);
// "quadro" + NN + ".lis": the hot-spot file of square 1..25.
std::string SquareHotSpotName(int square);

// One entry of a name index.
struct ZoomNameEntry {
    std::string Name;                       // blank-padded or cut to 20 characters
    int SquareCount = 0;                    // 0..4
    std::array<std::int16_t, kMaxFeatureSquares> Squares{};   // 1..25; first SquareCount used
};

// Reads the first entries entries of a name index (text of items separated
// by commas or line ends; a name, then up to four squares 1..25, then 0).
// Whatever follows them is ignored. Refuses a file with fewer entries, a
// square outside 1..25, a number that is not a whole number, and a name
// followed by five numbers none of which is 0.
Result<std::vector<ZoomNameEntry>> ReadZoomIndex(const std::string& text, const std::string& fileName,
                                                 int entries);
// The index file at path; entries as above (303 for elcra.kvq, 50 for elmar.kvq).
Result<std::vector<ZoomNameEntry>> LoadZoomIndex(const std::filesystem::path& path, int entries);

// Both indexes of a data folder's zoom folder, craters first.
struct ZoomIndexes {
    std::vector<ZoomNameEntry> CraterIndex;   // 303 entries
    std::vector<ZoomNameEntry> MareIndex;     // 50 entries
};
Result<ZoomIndexes> LoadZoomIndexes(const std::filesystem::path& dataDir);

// A description file: whole 72-byte records, numbered from 1.
class DescriptionFile {
public:
    DescriptionFile() = default;
    // Refuses bytes that are not a whole number of records, or hold more
    // than 32767 records.
    static Result<DescriptionFile> FromBytes(std::string bytes, std::string fileName);
    static Result<DescriptionFile> Load(const std::filesystem::path& path);

    int recordCount() const { return static_cast<int>(m_bytes.size() / kDescriptionRecordBytes); }
    // Record r, 1..recordCount().
    std::string_view record(int r) const;
    const std::string& fileName() const { return m_fileName; }

private:
    std::string m_bytes;
    std::string m_fileName;
};

// Header of a crater's group in crateri.lun.
struct CraterRecord {
    std::string Name;       // bytes 1-65, blank-padded
    int Square = 0;         // bytes 66-67
    int GroupLength = 0;    // bytes 68-69: records of the crater, header included
    int SquareSkip = 0;     // bytes 70-72: in a block's first header, records to the next block
};
// Header of a mare's or mountain's group in marimont.lun.
struct MareRecord {
    std::string SquareMap;  // bytes 1-25: character s is "X" when the feature lies in square s
    std::string Name;       // bytes 26-69, blank-padded
    int GroupLength = 0;    // bytes 70-72
};
// The fields of a 72-byte header record. Decimal fields skip leading blanks
// and read the digits up to the first other character; no digits read as 0.
CraterRecord DecodeCraterRecord(std::string_view record);
MareRecord DecodeMareRecord(std::string_view record);

// One feature of the current square.
struct SquareFeature {
    std::string Name;            // the header's name, trimmed, blank-padded or cut to 20
    std::int16_t Record = 0;     // record number of the header
    std::int16_t GroupLength = 0;
    std::string ListLine;        // the header's whole name, trimmed: its line in the square list
};

// The craters of square 1..25: the walk from record 1 that jumps from block
// to block by SquareSkip until the block of the square, then takes its
// groups until a header of another square or the end of the file. Refuses a
// GroupLength or a block's first SquareSkip below 1, a group that runs past
// the end of the file, and more than 50 craters.
Result<std::vector<SquareFeature>> WalkSquareCraters(const DescriptionFile& file, int square);
// The maria and mountains of square 1..25: every header whose SquareMap has
// "X" at the square. Refuses a GroupLength below 1, a group that runs past
// the end of the file, and more than 50 features.
Result<std::vector<SquareFeature>> WalkSquareMaria(const DescriptionFile& file, int square);

// The description of a feature: its description records after the header,
// each without the blanks that pad it to its length and preceded by one
// blank (Windows-1252), so that the text runs on from record to record with
// one blank between words; an all-blank record adds nothing. Refuses a
// feature whose group does not lie inside the file.
Result<std::string> ReadDescription(const DescriptionFile& file, const SquareFeature& feature);

// The two description files, kept while a square is shown.
struct SquareTextFiles {
    DescriptionFile Craters;   // crateri.lun
    DescriptionFile Maria;     // marimont.lun
};
// Reads DATA/zoom/crateri.lun and marimont.lun; fails, naming the file, on
// one that cannot be read, is not whole records or holds no record at all.
Result<SquareTextFiles> LoadSquareTextFiles(const std::filesystem::path& dataDir);

// What the window keeps of the square shown: its list, its hot spots and
// the description files its features are read from.
struct ZoomSquare {
    int Square = 0;
    std::vector<SquareFeature> SquareCraters;   // ids 1..50
    std::vector<SquareFeature> SquareMaria;     // ids 101..150
    SquareHitIndex HitIndex;
    SquareTextFiles TextFiles;
    int SquareCraterCount() const { return static_cast<int>(SquareCraters.size()); }
    // The square list: craters first, then maria and mountains.
    std::vector<std::string> ListLines() const;
};

// Builds the list and hot spots of square 1..25 from the description files
// and the text of the square's hot-spot file, and keeps the files. Refuses
// a hot-spot or highlight id that names no entry of the square's list.
Result<ZoomSquare> BuildZoomSquare(SquareTextFiles files, int square, const std::string& hotSpotText);

// popola: the square list and hot spots of square 1..25 from the data
// folder: zoom/crateri.lun, zoom/marimont.lun and zoom/quadroNN.lis.
// Refuses a square outside 1..25 and the first damaged file on the way.
Result<ZoomSquare> popola(const std::filesystem::path& dataDir, int square);

// The feature of the square with id 1..50 (a crater) or 101..150 (a mare or
// mountain); nullptr when the id names no entry.
const SquareFeature* FeatureById(const ZoomSquare& square, int featureId);

// The description of feature featureId of the square, from the description
// file of its kind. Refuses an id that names no entry.
Result<std::string> DescribeFeature(const ZoomSquare& square, int featureId);

// FeatureFileName: a SquareFeature's Name trimmed, without its blanks and
// full stops; every other character stays.
std::string FeatureFileName(const std::string& name);

// DATA/crateri/FeatureFileName.bmp and DATA/lunawave/FeatureFileName.wav;
// nullopt when the name cannot be a file of that folder (FileInFolder).
std::optional<std::filesystem::path> FeatureCloseUpPath(const std::filesystem::path& dataDir,
                                                        const std::string& name);
std::optional<std::filesystem::path> FeatureWavePath(const std::filesystem::path& dataDir,
                                                     const std::string& name);

}  // namespace orvo
