#pragma once
// The layout checks every window passes: its texts fit their controls at
// the screen's resolution, and its visible controls neither overlap nor
// leave their parent.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

namespace orvo::test {

// Texts are measured at the screen's resolution: the fonts grow with it.
inline double fontScale(const QWidget* w, double twipsPerPixel)
{
    return (1440.0 / twipsPerPixel) / w->logicalDpiX();
}

inline QString shownText(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Width of the widest line of text in w's font, at the screen's resolution.
inline double textWidth(const QWidget* w, const QString& text, double twipsPerPixel)
{
    const QFontMetricsF fm(w->font());
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest * fontScale(w, twipsPerPixel);
}

// Room for text in the control: its width less the margins its style draws.
inline double roomFor(const QWidget* w)
{
    const QStyle* style = w->style();
    if (qobject_cast<const QRadioButton*>(w))
        return w->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w)
               - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    if (qobject_cast<const QCheckBox*>(w))
        return w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
               - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    if (qobject_cast<const QPushButton*>(w))
        return w->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) - 4;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const QMargins m = l->contentsMargins();
        return w->width() - m.left() - m.right() - 2 * l->margin() - std::max(0, l->indent());
    }
    return w->width();
}

inline QString controlText(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return shownText(b->text());
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

// Every visible text of window fits its control.
inline void expectTextsFit(QWidget* window, double twipsPerPixel)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString text = controlText(w);
        if (text.trimmed().isEmpty() || !w->isVisibleTo(window)) continue;
        const auto* l = qobject_cast<const QLabel*>(w);
        if (l && l->wordWrap()) {
            // A wrapped text needs its longest word across and all its lines down.
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_LE(textWidth(w, word, twipsPerPixel), roomFor(w)) << w->objectName().toStdString();
            EXPECT_LE(l->heightForWidth(w->width()) * fontScale(w, twipsPerPixel), w->height() + 1)
                << w->objectName().toStdString();
            continue;
        }
        EXPECT_LE(textWidth(w, text, twipsPerPixel), roomFor(w))
            << w->objectName().toStdString() << " \"" << text.toStdString() << "\" in " << w->width() << " px";
    }
}

// Controls side by side under one parent do not overlap and lie inside it;
// a control inside a frame is the frame's child and is not compared with it.
inline void expectNoOverlap(QWidget* window)
{
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents << window;
    for (QWidget* parent : parents) {
        std::vector<QWidget*> controls;
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(window) && !w->isWindow()) controls.push_back(w);
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
        for (QWidget* w : controls)
            EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(w->geometry()))
                << w->objectName().toStdString() << " outside " << parent->objectName().toStdString();
    }
}

}  // namespace orvo::test
