// Compares what the engine computes now with a record made before, within the
// tolerances of a change that is meant to move results only by rounding:
//   compare_engine_record PROGRAM_DATA_DIR RECORD_DIR
// Every instant (a Julian day) within 0.01 s, every curve point of the sample
// years within 1e-5 degrees, every other number within 1e-5 of its unit, and
// every text (types, labels, titles, listed rows, messages), every count and
// the shape of every line the same. Prints the worst difference of each kind
// with where it is, and how many years' curves changed at all; exits 1 when a
// tolerance is broken.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine_record.hpp"

namespace {

using namespace orvo::record;

constexpr double kSecondsPerDay = 86400.0;
constexpr double kInstantToleranceDays = 0.01 / kSecondsPerDay;
constexpr double kCurveDegreesTolerance = 1.0e-5;
constexpr double kOtherTolerance = 1.0e-5;
// Numbers above this are Julian days.
constexpr double kSmallestJulianDay = 1.0e5;
constexpr unsigned kThreads = 6;

// A token of a record text: a bracketed text (which may span lines) or a
// word, with the first word of the line it starts on.
struct Token {
    std::string Key;
    std::string Text;
    bool Bracketed = false;
    int Line = 0;
    int Position = 0;  // place in its line, the first word 0
};

std::vector<Token> tokenize(const std::string& text)
{
    std::vector<Token> tokens;
    std::string key;
    bool lineStart = true;
    int line = 1;
    int position = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            lineStart = true;
            ++line;
            ++i;
            continue;
        }
        if (c == ' ') {
            ++i;
            continue;
        }
        Token t;
        t.Line = line;
        if (c == '[') {
            const std::size_t end = text.find(']', i);
            const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
            t.Text = text.substr(i, stop - i);
            t.Bracketed = true;
            line += static_cast<int>(std::count(t.Text.begin(), t.Text.end(), '\n'));
            i = stop;
        } else {
            std::size_t end = i;
            while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
            t.Text = text.substr(i, end - i);
            i = end;
        }
        if (lineStart) {
            key = t.Text;
            position = 0;
        }
        t.Position = position++;
        lineStart = false;
        t.Key = key;
        tokens.push_back(std::move(t));
    }
    return tokens;
}

