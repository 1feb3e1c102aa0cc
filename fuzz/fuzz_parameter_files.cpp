// The parametri folder: the first byte of the input picks one of the eight
// series files or World.dat, the rest of the input stands for it while the
// other files are the delivered ones. Whatever is accepted holds only finite
// numbers within the whole-file check's limits.

#include <array>
#include <cmath>
#include <filesystem>

#include "eclipse/engine/parameter_files.hpp"
#include "fuzz_check.hpp"
#include "platform/files.hpp"

using namespace orvo;

namespace {

const std::array<const char*, 9> kFiles = {"Noterminisole.par", "Terra.par",    "Longdistluna.mlt",
                                           "Latitluna.mlt",     "Longdistluna.coe", "Latitluna.coe",
                                           "Nutazion.par",      "Deltat.par",   "World.dat"};

const std::filesystem::path kDelivered = std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "parametri";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string replaced = kFiles[data[0] % kFiles.size()];
    const std::string bytes = fuzz::text(data + 1, size - 1);
    if (replaced == "World.dat") {
        const auto coast = DecodeCoastline(bytes, replaced);
        if (coast) {
            for (const float v : *coast) fuzz::require(std::isfinite(v), "costa finita");
        }
        return 0;
    }
    const auto series = DecodeEclipseEphemerisFiles([&](const std::string& name) -> Result<std::string> {
        if (name == replaced) return bytes;
        return readFile(kDelivered / name);
    });
    if (!series) {
        fuzz::require(!series.error().file.empty(), "l'errore nomina il file");
        return 0;
    }
    for (const double v : series->EarthTerms) fuzz::require(std::isfinite(v), "termini della Terra finiti");
    for (const double v : series->MoonLonDistCoeffs) fuzz::require(std::isfinite(v), "coefficienti della Luna finiti");
    fuzz::require(series->earthTermCount() <= kEarthTermsMax, "termini entro il massimo");
    return 0;
}
