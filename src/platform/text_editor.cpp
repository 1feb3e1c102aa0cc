/*
 * Resolves program names to absolute paths of executable files. findTextOpeners passes xdg-open
 * and the two editor names through findExecutable, which checks the name before looking in any
 * folder; a name that fails gives no entry rather than an error.
 */
#include "platform/text_editor.hpp"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace orvo {

namespace {

bool isExecutableFile(const std::filesystem::path& file)
{
    // The error_code overload returns false instead of throwing. Folders can pass X_OK too, hence
    // the regular-file test.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) && ::access(file.c_str(), X_OK) == 0;
}

bool plainName(const std::string& program)
{
    if (program.empty()) return false;
    for (const char ch : program) {
        // Without the cast, bytes above 0x7F would be negative where char is signed, and be
        // refused as control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::optional<std::filesystem::path> findExecutable(const std::string& program, const std::string& searchPath)
{
    if (!plainName(program)) return std::nullopt;
    const std::filesystem::path given(program);
    if (given.is_absolute()) return isExecutableFile(given) ? std::optional(given) : std::nullopt;
    if (program.find('/') != std::string::npos) return std::nullopt;
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        // Without a further colon, npos is cut to the size, so the last folder is still tried: for
        // "/usr/bin:/bin" end is 8, then 13, and start 14 stops the loop.
        const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
        const std::filesystem::path folder(searchPath.substr(start, end - start));
        if (folder.is_absolute()) {
            const auto candidate = folder / program;
            if (isExecutableFile(candidate)) return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

TextOpeners findTextOpeners(const std::string& searchPath, const std::string& visual, const std::string& editor)
{
    TextOpeners openers;
    openers.desktop = findExecutable("xdg-open", searchPath);
    for (const std::string& name : {visual, editor}) {
        if (name.empty()) continue;
        const auto found = findExecutable(name, searchPath);
        // Resolved paths are compared, so "vim" found in /usr/bin and "/usr/bin/vim" give one
        // entry.
        if (found && std::find(openers.editors.begin(), openers.editors.end(), *found) == openers.editors.end())
            openers.editors.push_back(*found);
    }
    return openers;
}

TextOpeners findTextOpeners()
{
    return findTextOpeners(environment("PATH"), environment("VISUAL"), environment("EDITOR"));
}

}  // namespace orvo
