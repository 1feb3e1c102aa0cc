#pragma once
// The sixteen topics about the Moon of the information window: each is a
// range of lines of a text file in the program folder (datilun.txt or
// motilun.txt, Windows-1252), with a spoken recording in the data folder's
// "lunawave" folder named after the first characters of its text.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace orvo {

struct InfoTopic {
    const char* Title;
    const char* FileName;   // in the program folder
    int FirstLine;          // 1-based, inclusive
    int LastLine;           // 1-based, inclusive
};

// The topics in the order of the window's list; the ranges of one file do
// not overlap.
inline constexpr std::array<InfoTopic, 16> kInfoTopics = {{
    {"Caratteristiche della superficie", "datilun.txt", 61, 101},
    {"Cartografie lunari", "datilun.txt", 201, 315},
    {"Disegnare La luna", "datilun.txt", 141, 196},
    {"Distanza Terra/Luna", "motilun.txt", 1, 39},
    {"Eclissi", "motilun.txt", 101, 159},
    {"Fasi Lunari", "motilun.txt", 71, 90},
    {"Il percorso della Luna in cielo", "motilun.txt", 301, 330},
    {"La geologia lunare", "motilun.txt", 191, 242},
    {"Le maree", "motilun.txt", 271, 298},
    {"Librazioni", "motilun.txt", 171, 182},
    {"L'uomo sulla Luna", "datilun.txt", 1, 25},
    {"Quanto ritarda la Luna ogni giorno", "motilun.txt", 341, 366},
    {"Rivoluzione", "motilun.txt", 51, 62},
    {"Rotazione", "motilun.txt", 251, 262},
    {"Sparizioni e apparizioni", "datilun.txt", 111, 134},
    {"Struttura interna", "datilun.txt", 31, 49},
}};

// The topic shown with the picture of the Moon's interior.
inline constexpr std::size_t kInteriorTopic = 15;

// Characters of a topic's text its recording is named after.
inline constexpr std::size_t kRecordingNameSourceLength = 60;

// TopicText: lines firstLine..lastLine (1-based) of fileText, each followed
// by one line feed, the last included. A line ends at CR LF, LF or a lone
// CR, which is not part of it; a last line without an end counts. A file
// shorter than the range gives the lines of the range it holds (none when it
// ends before firstLine).
std::string TopicText(const std::string& fileText, int firstLine, int lastLine);

// The recording's base name: the first 60 characters of topicText (all when
// shorter) without apostrophes, slashes, blanks and full stops; every other
// character stays, commas and line feeds included.
std::string RecordingName(const std::string& topicText);

// DATA/lunawave/RecordingName + ".wav"; nullopt when the name cannot be a
// file of that folder (FileInFolder: for instance a name holding a line feed).
std::optional<std::filesystem::path> TopicWavePath(const std::filesystem::path& dataDir,
                                                   const std::string& topicText);

}  // namespace orvo
