#pragma once
// Text of the atlas files: 8-bit characters of the Windows-1252 code page,
// turned into UTF-8 where they leave the core, and the names formed from it
// that become file names.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/list_input.hpp"
#include "platform/result.hpp"

namespace orvo {

// The next item of an atlas list file as a whole number lo..hi (16-bit at
// most). what names the item in the error, which carries the file and line.
Result<int> ReadWholeNumber(ListReader& reader, int lo, int hi, const std::string& what);

// Windows-1252 text as UTF-8; nullopt when it holds one of the five bytes
// the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::optional<std::string> Windows1252ToUtf8(const std::string& text);

// text without leading and trailing blanks.
std::string TrimBlanks(const std::string& text);

// text blank-padded or cut on the right to exactly length characters.
std::string PadOrCut(const std::string& text, std::size_t length);

// The file folder / (name + extension), for a name taken from the contents
// of a data file (Windows-1252). Refused (nullopt) when the name is empty,
// is "." or "..", holds a path separator ("/" or "\"), a colon, a control
// character or a byte the code page leaves undefined, or when the path,
// once symbolic links are resolved, does not lie directly inside folder.
// extension includes its full stop (".bmp"). The file need not exist.
std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& folder,
                                                  const std::string& name,
                                                  const std::string& extension);

}  // namespace orvo
