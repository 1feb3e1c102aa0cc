// Pictures read through the regular-file gate: decoded whole or scaled, their
// size read alone, and a FIFO, a folder, a device or bytes that are no
// picture refused with the file's name.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include <QBuffer>
#include <QImage>

#include "../temp_dir.hpp"
#include "platform/Pictures.hpp"

namespace fs = std::filesystem;
using orvo::test::TempDir;

namespace {

// A 40 x 20 picture in format ("PNG", "BMP", "JPG"), as the file holds it.
std::string pictureBytes(const char* format)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

}  // namespace

TEST(Pictures, ReadWholeScaledOrOnlyTheirSize)
{
    TempDir dir;
    for (const char* format : {"PNG", "BMP", "JPG"}) {
        SCOPED_TRACE(format);
        // The name's extension does not matter: the content tells the format.
        const auto file = dir.write(std::string("quadro.") + (format[0] == 'P' ? "gif" : "bin"), pictureBytes(format));
        const auto whole = orvo::readPicture(file);
        ASSERT_TRUE(whole) << whole.error().message();
        EXPECT_EQ(whole->size(), QSize(40, 20));
        const auto scaled = orvo::readPicture(file, QSize(10, 5));
        ASSERT_TRUE(scaled);
        EXPECT_EQ(scaled->size(), QSize(10, 5));
        const auto size = orvo::readPictureSize(file);
        ASSERT_TRUE(size);
        EXPECT_EQ(*size, QSize(40, 20));
        EXPECT_EQ(orvo::readPictureOrNull(file).size(), QSize(40, 20));
    }
}

TEST(Pictures, ASpecialFileOrBytesThatAreNoPictureAreRefusedByName)
{
    struct Case {
        const char* source;
        std::function<void(const fs::path&)> make;
        const char* shown;
    };
    const Case cases[] = {
        {"FIFO without a writer", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "luna13.gif: non è un file ordinario"},
        {"folder", [](const fs::path& p) { fs::create_directories(p); }, "luna13.gif: non è un file ordinario"},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "luna13.gif: non è un file ordinario"},
        {"not a picture", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "GIF89a?"; },
         "luna13.gif: immagine non leggibile"},
        {"missing", [](const fs::path&) {}, "luna13.gif: impossibile aprire il file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        TempDir dir;
        const auto file = dir / "luna13.gif";
        c.make(file);
        const auto picture = orvo::readPicture(file);
        ASSERT_FALSE(picture);
        EXPECT_EQ(picture.error().message(), c.shown);
        const auto size = orvo::readPictureSize(file);
        ASSERT_FALSE(size);
        EXPECT_EQ(size.error().message(), c.shown);
        EXPECT_TRUE(orvo::readPictureOrNull(file).isNull());
    }
}
