/*
 * Turns the binary coefficient files and the coastline file into checked arrays for the eclipse
 * engine. The loaders supply the bytes, from disk or through a callback, and the decoders compare
 * the exact size before a BinaryFile cursor reads the values in file order. Since the cursor does
 * no bounds checks of its own, a change to a record layout must change the expected size and the
 * reads together. The series files are decoded in a fixed order, because the term counts set the
 * size of the terms file. The first failure ends the load with an error carrying the file's name,
 * and no partly filled result is returned.
 */
#include "eclipse/engine/parameter_files.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <functional>

namespace orvo {

namespace {

// The readers copy file bytes straight into native numbers without swapping, so a big-endian build
// would read wrong values; it is stopped here instead.
static_assert(std::endian::native == std::endian::little, "the parameter files are read as little-endian");

constexpr std::size_t kI16Bytes = 2;
constexpr std::size_t kF64Bytes = 8;
constexpr std::size_t kF32Bytes = 4;

// A file read whole, consumed from its first byte.
class BinaryFile {
public:
    BinaryFile(std::string name, std::string bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

    const std::string& name() const { return m_name; }
    std::size_t size() const { return m_bytes.size(); }

    // Like f64 and f32, takes the next value and moves the position past it. Precondition: that
    // many bytes are left, which holds because openExact has matched the size to the reads that
    // follow.
    std::int16_t i16()
    {
        std::int16_t v;
        // Copying avoids any alignment demand on the position inside the string, which a pointer
        // cast would make.
        std::memcpy(&v, m_bytes.data() + m_pos, kI16Bytes);
        m_pos += kI16Bytes;
        return v;
    }
    double f64()
    {
        double v;
        std::memcpy(&v, m_bytes.data() + m_pos, kF64Bytes);
        m_pos += kF64Bytes;
        return v;
    }
    float f32()
    {
        float v;
        std::memcpy(&v, m_bytes.data() + m_pos, kF32Bytes);
        m_pos += kF32Bytes;
        return v;
    }

    Error error(const std::string& cause) const { return Error{m_name, 0, cause}; }

private:
    std::string m_name;
    std::string m_bytes;
    std::size_t m_pos = 0;
};

// The bytes of one series file, by the name the loader gives.
using FileBytes = std::function<Result<std::string>(const std::string& name)>;

// The exact comparison refuses longer files as well as shorter ones, and it is what allows the
// unchecked reads of BinaryFile. A failure of source is passed on unchanged.
Result<BinaryFile> openExact(const FileBytes& source, const std::string& name, std::size_t bytes)
{
    auto content = source(name);
    if (!content) return content.error();
    if (content->size() != bytes) {
        return Error{name, 0, "lunghezza errata: attesi " + std::to_string(bytes) + " byte, trovati " +
                                  std::to_string(content->size())};
    }
    return BinaryFile(name, std::move(content).value());
}

// A file that is not there is missing; one that is there but cannot be read
// (a folder, a FIFO or a device in its place, no permission) says why.
Result<std::string> readWhole(const std::filesystem::path& path, const std::string& name)
{
    std::error_code ec;
    // With the error code the lookup does not throw; a lookup that fails counts as not existing.
    if (!std::filesystem::exists(path, ec)) return Error{name, 0, "file mancante"};
    auto content = readFile(path);
    // Only the cause is taken over, so the error carries the name the caller asked for.
    if (!content) return Error{name, 0, content.error().cause};
    return content;
}

// A value in exponent form, as short as reads back the same ("1e+300").
std::string exponentText(double value)
{
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built up to the returned end. The
    // shortest exact form of a double needs at most 24 characters, which fits the buffer.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, written.ptr);
}

Error notFinite(const BinaryFile& f) { return f.error("numero non valido"); }

// Reads count coefficients; each must be finite and at most limit in magnitude.
Status readCoefficients(BinaryFile& f, double* out, int count, double limit)
{
    for (int i = 0; i < count; ++i) {
        out[i] = f.f64();
        // Must come before the magnitude test: a NaN compares false with any limit and would pass
        // it.
        if (!std::isfinite(out[i])) return notFinite(f);
        if (std::fabs(out[i]) > limit) return f.error("coefficiente fuori campo: " + exponentText(out[i]));
    }
    return {};
}

// Sum of the magnitudes of every step-th value from first on.
double magnitudeSum(const double* values, std::size_t first, std::size_t end, std::size_t step)
{
    // An empty range gives 0, as for a distance series with a single term.
    double sum = 0.0;
    for (std::size_t i = first; i < end; i += step) sum += std::fabs(values[i]);
    return sum;
}

// The Earth's terms (A, B, C) in the order of the counts: amplitudes, phases
// and rates within what a real series holds, and series that keep the Sun's
// distance near 1 AU and its latitude small over the whole range of dates.
Status checkEarthTerms(const EclipseEphemerisFiles& e, const BinaryFile& f)
{
    // Must come first: a nonzero power-0 count for the third coordinate guarantees that its
    // leading term, read further down, exists.
    for (std::size_t coordinate = 0; coordinate < kEarthCoordinates; ++coordinate) {
        if (e.EarthTermCounts[coordinate][0] == 0) return f.error("serie senza termini");
    }
    std::size_t next = 0;
    // Offsets into the flat array of doubles, end exclusive. If the first coordinate has 2 + 1
    // terms over its powers, it takes indexes 0..8 and the second coordinate starts at 9.
    std::array<std::size_t, kEarthCoordinates> first{};
    std::array<std::size_t, kEarthCoordinates> end{};
    for (std::size_t coordinate = 0; coordinate < kEarthCoordinates; ++coordinate) {
        first[coordinate] = next;
        for (const auto count : e.EarthTermCounts[coordinate]) next += 3 * static_cast<std::size_t>(count);
        end[coordinate] = next;
    }
    for (std::size_t i = 0; i < next; i += 3) {
        if (std::fabs(e.EarthTerms[i]) > kMaxEarthTermAmplitude || std::fabs(e.EarthTerms[i + 1]) > kMaxEarthTermPhase ||
            std::fabs(e.EarthTerms[i + 2]) > kMaxEarthTermRate) {
            // The term number is 1-based and runs through all three coordinates: i = 6 is reported
            // as term 3.
            return f.error("coefficiente fuori campo nel termine " + std::to_string(i / 3 + 1));
        }
    }
    const double* terms = e.EarthTerms.data();
    // A step of 3 from the start of a coordinate picks the amplitudes and skips phases and rates.
    if (magnitudeSum(terms, first[1], end[1], 3) > kMaxEarthLatitudeSumRadians) {
        return f.error("serie della latitudine fuori campo");
    }
    // The distance's leading term is its constant; the others only vary it.
    const double leading = terms[first[2]];
    const double spread = magnitudeSum(terms, first[2] + 3, end[2], 3);
    // A leading value of 1.0001 with a spread of 0.018 passes; a leading value of 0.94 is refused,
    // being 0.06 from 1.
    if (std::fabs(leading - 1.0) > kMaxEarthDistanceSpreadAu || spread > kMaxEarthDistanceSpreadAu) {
        return f.error("serie della distanza fuori campo");
    }
    return {};
}

Status readMoonMultipliers(BinaryFile& f, std::array<std::array<std::int16_t, 4>, kMoonTerms>& args)
{
    for (int n = 0; n < kMoonTerms; ++n) {
        for (std::size_t k = 0; k < 4; ++k) {
            const std::int16_t m = f.i16();
            // The 16-bit value is widened to int before abs, so -32768 becomes 32768 and is
            // refused rather than overflowing.
            if (std::abs(m) > kMoonMultiplierLimits[k]) {
                return f.error("moltiplicatore fuori campo nel termine " + std::to_string(n + 1));
            }
            args[static_cast<std::size_t>(n)][k] = m;
        }
    }
    return {};
}

}  // namespace

int EclipseEphemerisFiles::earthTermCount() const
{
    int total = 0;
    for (const auto& coordinate : EarthTermCounts)
        for (const auto count : coordinate) total += count;
    return total;
}

// The counts must be decoded before Terra.par, whose expected size and layout depend on them; the
// other files have fixed sizes.
Result<EclipseEphemerisFiles> DecodeEclipseEphemerisFiles(const FileBytes& fileBytes)
{
    EclipseEphemerisFiles e;

    // Numbers of terms of the Earth's series.
    auto counts = openExact(fileBytes, "Noterminisole.par", kEarthCoordinates * kEarthPowers * kI16Bytes);
    if (!counts) return counts.error();
    int total = 0;
    for (auto& coordinate : e.EarthTermCounts) {
        for (auto& count : coordinate) {
            count = counts.value().i16();
            // A negative count would lower the total and shift the offsets of the terms after it.
            if (count < 0) return counts->error("numero di termini negativo");
            total += count;
        }
    }
    // Guards the array filled next, which has room for 3 x 195 = 585 doubles. The sum itself
    // cannot overflow: 18 counts of at most 32767 stay below 600,000.
    if (total > kEarthTermsMax) {
        return counts->error("troppi termini: " + std::to_string(total) + " oltre " + std::to_string(kEarthTermsMax));
    }

    // The Earth's terms, exactly as many as counted.
    auto terra = openExact(fileBytes, "Terra.par", static_cast<std::size_t>(3 * total) * kF64Bytes);
    if (!terra) return terra.error();
    // The rate limit is the loosest of the three for A, B and C, so this pass catches non-finite
    // and huge values; checkEarthTerms then applies the limit of each column. Slots past the
    // counted terms stay 0.
    if (auto s = readCoefficients(terra.value(), e.EarthTerms.data(), 3 * total, kMaxEarthTermRate); !s) {
        return s.error();
    }
    if (auto s = checkEarthTerms(e, terra.value()); !s) return s.error();

    // Multipliers of the Moon's periodic terms.
    const std::size_t mltBytes = kMoonTerms * 4 * kI16Bytes;
    auto lonDistMlt = openExact(fileBytes, "Longdistluna.mlt", mltBytes);
    if (!lonDistMlt) return lonDistMlt.error();
    if (auto s = readMoonMultipliers(lonDistMlt.value(), e.MoonLonDistArgs); !s) return s.error();
    auto latMlt = openExact(fileBytes, "Latitluna.mlt", mltBytes);
    if (!latMlt) return latMlt.error();
    if (auto s = readMoonMultipliers(latMlt.value(), e.MoonLatArgs); !s) return s.error();

    // Coefficients of the Moon's terms.
    auto lonDistCoe = openExact(fileBytes, "Longdistluna.coe", kMoonLonDistCoeffCount * kF64Bytes);
    if (!lonDistCoe) return lonDistCoe.error();
    // Here too the loosest limit is applied first, since polynomial, longitude and distance values
    // are mixed in one file; the narrower limits follow below.
    if (auto s = readCoefficients(lonDistCoe.value(), e.MoonLonDistCoeffs.data(), kMoonLonDistCoeffCount,
                                  kMaxMoonDistanceSum);
        !s) {
        return s.error();
    }
    const double* lonDist = e.MoonLonDistCoeffs.data();
    // Indexes 0..4 are the polynomial. After it longitude values stand at 5, 7 ... 123 and
    // distance values at 6, 8 ... 124, hence the two sums with step 2.
    if (!std::all_of(lonDist, lonDist + 5, [](double c) { return std::fabs(c) <= kMaxPolynomialCoefficient; }) ||
        magnitudeSum(lonDist, 5, kMoonLonDistCoeffCount, 2) > kMaxMoonLongitudeSum ||
        magnitudeSum(lonDist, 6, kMoonLonDistCoeffCount, 2) > kMaxMoonDistanceSum) {
        return lonDistCoe->error("coefficienti fuori campo");
    }
    auto latCoe = openExact(fileBytes, "Latitluna.coe", kMoonTerms * kF64Bytes);
    if (!latCoe) return latCoe.error();
    if (auto s = readCoefficients(latCoe.value(), e.MoonLatCoeffs.data(), kMoonTerms, kMaxMoonLatitudeSum); !s) {
        return s.error();
    }
    if (magnitudeSum(e.MoonLatCoeffs.data(), 0, kMoonTerms, 1) > kMaxMoonLatitudeSum) {
        return latCoe->error("coefficienti fuori campo");
    }

    // Nutation: argument polynomials, then per term 5 multipliers and 4 coefficients.
    auto nutation = openExact(fileBytes, "Nutazion.par",
                              kNutationPolyCoeffCount * kF64Bytes + kNutationTerms * 9 * kI16Bytes);
    if (!nutation) return nutation.error();
    BinaryFile& nf = nutation.value();
    if (auto s = readCoefficients(nf, e.NutationArgPolys.data(), kNutationPolyCoeffCount, kMaxPolynomialCoefficient);
        !s) {
        return s.error();
    }
    // A record is 9 values of 16 bits, 18 bytes. Both inner loops must run in this order for each
    // term, or the position drifts off the record starts.
    for (std::size_t n = 0; n < kNutationTerms; ++n) {
        for (std::size_t k = 0; k < 5; ++k) {
            const std::int16_t m = nf.i16();
            if (std::abs(m) > kNutationMultiplierLimits[k]) {
                return nf.error("moltiplicatore fuori campo nel termine " + std::to_string(n + 1));
            }
            e.NutationArgs[n][k] = m;
        }
        for (std::size_t k = 0; k < 4; ++k) e.NutationCoeffs[n][k] = nf.i16();
    }

    // Delta T table.
    auto deltaT = openExact(fileBytes, "Deltat.par", kDeltaTTableCount * kI16Bytes);
    if (!deltaT) return deltaT.error();
    for (auto& value : e.DeltaTTable) {
        value = deltaT.value().i16();
        // The limit itself is allowed: 3000 or -3000 passes, 3001 is refused. The value is already
        // stored, but an error return drops the whole result.
        if (std::abs(value) > kDeltaTTableLimitTenths) return deltaT->error("valore di delta T fuori campo");
    }
    return e;
}

Result<EclipseEphemerisFiles> LoadEclipseEphemerisFiles(const std::filesystem::path& folder)
{
    // The folder is captured by reference, which is enough because the callback is used only
    // during this call.
    return DecodeEclipseEphemerisFiles(
        [&folder](const std::string& name) { return readWhole(findNoCase(folder, name), name); });
}

Result<std::vector<float>> DecodeCoastline(const std::string& bytes, const std::string& fileName)
{
    // The bytes are already at hand, so the source ignores the name it is given; fileName serves
    // the error texts.
    auto opened = openExact([&bytes](const std::string&) -> Result<std::string> { return bytes; }, fileName,
                            kCoastlineValues * kF32Bytes);
    if (!opened) return opened.error();
    BinaryFile& f = opened.value();
    std::vector<float> points(kCoastlineValues);
    for (std::size_t i = 0; i < points.size(); i += 2) {
        const float lat = f.f32();
        const float lon = f.f32();
        if (!std::isfinite(lat) || !std::isfinite(lon)) return notFinite(f);
        // The exact comparison works because 99 has an exact float representation. A break pair
        // skips the range test, so its longitude need only be finite, and both values are kept in
        // the output.
        const bool isBreak = lat == kPolylineBreakLatitude;
        if (!isBreak && (std::fabs(lat) > 90.0f || std::fabs(lon) > 180.0f)) {
            // Pairs are numbered from 1: i = 4 is reported as pair 3.
            return f.error("coordinate fuori campo nella coppia " + std::to_string(i / 2 + 1));
        }
        points[i] = lat;
        points[i + 1] = lon;
    }
    return points;
}

Result<std::vector<float>> LoadCoastlineFile(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    // The file is looked up in its own folder without regard to case, while errors keep the
    // spelling of the path passed in.
    auto bytes = readWhole(findNoCase(file.parent_path(), name), name);
    if (!bytes) return bytes.error();
    return DecodeCoastline(*bytes, name);
}

Result<EclipseParameterFiles> LoadEclipseParameterFiles(const ProgramFiles& files)
{
    EclipseParameterFiles loaded;
    // The coastline is loaded first, so when both it and a series file are bad, the error is about
    // the coastline.
    auto coast = LoadCoastlineFile(files.readPath("parametri/World.dat"));
    if (!coast) return coast.error();
    loaded.CoastlinePoints = std::move(coast).value();
    // The series files are read as one set, from the folder that holds Terra.par.
    auto series = LoadEclipseEphemerisFiles(files.readPath("parametri/Terra.par").parent_path());
    if (!series) return series.error();
    loaded.Ephemeris = series.value();
    return loaded;
}

}  // namespace orvo