bool number(const std::string& text, double& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

bool endsWith(const std::string& s, const char* tail)
{
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

enum Kind { kInstant, kCurvePoint, kOther, kKinds };
constexpr const char* kKindNames[kKinds] = {"instants (s)", "curve points (deg)", "other numbers"};

struct Worst {
    double Value = 0.0;
    std::string Where;
};

struct Tally {
    Worst Largest[kKinds];
    long Compared[kKinds] = {0, 0, 0};
    long Changed[kKinds] = {0, 0, 0};
    std::vector<std::string> Failures;
    int CurveYearsChanged = 0;
    long FloatSteps = 0;

    void merge(const Tally& o)
    {
        for (int k = 0; k < kKinds; ++k) {
            if (o.Largest[k].Value > Largest[k].Value) Largest[k] = o.Largest[k];
            Compared[k] += o.Compared[k];
            Changed[k] += o.Changed[k];
        }
        Failures.insert(Failures.end(), o.Failures.begin(), o.Failures.end());
        CurveYearsChanged += o.CurveYearsChanged;
        FloatSteps += o.FloatSteps;
    }
};

void fail(Tally& tally, const std::string& message)
{
    if (tally.Failures.size() < 50) tally.Failures.push_back(message);
}

void compareTexts(int year, const char* part, const std::string& recorded, const std::string& computed, Tally& tally)
{
    const std::vector<Token> a = tokenize(recorded), b = tokenize(computed);
    const std::string where = std::to_string(year) + " " + part;
    if (a.size() != b.size()) {
        fail(tally, where + ": " + std::to_string(a.size()) + " tokens recorded, " + std::to_string(b.size()) +
                        " computed");
        return;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Token& r = a[i];
        const Token& c = b[i];
        const std::string at =
            where + " line " + std::to_string(r.Line) + " " + r.Key + " #" + std::to_string(r.Position);
        double x = 0.0, y = 0.0;
        // Texts and the counts before a curve's points compare whole.
        if (r.Bracketed || c.Bracketed || endsWith(r.Text, ":") || !number(r.Text, x) || !number(c.Text, y)) {
            if (r.Text != c.Text) fail(tally, at + ": [" + r.Text + "] became [" + c.Text + "]");
            continue;
        }
        Kind kind = kOther;
        double difference = std::fabs(x - y);
        double tolerance = kOtherTolerance;
        if (std::fabs(x) > kSmallestJulianDay) {
            kind = kInstant;
            tolerance = kInstantToleranceDays;
        } else if (std::string(part) == "curves" && (endsWith(r.Key, "Lon") || endsWith(r.Key, "Lat"))) {
            kind = kCurvePoint;
            tolerance = kCurveDegreesTolerance;
        }
        // A number kept in single precision that moved by rounding may land
        // on the neighbouring float: one step of a float is no change.
        if (kind != kInstant) {
            const auto f = static_cast<float>(x);
            if (static_cast<double>(f) == x && static_cast<double>(static_cast<float>(y)) == y) {
                const double ulp = std::fabs(static_cast<double>(std::nextafter(f, f > 0.0f ? 1e30f : -1e30f)) - x);
                if (difference <= ulp * 1.0000001 && difference > tolerance) {
                    ++tally.FloatSteps;
                    tolerance = difference;
                }
            }
        }
        ++tally.Compared[kind];
        if (x != y) ++tally.Changed[kind];
        const double shown = kind == kInstant ? difference * kSecondsPerDay : difference;
        if (shown > tally.Largest[kind].Value) {
            tally.Largest[kind] = {shown, at + " (" + r.Text + " -> " + c.Text + ")"};
        }
        if (!(difference <= tolerance)) fail(tally, at + ": " + r.Text + " became " + c.Text);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_DATA_DIR RECORD_DIR\n", argv[0]);
        return 2;
    }
    const std::string data = argv[1], dir = std::string(argv[2]) + "/";
    std::string text;
    std::map<int, std::string> general, curves, digests;
    if (!readGzip(dir + kGeneralFile, text)) return 2;
    for (auto& [year, chunk] : splitYears(text)) general[year] = chunk;
    if (!readGzip(dir + kCurvesSampleFile, text)) return 2;
    for (auto& [year, chunk] : splitYears(text)) curves[year] = chunk;
    std::ifstream in(dir + kCurvesDigestFile);
    int digestYear = 0;
    std::string digest;
    while (in >> digestYear >> digest) digests[digestYear] = digest;

    Tally total;
    std::mutex guard;
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < kThreads; ++w) {
        workers.emplace_back([&, w] {
            Tally tally;
            for (int year = kFirstYear + static_cast<int>(w); year <= kLastYear; year += kThreads) {
                const YearRecord now = recordYear(data, year);
                compareTexts(year, "general", general[year], now.General, tally);
                const auto sample = curves.find(year);
                if (sample != curves.end()) compareTexts(year, "curves", sample->second, now.Curves, tally);
                if (digests[year] != sha256Hex(now.Curves)) ++tally.CurveYearsChanged;
            }
            const std::lock_guard<std::mutex> lock(guard);
            total.merge(tally);
        });
    }
    for (std::thread& t : workers) t.join();

    for (int k = 0; k < kKinds; ++k) {
        std::printf("%-20s compared %9ld changed %9ld worst %.3g at %s\n", kKindNames[k], total.Compared[k],
                    total.Changed[k], total.Largest[k].Value, total.Largest[k].Where.c_str());
    }
    std::printf("single-precision numbers one float step away (beyond the tolerance only by that): %ld\n",
                total.FloatSteps);
    std::printf("years whose curves changed at all: %d of %d\n", total.CurveYearsChanged, kLastYear - kFirstYear + 1);
    for (const std::string& f : total.Failures) std::printf("BEYOND TOLERANCE: %s\n", f.c_str());
    std::printf("%s\n", total.Failures.empty() ? "within tolerance" : "tolerance broken");
    return total.Failures.empty() ? 0 : 1;
}
