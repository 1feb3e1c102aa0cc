#pragma once
// The program's help file ORVO.hlp: topics keyed by context number. Each topic
// starts with a line "@topic NUMBER TITLE"; the lines up to the next topic are
// its body in HTML. Topic 0 is the contents page when present.

#include <filesystem>
#include <map>
#include <string>

#include "platform/result.hpp"

namespace orvo {

inline constexpr const char* kHelpFile = "ORVO.hlp";

struct HelpTopic {
    std::string title;
    std::string body;  // HTML
};

using HelpTopics = std::map<int, HelpTopic>;

// Fails on a topic line without a number, on a number given twice and on a
// file without any topic (an empty or damaged file is not an empty help). A
// UTF-8 byte-order mark at the start is skipped.
Result<HelpTopics> parseHelpFile(const std::string& text, const std::string& fileName);
Result<HelpTopics> readHelpFile(const std::filesystem::path& path);

}  // namespace orvo
