#pragma once
// Lengths of the texts the program's files hold, counted in characters: the
// files are UTF-8, where one character takes one to four bytes.

#include <cstddef>
#include <string>

namespace orvo {

// Characters of text: each well-formed UTF-8 sequence counts as one, and so
// does every other byte (a byte of another code page, a stray continuation
// byte), so a text of n characters never holds more than 4 n bytes.
std::size_t characterCount(const std::string& text);

// The first maxCharacters characters of text, never ending inside one.
std::string firstCharacters(const std::string& text, std::size_t maxCharacters);

// text without its leading and trailing blanks.
std::string trimBlanks(const std::string& text);

}  // namespace orvo
