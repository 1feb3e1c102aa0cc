#include "platform/text_length.hpp"

namespace orvo {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }

// Bytes of the character that starts at text[i]: a well-formed UTF-8 sequence
// whole, any other byte (a stray continuation byte, a byte of another code
// page) alone.
std::size_t characterBytes(const std::string& text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
    }
    if (i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if (!isContinuation(static_cast<unsigned char>(text[i + k]))) return 1;
    return length;
}

}  // namespace

std::size_t characterCount(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += characterBytes(text, i)) ++count;
    return count;
}

std::string firstCharacters(const std::string& text, std::size_t maxCharacters)
{
    std::size_t i = 0;
    for (std::size_t characters = 0; i < text.size() && characters < maxCharacters; ++characters)
        i += characterBytes(text, i);
    return text.substr(0, i);
}

std::string trimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace orvo
