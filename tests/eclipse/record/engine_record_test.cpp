// The eclipse engine computes what the committed record holds: the general
// text of every year 1601-2100 to the character, the curves of the sample
// years to the character and the curves of the other years by their SHA-256.
// The record was made by write_engine_record; a change of results on purpose
// makes it anew (scripts/make_engine_record.sh) and says why in its commit.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine_record.hpp"

namespace {

using namespace orvo::record;

const std::string kRecordDir = std::string(ORVO_TEST_DATA_DIR) + "/engine_record/";

struct CommittedRecord {
    std::map<int, std::string> General;
    std::map<int, std::string> Curves;
    std::map<int, std::string> Digests;
};

const CommittedRecord& committed()
{
    static const CommittedRecord record = [] {
        CommittedRecord r;
        std::string text;
        EXPECT_TRUE(readGzip(kRecordDir + kGeneralFile, text));
        for (auto& [year, chunk] : splitYears(text)) r.General[year] = chunk;
        EXPECT_TRUE(readGzip(kRecordDir + kCurvesSampleFile, text));
        for (auto& [year, chunk] : splitYears(text)) r.Curves[year] = chunk;
        std::ifstream in(kRecordDir + kCurvesDigestFile);
        int year = 0;
        std::string digest;
        while (in >> year >> digest) r.Digests[year] = digest;
        return r;
    }();
    return record;
}

// The first line where two texts differ, for the failure message.
std::string firstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream e(expected), a(actual);
    std::string le, la;
    for (int line = 1;; ++line) {
        const bool he = static_cast<bool>(std::getline(e, le));
        const bool ha = static_cast<bool>(std::getline(a, la));
        if (!he && !ha) return "no difference";
        if (le != la || he != ha) return "line " + std::to_string(line) + "\n  recorded: " + le + "\n  computed: " + la;
    }
}

// One century a case, so that ctest runs them side by side.
class EngineRecord : public testing::TestWithParam<int> {};

TEST_P(EngineRecord, EveryYearComputesWhatTheRecordHolds)
{
    const CommittedRecord& r = committed();
    ASSERT_EQ(r.General.size(), static_cast<std::size_t>(kLastYear - kFirstYear + 1));
    const int first = GetParam();
    for (int year = first; year < first + 100 && year <= kLastYear; ++year) {
        SCOPED_TRACE(year);
        const YearRecord now = recordYear(ORVO_PROGRAM_DATA_DIR, year);
        const auto general = r.General.find(year);
        ASSERT_NE(general, r.General.end());
        EXPECT_EQ(general->second, now.General) << firstDifference(general->second, now.General);
        const auto curves = r.Curves.find(year);
        if (curves != r.Curves.end()) {
            EXPECT_EQ(curves->second, now.Curves) << firstDifference(curves->second, now.Curves);
        }
        const auto digest = r.Digests.find(year);
        ASSERT_NE(digest, r.Digests.end());
        EXPECT_EQ(digest->second, sha256Hex(now.Curves));
    }
}

INSTANTIATE_TEST_SUITE_P(Centuries, EngineRecord, testing::Values(1601, 1701, 1801, 1901, 2001),
                         [](const testing::TestParamInfo<int>& p) { return "From" + std::to_string(p.param); });

TEST(EngineRecordDigest, MatchesAKnownValue)
{
    // FIPS 180-4, example "abc".
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
