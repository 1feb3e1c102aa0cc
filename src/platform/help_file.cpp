/*
 * Turns help text into a map from topic number to title and body. readHelpFile loads the file and
 * passes its text to parseHelpFile, which walks it line by line; the first faulty topic line ends
 * the parse with an error, and no partial map is returned.
 */
#include "platform/help_file.hpp"

#include <charconv>
#include <sstream>

#include "platform/files.hpp"

namespace orvo {

Result<HelpTopics> parseHelpFile(const std::string& text, const std::string& fileName)
{
    static const std::string kTopic = "@topic ";
    HelpTopics topics;
    // Null until the first topic line, so text ahead of it is dropped. The pointer stays valid as
    // topics grow, because std::map does not move its elements.
    HelpTopic* current = nullptr;
    std::istringstream in(text.substr(utf8BomLength(text)));
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(kTopic, 0) == 0) {
            const std::string rest = line.substr(kTopic.size());
            int number = 0;
            // from_chars skips no leading blanks, so the number must directly follow the marker:
            // "@topic 12 Stampa" gives 12, and end points at " Stampa".
            const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            if (ec != std::errc() || end == rest.data()) return Error{fileName, lineNo, "argomento senza numero"};
            if (topics.count(number)) return Error{fileName, lineNo, "argomento ripetuto"};
            std::string title(end, rest.data() + rest.size());
            const std::size_t start = title.find_first_not_of(' ');
            title = start == std::string::npos ? std::string() : title.substr(start);
            current = &topics[number];
            current->title = title;
        } else if (current) {
            current->body += line;
            current->body += '\n';
        }
    }
    if (topics.empty()) return Error{fileName, 0, "nessun argomento nel file"};
    return topics;
}

Result<HelpTopics> readHelpFile(const std::filesystem::path& path)
{
    auto text = readFile(path);
    if (!text) return text.error();
    return parseHelpFile(*text, path.filename().string());
}

}  // namespace orvo
