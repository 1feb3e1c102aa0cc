/*
 * Fills Qt's application-wide font substitution table for sans, monospaced and serif names, with
 * DejaVu listed behind Liberation as the second choice.
 */
#include "platform/Fonts.hpp"

#include <QFont>
#include <QStringList>

namespace orvo {

void installFontSubstitutions()
{
    const QString sans[] = {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Small Fonts")};
    for (const QString& name : sans)
        QFont::insertSubstitutions(name, QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans"));
    // Both substitutes are monospaced too, so columns aligned with spaces stay aligned.
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               QStringList() << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono"));
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif"));
}

}  // namespace orvo
