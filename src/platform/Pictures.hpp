#pragma once
// Pictures read from the program's folders (the atlas squares, close-ups and
// drawings, the terminator photographs, the windows' backdrops). They go
// through the same gate as the text files: only a regular file is opened, so
// a FIFO or a device in a picture's place is refused at once instead of
// blocking the window that reads it.

#include <filesystem>

#include <QImage>
#include <QSize>

#include "platform/result.hpp"

namespace orvo {

// Cause given when a file is read but its bytes are no picture Qt decodes,
// or one larger than kMaxPicturePixels.
inline constexpr const char* kPictureUnreadable = "immagine non leggibile";

// Most pixels a picture may have (4096 x 4096), far above every delivered
// picture: a larger one is refused from the size its header gives, before it
// is decoded, so that it cannot hold a window up for seconds.
inline constexpr long long kMaxPicturePixels = 4096LL * 4096LL;

// The picture in the file at path (BMP, GIF, JPEG or PNG, told by its
// content), decoded at scaledSize pixels when that is valid, else at its own
// size. Fails, naming the file, with readFile's cause (a folder, a FIFO or a
// device is "non è un file ordinario"; a missing file, one too large) or with
// kPictureUnreadable.
Result<QImage> readPicture(const std::filesystem::path& path, QSize scaledSize = QSize());

// The same picture, or a null image when readPicture fails: for the pictures
// a window can do without (a backdrop, an arrow box) and shows nothing for.
QImage readPictureOrNull(const std::filesystem::path& path, QSize scaledSize = QSize());

// The size in pixels of the picture at path, read from its header without
// decoding it; fails as readPicture does.
Result<QSize> readPictureSize(const std::filesystem::path& path);

}  // namespace orvo
