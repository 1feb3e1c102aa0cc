#include "frame/Icons.hpp"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace orvo {

namespace {

// Sizes in device pixels: the menus and title bars (16, 20, 24), the toolbar
// (32) and each of them on a screen of twice the density.
constexpr int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64};

}  // namespace

QIcon programIcon(const std::filesystem::path& programDir, const QString& name)
{
    const std::filesystem::path file = programDir / "icons" / (name.toStdString() + ".svg");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    QSvgRenderer renderer(QString::fromStdString(file.string()));
    if (!renderer.isValid()) return {};
    QIcon icon;
    for (int size : kIconSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace orvo
