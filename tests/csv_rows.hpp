#pragma once
// The rows of a reference table in tests/data: comma-separated fields, the
// heading line left out, rows with fewer than minFields fields skipped.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvo::test {

inline std::vector<std::vector<std::string>> readCsvRows(const std::string& relative, std::size_t minFields)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(ORVO_TEST_DATA_DIR) + "/" + relative);
    EXPECT_TRUE(in.good()) << relative;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, ',')) f.push_back(field);
        if (f.size() >= minFields) rows.push_back(std::move(f));
    }
    return rows;
}

}  // namespace orvo::test
