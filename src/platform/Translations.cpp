/*
 * Loads Qt's Italian base catalogue and installs it application-wide.
 */
#include "platform/Translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvo {

bool installQtItalian(QCoreApplication& app)
{
    // Owned by app, since installTranslator keeps only the pointer.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace orvo
