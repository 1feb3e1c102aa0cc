/*
 * Cuts a topic out of its file by line numbers and derives the path of its recording from the
 * topic's text. TopicWavePath builds on RecordingName and leaves the refusal of unusable names to
 * FileInFolder.
 */
#include "atlas/moon_topics.hpp"

#include <algorithm>

#include "atlas/atlas_text.hpp"
#include "atlas/zoom_files.hpp"
#include "platform/files.hpp"

namespace orvo {

std::string TopicText(const std::string& fileText, int firstLine, int lastLine)
{
    std::string text;
    int line = 1;
    std::size_t start = 0;
    const std::size_t n = fileText.size();
    while (start < n && line <= lastLine) {
        std::size_t end = fileText.find_first_of("\r\n", start);
        if (end == std::string::npos) end = n;
        if (line >= firstLine) {
            text.append(fileText, start, end - start);
            text += '\n';
        }
        // The line's end: CR LF, LF or CR.
        std::size_t next = end;
        if (next < n && fileText[next] == '\r') ++next;
        // An LF is taken alone or right after the line's CR. So CR LF ends one line, while CR CR
        // ends two, the second empty but still counted.
        if (next < n && fileText[next] == '\n' && (next == end || fileText[end] == '\r')) ++next;
        start = next;
        ++line;
    }
    return text;
}

std::string RecordingName(const std::string& topicText)
{
    // The cut comes before the removal, so even a long text can give a name shorter than 60.
    std::string name = topicText.substr(0, std::min(topicText.size(), kRecordingNameSourceLength));
    std::erase_if(name, [](char c) { return c == '\'' || c == '/' || c == ' ' || c == '.'; });
    return name;
}

std::optional<std::filesystem::path> TopicWavePath(const std::filesystem::path& dataDir,
                                                   const std::string& topicText)
{
    return FileInFolder(findNoCase(dataDir, kRecordingFolder), RecordingName(topicText), ".wav");
}

}  // namespace orvo
