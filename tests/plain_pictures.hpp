#pragma once
// Plain pictures of any size, whole and decodable, made without holding the
// image itself, so that a picture of 30000 x 30000 pixels takes a few
// megabytes of file and a fraction of a second to make: a black one-bit PNG
// and a grey JPEG.

#include <cstdint>
#include <string>

#include <QByteArray>

namespace orvo::test {

namespace detail {

inline std::uint32_t pngCrc(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

inline std::string bigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

inline std::string pngChunk(const char* type, const std::string& data)
{
    const std::string typed = type + data;
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(pngCrc(typed));
}

}  // namespace detail

// A black one-bit grey PNG: rows of zeros, deflated.
inline std::string monoPng(int width, int height)
{
    using namespace detail;
    std::string header = bigEndian(static_cast<std::uint32_t>(width)) + bigEndian(static_cast<std::uint32_t>(height));
    header += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit, grey, deflate, no filter, not interlaced
    // Each row: filter type 0, then a bit per pixel, all 0.
    const qsizetype row = 1 + (width + 7) / 8;
    const QByteArray zeros(row * height, '\0');
    const QByteArray packed = qCompress(zeros, 9);  // a 4-byte length, then the zlib stream
    const std::string stream(packed.constData() + 4, static_cast<std::size_t>(packed.size() - 4));
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", stream) +
           pngChunk("IEND", "");
}

// A grey JPEG up to 65535 x 65535: each 8 x 8 block takes two bits of file
// (one Huffman code of one bit for "no change of the mean", one for "no other
// term"), 3.5 MB for 30000 x 30000 pixels.
inline std::string greyJpeg(int width, int height)
{
    const auto word = [](int value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
    const auto segment = [&](unsigned char marker, const std::string& body) {
        return std::string{'\xFF', static_cast<char>(marker)} + word(static_cast<int>(body.size()) + 2) + body;
    };
    // One symbol of one bit: 1 code of length 1, none longer.
    const auto oneCodeTable = [](char tableClass) {
        std::string body{tableClass};
        body += '\x01';
        body += std::string(15, '\0');
        body += '\0';  // the symbol: DC category 0, or AC end of block
        return body;
    };
    std::string jpeg("\xFF\xD8", 2);
    jpeg += segment(0xDB, std::string(1, '\0') + std::string(64, '\x01'));  // quantisation table 0
    jpeg += segment(0xC0, std::string(1, '\x08') + word(height) + word(width) + std::string("\x01\x01\x11\x00", 4));
    jpeg += segment(0xC4, oneCodeTable('\x00'));  // DC table 0
    jpeg += segment(0xC4, oneCodeTable('\x10'));  // AC table 0
    jpeg += segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6));
    const long long blocks = static_cast<long long>((width + 7) / 8) * ((height + 7) / 8);
    jpeg += std::string(static_cast<std::size_t>((blocks * 2 + 7) / 8), '\0');
    jpeg += std::string("\xFF\xD9", 2);
    return jpeg;
}

}  // namespace orvo::test
