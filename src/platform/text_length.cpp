#include "platform/text_length.hpp"

namespace orvo {

static bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

std::size_t characterCount(const std::string& text)
{
    std::size_t count = 0;
    for (char c : text)
        if (!isContinuation(c)) ++count;
    return count;
}

std::string firstCharacters(const std::string& text, std::size_t maxCharacters)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(text[i])) continue;
        // A new character starts here: the text is cut before it once full.
        if (characters == maxCharacters) return text.substr(0, i);
        ++characters;
    }
    return text;
}

}  // namespace orvo
