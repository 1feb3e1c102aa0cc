#pragma once
// Where the program's files are: the program folder (delivered, read-only once
// installed) and the per-user folder that receives every file the program
// writes. Names are looked up without regard to letter case, since data copied
// from another system may differ in case from the names the program forms.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/result.hpp"

namespace orvo {

// The entry of folder whose name equals name ignoring ASCII letter case; the
// exact name is preferred. Returns folder / name when nothing matches.
std::filesystem::path findNoCase(const std::filesystem::path& folder, const std::string& name);

// Joins a relative path of fixed names ("parametri/Eclipse.cfg") under root,
// looking each step up with findNoCase.
std::filesystem::path joinNoCase(const std::filesystem::path& root, const std::string& relative);

// What marks the name of a temporary file of writeFileAtomic: the temporary
// of NAME is "." + NAME + kTemporaryMarker + six letters or digits, for
// example ".coorDINA.GEO.orvotmp.Ab3dE9".
inline constexpr const char* kTemporaryMarker = ".orvotmp.";

// How long a save waits for another save that is looking over the same
// folder's temporaries; past it, it saves without looking them over.
inline constexpr std::chrono::milliseconds kFolderLockWait{1000};

// Writes content to path through a temporary file in the same folder renamed
// into place, so that a failure leaves the old file as it was. Each write has
// its own temporary file, created exclusively (never following a symbolic
// link), synced before the rename, and removed on every failure; the folder
// is synced after the rename. Two saves of one file at once leave one of
// them whole, never a mix. The new file keeps the permission bits of the one
// it replaces. Creates the folder when missing. The temporaries of this name
// that earlier writes left behind when they were killed are removed first:
// only names of exactly the temporaries' shape that are regular files of this
// user with one link, held by no write in progress; nothing else is touched
// and no link followed.
Status writeFileAtomic(const std::filesystem::path& path, const std::string& content);

// Largest file readFile takes, in bytes: far above the largest delivered file.
inline constexpr std::uintmax_t kMaxReadFileBytes = 16u * 1024u * 1024u;

// Cause given for a folder, a FIFO or a device where a file is read.
inline constexpr const char* kNotRegularFile = "non è un file ordinario";

// Reads a whole file in binary. Only a regular file is read: a folder, a FIFO
// or a device is refused without waiting on it (kNotRegularFile), as is a
// file of more than kMaxReadFileBytes. The error names the file.
Result<std::string> readFile(const std::filesystem::path& path);

// 3 when text starts with the UTF-8 byte-order mark (EF BB BF), which some
// editors put at the start of a text file, else 0.
std::size_t utf8BomLength(const std::string& text);

class ProgramFiles {
public:
    ProgramFiles() = default;
    ProgramFiles(std::filesystem::path programDir, std::filesystem::path userDir);

    // The per-user folder: $ORVO_USER_DIR, else $XDG_DATA_HOME/orvo, else
    // ~/.local/share/orvo.
    static std::filesystem::path defaultUserDir();

    const std::filesystem::path& programDir() const { return m_programDir; }
    const std::filesystem::path& userDir() const { return m_userDir; }

    // Where to read a program-folder file: the user's copy when one exists,
    // otherwise the delivered one beside the program.
    std::filesystem::path readPath(const std::string& relative) const;

    // Where to write it: always in the per-user folder.
    std::filesystem::path writePath(const std::string& relative) const;

    // The delivered copy beside the program, whether or not the user has one.
    std::filesystem::path deliveredPath(const std::string& relative) const;

private:
    std::filesystem::path m_programDir;
    std::filesystem::path m_userDir;
};

}  // namespace orvo
