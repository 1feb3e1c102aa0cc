// copia: copies the data folder to another drive, as the hand-over file
// beside Orvo asks. Exit status 0 when the copy is complete, 1 after a
// failure shown to the user, 2 when the user interrupted it.

#include <QApplication>

#include "copytool/copia.hpp"
#include "frame/copy_request.hpp"
#include "platform/Fonts.hpp"
#include "platform/Services.hpp"
#include "platform/Translations.hpp"
#include "platform/drives.hpp"
#include "platform/files.hpp"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("copia"));
    QApplication::setQuitOnLastWindowClosed(false);
    orvo::installQtItalian(app);
    orvo::installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    // The folders and drives Orvo uses, so that the letters mean the same.
    const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path userDir = orvo::ProgramFiles::defaultUserDir();
    const orvo::ProgramFiles files(programDir, userDir);
    const orvo::DriveMap drives = orvo::DriveMap::standard(programDir, userDir / "drives.map",
                                                           orvo::DriveMap::defaultRemovableParents());

    orvo::QtMessenger messages;
    orvo::copia window(messages);
    if (!window.Form_Load(files.readPath(orvo::kCopyRequestFile), drives)) return orvo::copia::kExitFailed;
    QObject::connect(&window, &orvo::copia::finished, &app, [](int status) { QCoreApplication::exit(status); });
    window.show();
    return QApplication::exec();
}
