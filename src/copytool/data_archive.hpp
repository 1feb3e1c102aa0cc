#pragma once
// The five folders of the data folder ORVO_4_0_1 that the copy tool copies,
// with the number of files each holds and the order it visits them in.

#include <array>
#include <cstddef>

namespace orvo {

struct DataArchiveFolder {
    const char* Name;  // folder name inside the data folder, lower case
    int FileCount;     // files the tool copies from it
};

inline constexpr std::size_t kDataArchiveFolderCount = 5;

// In copy order: the order the folders are made, copied and removed.
inline constexpr std::array<DataArchiveFolder, kDataArchiveFolderCount> DataArchiveFolders{{
    {"zoom", 54},
    {"crateri", 269},
    {"lunawave", 369},
    {"disegni", 91},
    {"terminatore", 49},
}};

// Indexes into DataArchiveFolders in listing order: the order the source
// folders are listed at start and the destination folders emptied by the
// clean-up (crateri, disegni, lunawave, zoom, terminatore).
inline constexpr std::array<std::size_t, kDataArchiveFolderCount> kListingOrder{1, 3, 2, 0, 4};

// Files copied in all.
inline constexpr int TotalFileCount = 832;

static_assert(DataArchiveFolders[0].FileCount + DataArchiveFolders[1].FileCount + DataArchiveFolders[2].FileCount
                      + DataArchiveFolders[3].FileCount + DataArchiveFolders[4].FileCount
                  == TotalFileCount,
              "the folder counts add up to the total");

}  // namespace orvo
