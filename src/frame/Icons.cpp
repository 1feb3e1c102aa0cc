#include "frame/Icons.hpp"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include "frame/icon_files.hpp"

namespace orvo {

namespace {

// An icon over its PNG files, each read the first time its size is drawn;
// the other modes (disabled, active) are made from it by the style, as for
// any icon.
class PngIconEngine final : public QIconEngine {
public:
    PngIconEngine(std::filesystem::path programDir, std::string name, std::vector<int> sides)
        : m_programDir(std::move(programDir)), m_name(std::move(name)), m_sides(std::move(sides))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        QSize size = shown.size() / ratio;
        painter->drawPixmap(QRect(rect.center() - QPoint(size.width() / 2, size.height() / 2), size), shown);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = sideFor(size);
        return QSize(side, side).boundedTo(size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = sideFor(size);
        QPixmap& made = m_made[{side, mode}];
        if (made.isNull()) {
            QPixmap& normal = m_made[{side, QIcon::Normal}];
            if (normal.isNull())
                normal.load(QString::fromStdString(iconFile(m_programDir, m_name, side).string()), "PNG");
            if (mode != QIcon::Normal && !normal.isNull()) {
                QStyleOption option;
                option.palette = QGuiApplication::palette();
                made = QApplication::style()->generatedIconPixmap(mode, normal, &option);
            }
        }
        // Never blown up; a larger file is brought down to the size asked.
        if (made.width() > size.width() || made.height() > size.height())
            return made.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return made;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : m_sides) sizes << QSize(side, side);
        return sizes;
    }

    QString key() const override { return QStringLiteral("OrvoPng"); }
    QIconEngine* clone() const override { return new PngIconEngine(*this); }
    bool isNull() override { return m_sides.empty(); }

private:
    // The smallest side of a file that fills size, else the largest there is.
    int sideFor(const QSize& size) const
    {
        const int wanted = std::min(size.width(), size.height());
        for (int side : m_sides)
            if (side >= wanted) return side;
        return m_sides.back();
    }

    std::filesystem::path m_programDir;
    std::string m_name;
    std::vector<int> m_sides;  // ascending, each with its file
    std::map<std::pair<int, int>, QPixmap> m_made;  // by side and mode
};

}  // namespace

QIcon programIcon(const std::filesystem::path& programDir, const QString& name)
{
    const std::string stem = name.toStdString();
    std::vector<int> sides;
    std::error_code ec;
    for (int side : kIconSides)
        if (std::filesystem::is_regular_file(iconFile(programDir, stem, side), ec)) sides.push_back(side);
    if (sides.empty()) return {};
    return QIcon(new PngIconEngine(programDir, stem, std::move(sides)));
}

}  // namespace orvo
