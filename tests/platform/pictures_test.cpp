// Pictures read through the regular-file gate: decoded whole or scaled, their
// size read alone, and a FIFO, a folder, a device, bytes that are no picture
// or a picture beyond the pixel bound refused with the file's name.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include <QBuffer>
#include <QImage>

#include "../plain_pictures.hpp"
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

// A picture whose header gives more pixels than the bound is refused before
// it is decoded (a JPEG of 30000 x 30000 read scaled takes seconds of
// decoding), with the message of bytes that are no picture; one at the bound
// is read.
TEST(Pictures, APictureBeyondThePixelBoundIsRefusedFromItsHeader)
{
    struct Case {
        const char* source;
        int width, height;
    };
    const Case cases[] = {
        {"30000 x 30000", 30000, 30000},
        {"a row beyond the bound", 4096, 4097},
        {"a column beyond the bound", 4097, 4096},
    };
    const std::function<std::string(int, int)> formats[] = {orvo::test::greyJpeg, orvo::test::monoPng};
    for (const auto& picture : formats) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.source);
            TempDir dir;
            const auto file = dir.write("sfondo.jpg", picture(c.width, c.height));
            for (const QSize scaled : {QSize(), QSize(1600, 1000)}) {
                const auto read = orvo::readPicture(file, scaled);
                ASSERT_FALSE(read);
                EXPECT_EQ(read.error().message(), "sfondo.jpg: immagine non leggibile");
                EXPECT_TRUE(orvo::readPictureOrNull(file, scaled).isNull());
            }
            const auto size = orvo::readPictureSize(file);
            ASSERT_FALSE(size);
            EXPECT_EQ(size.error().message(), "sfondo.jpg: immagine non leggibile");
        }
        TempDir dir;
        const auto atBound = dir.write("sfondo.jpg", picture(4096, 4096));
        ASSERT_EQ(4096LL * 4096LL, orvo::kMaxPicturePixels);
        const auto size = orvo::readPictureSize(atBound);
        ASSERT_TRUE(size);
        EXPECT_EQ(*size, QSize(4096, 4096));
        const auto scaled = orvo::readPicture(atBound, QSize(64, 64));
        ASSERT_TRUE(scaled) << scaled.error().message();
        EXPECT_EQ(scaled->size(), QSize(64, 64));
    }
}

// Every picture the program delivers is within the bound.
TEST(Pictures, EveryDeliveredPictureIsWithinThePixelBound)
{
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ORVO_PROGRAM_DATA_DIR)) {
        if (!entry.is_regular_file()) continue;
        std::string extension = entry.path().extension().string();
        for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (extension != ".gif" && extension != ".jpg" && extension != ".bmp" && extension != ".png") continue;
        SCOPED_TRACE(entry.path().string());
        const auto size = orvo::readPictureSize(entry.path());
        ASSERT_TRUE(size) << size.error().message();
        EXPECT_LE(static_cast<long long>(size->width()) * size->height(), orvo::kMaxPicturePixels);
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}
