#pragma once
// The hand-over file copia.txt by which the main program asks the copy tool
// to copy the data folder: two lines of one quoted drive letter each, the
// source drive then the destination drive. The copy tool reads it when it
// starts and deletes it once read.

#include <string>

#include "platform/result.hpp"

namespace orvo {

inline constexpr const char* kCopyRequestFile = "copia.txt";

struct CopyRequest {
    char SourceDrive = 'C';       // capital letter C to Z
    char DestinationDrive = 'C';  // likewise
};

// True for the capital drive letters C to Z, the only ones the program names.
bool isDataDriveLetter(char letter);

// The file's text: "\"D\"" CR LF "\"C\"" CR LF.
std::string formatCopyRequest(const CopyRequest& request);

// Reads the two letters; fails when one is missing or is not a single capital
// letter C to Z.
Result<CopyRequest> parseCopyRequest(const std::string& text, const std::string& fileName);

}  // namespace orvo
