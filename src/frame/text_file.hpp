#pragma once

#include <QString>

#include "platform/files.hpp"

namespace orvo {

// A delivered text file of the program folder (the user's copy first) as
// UTF-8 text; a message in its place when it cannot be read.
QString readProgramText(const ProgramFiles& files, const std::string& name);

}  // namespace orvo
