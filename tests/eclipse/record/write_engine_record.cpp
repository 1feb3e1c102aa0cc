// Writes the engine record into a folder:
//   write_engine_record PROGRAM_DATA_DIR OUT_DIR
// (see engine_record.hpp for what the files hold).

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine_record.hpp"

// Gathers all three texts in memory and opens the output files only after the last year is
// computed. Exits with 2 on a wrong argument count and 1 when either gzip file cannot be written.
int main(int argc, char** argv)
{
    using namespace orvo::record;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_DATA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string data = argv[1], out = argv[2];
    std::string general, samples, digests;
    const auto& sample = sampleYears();
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const YearRecord r = recordYear(data, year);
        general += r.General;
        if (std::find(sample.begin(), sample.end(), year) != sample.end()) samples += r.Curves;
        // Sample years get a digest too, because the test looks up one for every year. It reads
        // each line back as an int and a word, so a space must part them.
        digests += std::to_string(year) + " " + sha256Hex(r.Curves) + "\n";
    }
    std::ofstream(out + "/" + kCurvesDigestFile, std::ios::binary) << digests;
    if (!writeGzip(out + "/" + kGeneralFile, general) || !writeGzip(out + "/" + kCurvesSampleFile, samples)) {
        std::fprintf(stderr, "cannot write the record under %s\n", out.c_str());
        return 1;
    }
    return 0;
}
