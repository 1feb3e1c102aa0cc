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

// Fails on a topic line without a number and on a number given twice.
Result<HelpTopics> parseHelpFile(const std::string& text, const std::string& fileName);
Result<HelpTopics> readHelpFile(const std::filesystem::path& path);

}  // namespace orvo
