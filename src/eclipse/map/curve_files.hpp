#pragma once
// The temporary curve files of the world map: the shadow outlines of a series
// of instants (NNNNN.out, and NNNNN.scz for the umbra beside a penumbra) and
// the branches of the curves of equal magnitude (NNn.mgt, NNs.mgt). A file
// has no header: its points are consecutive 8-byte records, longitude then
// latitude in degrees (east and north positive) as little-endian IEEE single
// floats, and its point count is its length / 8. They lie in a folder of the
// map's own, which the caller passes in.

#include <cstdint>
#include <filesystem>
#include <string>

#include "eclipse/engine/curve.hpp"
#include "platform/result.hpp"

namespace orvo {

// Bytes of one point of a curve file.
inline constexpr std::uintmax_t kCurveFileRecordBytes = 8;

// Extensions of the three kinds of curve file.
inline constexpr const char* kOutlineFileExtension = ".out";
inline constexpr const char* kSyncOutlineFileExtension = ".scz";
inline constexpr const char* kEqualMagnitudeFileExtension = ".mgt";

// "00012.out" for row 12 of a series; "00012.scz" for its umbra.
std::string OutlineFileName(int row);
std::string SyncOutlineFileName(int row);

// The two branches of a curve of equal magnitude.
enum class MagnitudeBranch { North, South };
// "30n.mgt" for the northern branch of 30 percent.
std::string EqualMagnitudeFileName(int level, MagnitudeBranch branch);

// The points of curve as a file's bytes.
std::string EncodeCurveFile(const Curve& curve);
// The points of a file's bytes (a trailing part record is ignored).
Curve DecodeCurveFile(const std::string& bytes);

// Writes the points of curve to path, replacing any earlier file whole; a
// curve without points writes nothing and removes no file.
Status WriteCurveFile(const std::filesystem::path& path, const Curve& curve);
// Reads a curve file; a missing or unreadable file is an error naming it.
Result<Curve> ReadCurveFile(const std::filesystem::path& path);

// Refuses a folder that is not there to write in: the map window has none
// when it could not make its own (or has closed), and the curve files must
// not land in the working directory instead.
Status CheckCurveFolder(const std::filesystem::path& folder);

// Removes every file of folder whose name ends in extension; the number
// removed (0 when the folder does not exist).
int RemoveCurveFiles(const std::filesystem::path& folder, const std::string& extension);
// Whether folder holds a file whose name ends in extension.
bool HasCurveFiles(const std::filesystem::path& folder, const std::string& extension);

}  // namespace orvo
