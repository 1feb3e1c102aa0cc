// orvo_render_icons SVG_DIR PROGRAM_DIR: renders every SVG_DIR/<name>.svg at
// every icon side into PROGRAM_DIR/icons/<name>-<side>.png. Run by the build,
// so that the program itself never draws SVG.

#include <cstdio>
#include <filesystem>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "frame/icon_files.hpp"

// Returns 2 for a wrong number of arguments, 1 for an unreadable SVG or a failed write, and 0
// otherwise. The first failure stops the run, and pictures already written stay in place.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvo_render_icons SVG_DIR PROGRAM_DIR\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path programDir = argv[2];
    // A folder that already exists is no error, so the tool can be run again over its earlier
    // output.
    fs::create_directories(programDir / "icons");
    int written = 0;
    for (const auto& e : fs::directory_iterator(argv[1])) {
        // The comparison respects case: "a.SVG" is passed over.
        if (e.path().extension() != ".svg") continue;
        QSvgRenderer renderer(QString::fromStdString(e.path().string()));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "orvo_render_icons: %s is not a picture\n", e.path().c_str());
            return 1;
        }
        for (int side : orvo::kIconSides) {
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels; without the fill they would show through
            // wherever the drawing leaves gaps.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
            // Painting must be finished before the image is saved.
            painter.end();
            const fs::path out = orvo::iconFile(programDir, e.path().stem().string(), side);
            if (!image.save(QString::fromStdString(out.string()), "PNG")) {
                std::fprintf(stderr, "orvo_render_icons: cannot write %s\n", out.c_str());
                return 1;
            }
            // Counts files, not icons: 3 SVG files at 7 sides give 21.
            ++written;
        }
    }
    std::printf("orvo_render_icons: %d pictures\n", written);
    return 0;
}
