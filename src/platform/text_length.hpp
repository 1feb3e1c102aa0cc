#pragma once
// Lengths of the texts the program's files hold, counted in characters: the
// files are UTF-8, where one character takes one to four bytes.

#include <cstddef>
#include <string>

namespace orvo {

// Characters of text: the bytes that are not UTF-8 continuation bytes
// (10xxxxxx), so a byte of another code page still counts as one.
std::size_t characterCount(const std::string& text);

// The first maxCharacters characters of text, never ending inside one.
std::string firstCharacters(const std::string& text, std::size_t maxCharacters);

}  // namespace orvo
