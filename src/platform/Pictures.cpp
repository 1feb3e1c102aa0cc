#include "platform/Pictures.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "platform/files.hpp"

namespace orvo {

namespace {

// Decodes the bytes of a picture file read through the gate; the format is
// told by the content.
class PictureBytes {
public:
    explicit PictureBytes(const std::string& bytes) : m_data(QByteArray::fromStdString(bytes)), m_buffer(&m_data)
    {
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
    }
    QImageReader& reader() { return m_reader; }

private:
    QByteArray m_data;
    QBuffer m_buffer;
    QImageReader m_reader;
};

// A size a header gives that is beyond kMaxPicturePixels; a header that gives
// none leaves the decoder to find it.
bool tooLarge(QSize declared)
{
    return declared.isValid() && static_cast<long long>(declared.width()) * declared.height() > kMaxPicturePixels;
}

}  // namespace

Result<QImage> readPicture(const std::filesystem::path& path, QSize scaledSize)
{
    const auto bytes = readFile(path);
    if (!bytes) return bytes.error();
    PictureBytes picture(*bytes);
    if (tooLarge(picture.reader().size())) return Error{path.filename().string(), 0, kPictureUnreadable};
    if (scaledSize.isValid()) picture.reader().setScaledSize(scaledSize);
    QImage image = picture.reader().read();
    if (image.isNull()) return Error{path.filename().string(), 0, kPictureUnreadable};
    return image;
}

QImage readPictureOrNull(const std::filesystem::path& path, QSize scaledSize)
{
    auto picture = readPicture(path, scaledSize);
    return picture ? std::move(picture).value() : QImage();
}

Result<QSize> readPictureSize(const std::filesystem::path& path)
{
    const auto bytes = readFile(path);
    if (!bytes) return bytes.error();
    PictureBytes picture(*bytes);
    const QSize size = picture.reader().size();
    if (!size.isValid() || tooLarge(size)) return Error{path.filename().string(), 0, kPictureUnreadable};
    return size;
}

}  // namespace orvo
