#include "platform/Pictures.hpp"

#include "platform/files.hpp"

namespace orvo {

Result<QImage> readPicture(const std::filesystem::path& path)
{
    auto bytes = readFile(path);
    if (!bytes) return bytes.error();
    QImage picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size())))
        return Error{path.filename().string(), 0, kPictureUnreadable};
    return picture;
}

QImage readPictureOrNull(const std::filesystem::path& path)
{
    auto picture = readPicture(path);
    return picture ? std::move(picture).value() : QImage();
}

}  // namespace orvo
