#include "atlas/atlas_text.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/code_page.hpp"
#include "platform/files.hpp"

namespace orvo {

namespace fs = std::filesystem;

namespace {

// A path lies directly inside folder when its parent is folder itself.
bool directlyInside(const fs::path& folder, const fs::path& file)
{
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (ec) return false;
    return resolved.parent_path() == base;
}

}  // namespace

Result<int> ReadWholeNumber(ListReader& reader, int lo, int hi, const std::string& what)
{
    const int line = reader.line();
    const auto value = reader.readNumber();
    if (!value) return Error{reader.fileName(), line, what + ": " + value.error().cause};
    const double v = *value;
    if (v != std::floor(v)) return Error{reader.fileName(), line, what + ": non è un numero intero"};
    if (v < lo || v > hi) {
        return Error{reader.fileName(), line,
                     what + " fuori campo (" + formatListNumber(v) + ", atteso da " + std::to_string(lo) +
                         " a " + std::to_string(hi) + ")"};
    }
    return static_cast<int>(v);
}

std::optional<std::string> Windows1252ToUtf8(const std::string& text)
{
    if (!isDefinedWindows1252(text)) return std::nullopt;
    return fromWindows1252(text);
}

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string PadOrCut(const std::string& text, std::size_t length)
{
    std::string out = text.substr(0, std::min(text.size(), length));
    out.resize(length, ' ');
    return out;
}

std::optional<fs::path> FileInFolder(const fs::path& folder, const std::string& name,
                                     const std::string& extension)
{
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    for (const unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return std::nullopt;
    }
    const auto utf8 = Windows1252ToUtf8(name + extension);
    if (!utf8) return std::nullopt;
    const fs::path file = findNoCase(folder, *utf8);
    if (!directlyInside(folder, file)) return std::nullopt;
    return file;
}

}  // namespace orvo
