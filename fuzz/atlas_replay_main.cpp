// Runs a fuzz target without the fuzzer, as an ordinary test: every input
// of the given corpus folders and files, then a fixed number of mutations
// of them drawn from a fixed seed, so that every run tries the same inputs.
//
//   atlas_*_replay MUTATIONS PATH...
//
// A folder contributes every regular file in it. Returns 1 when no input
// was found; a reader that breaks a promise aborts the run.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

constexpr unsigned kMutationSeed = 40;
constexpr int kMaxEditsPerMutation = 4;

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void run(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Bytes that matter to the atlas formats: digits, separators, quotes,
// blanks, line ends, the square map's mark, a minus sign and a full stop.
char interestingByte(std::mt19937& random)
{
    static const char kBytes[] = "0123456789,\"\r\n XxA-.:/\\";
    return kBytes[random() % (sizeof kBytes - 1)];
}

std::string mutate(std::string s, std::mt19937& random)
{
    const int edits = 1 + static_cast<int>(random() % kMaxEditsPerMutation);
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = s.empty() ? 0 : random() % s.size();
        const std::size_t span = 1 + random() % 16;
        switch (random() % 9) {
        case 0:   // one byte, any value
            if (!s.empty()) s[at] = static_cast<char>(random() & 0xFF);
            break;
        case 1:   // one byte the formats use
            if (!s.empty()) s[at] = interestingByte(random);
            break;
        case 2:
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), interestingByte(random));
            break;
        case 3:
            s.erase(at, span);
            break;
        case 4:   // a stretch repeated
            s.insert(at, s.substr(at, span));
            break;
        case 5:   // cut short
            s.resize(at);
            break;
        case 6:
        case 7: {  // a digit changed: the file keeps its shape
            const std::size_t digit = s.find_first_of("0123456789", at);
            if (digit != std::string::npos) s[digit] = static_cast<char>('0' + random() % 10);
            break;
        }
        default:  // a number made large, negative or zero
            if (!s.empty()) {
                static const char* const kNumbers[] = {"0", "-1", "201", "32767", "32768", "99999", "51", "101"};
                s.replace(at, std::min(span, s.size() - at), kNumbers[random() % 8]);
            }
            break;
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s MUTAZIONI PERCORSO...\n", argv[0]);
        return 2;
    }
    const long mutations = std::strtol(argv[1], nullptr, 10);
    std::vector<fs::path> files;
    for (int a = 2; a < argc; ++a) {
        const fs::path p = argv[a];
        if (fs::is_directory(p)) {
            for (const auto& entry : fs::directory_iterator(p))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else if (fs::is_regular_file(p)) {
            files.push_back(p);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "nessun file da provare\n");
        return 1;
    }
    std::vector<std::string> seeds;
    for (const auto& f : files) seeds.push_back(readAll(f));
    for (const auto& s : seeds) run(s);
    std::mt19937 random(kMutationSeed);
    for (long m = 0; m < mutations; ++m) run(mutate(seeds[random() % seeds.size()], random));
    std::printf("%zu inputs, %ld mutations\n", seeds.size(), mutations);
    return 0;
}
