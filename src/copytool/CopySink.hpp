#pragma once
// What the copy reports while it runs: the window's bars, labels and notice.
// The window implements it with Qt; tests implement it as a recorder.

#include <cstddef>
#include <string>

namespace orvo {

// The file about to be copied.
struct CopyStep {
    std::size_t folder = 0;  // index into DataArchiveFolders (copy order)
    int fileNumber = 1;      // 1..FileCount within the folder
    int CopiedCount = 1;     // 1..TotalFileCount over all folders
    int folderPercent = 0;   // floor(100 fileNumber / FileCount), 1..100
    int totalPercent = 0;    // floor(100 CopiedCount / TotalFileCount), 0..100
    std::string sourceText;       // "D:\ORVO_4_0_1\zoom\name"
    std::string destinationText;  // "E:\ORVO_4_0_1\zoom\name"
};

class CopySink {
public:
    virtual ~CopySink() = default;

    // The copy begins: the total bar runs from 1 to totalFileCount, at 1.
    virtual void copyStarted(int totalFileCount) = 0;
    // A folder's turn: its bar runs from 1 to fileCount, at 1. Zoom's comes
    // before the destination folders are made, the others at their turn.
    virtual void folderStarted(std::size_t folder, int fileCount) = 0;
    // The clean-up of an earlier copy begins and ends; pending window events
    // may run at both.
    virtual void cleanupStarted() = 0;
    virtual void cleanupFinished() = 0;
    // Before a file is copied: paths and percentages are shown and pending
    // window events run. False stops the copy before this file.
    virtual bool beforeFile(const CopyStep& step) = 0;
    // The file is copied: the folder's bar is at fileNumber, the total bar at
    // CopiedCount.
    virtual void fileCopied(const CopyStep& step) = 0;
};

}  // namespace orvo
