#pragma once
// The programs that open a text file in the system's text editor, found as
// absolute paths so that they can be started without a shell.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The first executable regular file named program in the folders of
// searchPath (a PATH value, folders separated by ":"; relative folders are
// skipped). A program given as an absolute path is taken as it is when it is
// an executable file. A name holding "/" that is not absolute, or any blank
// or control character, is refused, so that no text can pass for arguments.
std::optional<std::filesystem::path> findExecutable(const std::string& program, const std::string& searchPath);

// The programs that may show a text file, in the order they are tried.
struct TextOpeners {
    // The desktop's opener of files (xdg-open): it hands the file to a
    // program of its own and tells by its exit status whether it could.
    std::optional<std::filesystem::path> desktop;
    // The editors named by $VISUAL and by $EDITOR, in that order, each once.
    std::vector<std::filesystem::path> editors;

    bool empty() const { return !desktop && editors.empty(); }
};

// The openers found with findExecutable on searchPath. The values of the
// environment are given, so that tests can fix them; an empty value, or one
// that names no executable, is skipped.
TextOpeners findTextOpeners(const std::string& searchPath, const std::string& visual, const std::string& editor);

// The same from the process's environment.
TextOpeners findTextOpeners();

}  // namespace orvo
