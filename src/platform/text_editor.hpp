#pragma once
// The program that opens a text file in the system's text editor, found as
// an absolute path so that it can be started without a shell.

#include <filesystem>
#include <optional>
#include <string>

namespace orvo {

// The first executable regular file named program in the folders of
// searchPath (a PATH value, folders separated by ":"; relative folders are
// skipped). A program given as an absolute path is taken as it is when it is
// an executable file. A name holding "/" that is not absolute, or any blank
// or control character, is refused, so that no text can pass for arguments.
std::optional<std::filesystem::path> findExecutable(const std::string& program, const std::string& searchPath);

// The system's opener of files (xdg-open), else the program named by
// $VISUAL, else by $EDITOR, each resolved with findExecutable on PATH. The
// values of the environment are given, so that tests can fix them; an empty
// value is skipped.
std::optional<std::filesystem::path> findTextEditor(const std::string& searchPath, const std::string& visual,
                                                    const std::string& editor);

// The same from the process's environment.
std::optional<std::filesystem::path> findTextEditor();

}  // namespace orvo
