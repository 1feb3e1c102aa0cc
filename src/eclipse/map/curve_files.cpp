/*
 * Turns curves into flat runs of point records and back, and names, writes, reads, finds and
 * deletes the files that hold them. Writing goes through EncodeCurveFile and reading through
 * DecodeCurveFile, so the two must keep the same field and byte order. Nothing is remembered
 * between calls: the path, or the folder and extension, given each time decides what is touched.
 * Read and write failures come back as errors, while the folder scans take a failed listing as its
 * end.
 */
#include "eclipse/map/curve_files.hpp"

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/files.hpp"

namespace orvo {

namespace {

void AppendFloat(std::string& out, float value)
{
    // Shifting the bits out, lowest byte first, gives the same file on any machine: 1.0f is
    // 0x3F800000 and goes out as 00 00 80 3F.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFFu));
}

// Reads four bytes without a bounds check, so the caller must make sure that at + 4 does not pass
// the end.
float FloatAt(const std::string& bytes, std::size_t at)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return std::bit_cast<float>(bits);
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Numbered(int number, int digits, const char* suffix)
{
    char buffer[32];
    // The width is a minimum: row 12 with 5 digits gives 00012, and a longer number is written
    // whole.
    std::snprintf(buffer, sizeof buffer, "%0*d%s", digits, number, suffix);
    return buffer;
}

}  // namespace

std::string OutlineFileName(int row) { return Numbered(row, 5, kOutlineFileExtension); }
std::string SyncOutlineFileName(int row) { return Numbered(row, 5, kSyncOutlineFileExtension); }

std::string EqualMagnitudeFileName(int level, MagnitudeBranch branch)
{
    return Numbered(level, 2, branch == MagnitudeBranch::North ? "n.mgt" : "s.mgt");
}

std::string EncodeCurveFile(const Curve& curve)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(curve.count()) * kCurveFileRecordBytes);
    for (const CurvePoint& p : curve.points()) {
        AppendFloat(out, p.Longitude);
        AppendFloat(out, p.Latitude);
    }
    return out;
}

Curve DecodeCurveFile(const std::string& bytes)
{
    // Whole records only, which keeps every FloatAt below inside the bytes: 20 bytes give 2
    // points.
    const std::size_t count = bytes.size() / kCurveFileRecordBytes;
    Curve curve(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        CurvePoint p;
        p.Longitude = FloatAt(bytes, i * kCurveFileRecordBytes);
        p.Latitude = FloatAt(bytes, i * kCurveFileRecordBytes + 4);
        curve.add(p);
    }
    return curve;
}

Status WriteCurveFile(const std::filesystem::path& path, const Curve& curve)
{
    if (curve.empty()) return {};
    const std::string bytes = EncodeCurveFile(curve);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test after it also catches a write that fails
    // only then, as well as a failed open.
    out.close();
    if (!out) return Error{path.string(), 0, "impossibile scrivere il file"};
    return {};
}

Result<Curve> ReadCurveFile(const std::filesystem::path& path)
{
    auto bytes = readFile(path);
    if (!bytes) return bytes.error();
    return DecodeCurveFile(bytes.value());
}

Status CheckCurveFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        return Error{folder.string(), 0, "cartella dei file delle curve non disponibile"};
    return {};
}

int RemoveCurveFiles(const std::filesystem::path& folder, const std::string& extension)
{
    std::error_code ec;
    int removed = 0;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (!EndsWith(p.filename().string(), extension)) continue;
        // A separate error code, because the loop stops on ec: a file that cannot be removed is
        // left uncounted and the scan goes on.
        std::error_code removeError;
        if (it->is_regular_file(removeError) && std::filesystem::remove(p, removeError)) ++removed;
    }
    return removed;
}

bool HasCurveFiles(const std::filesystem::path& folder, const std::string& extension)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (EndsWith(it->path().filename().string(), extension)) return true;
    }
    return false;
}

}  // namespace orvo
