// Orvo: the main program.

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "frame/F_Menu.hpp"
#include "platform/Fonts.hpp"
#include "platform/HelpViewer.hpp"
#include "platform/Translations.hpp"
#include "platform/WavePlayer.hpp"
#include "platform/help_file.hpp"

// The services hold plain pointers to objects local to this function. Those objects are declared
// before the frame and so are destroyed after it; keep that order, or the frame could outlive what
// it uses.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvo"));
    orvo::installQtItalian(app);
    orvo::installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path userDir = orvo::ProgramFiles::defaultUserDir();

    orvo::SystemClock clock;
    orvo::QtMessenger messages;
    orvo::QtProcessLauncher launcher;
    orvo::QtSaveDialog saveDialog;
    orvo::QtPrinterService printer;
    orvo::AppServices services;
    services.files = orvo::ProgramFiles(programDir, userDir);
    // Needs services.files, which must be set before this line.
    orvo::HelpViewer help(services.files.readPath(orvo::kHelpFile));
    services.drives = orvo::DriveMap::standard(programDir, userDir / "drives.map",
                                               orvo::DriveMap::defaultRemovableParents());
    services.clock = &clock;
    services.messages = &messages;
    services.help = &help;
    services.launcher = &launcher;
    services.saveDialog = &saveDialog;
    services.printer = &printer;
    // The folder is captured by value because the function is kept and called later. Each call
    // makes a new player under the parent it is given.
    services.makeWavePlayer = [folder = QCoreApplication::applicationDirPath()](QObject* parent) -> orvo::WavePlayer* {
        return new orvo::QtWavePlayer(folder, parent);
    };

    // The services move into the frame, so the local variable must not be used after this.
    orvo::F_Menu frame(std::move(services));
    QApplication::setWindowIcon(frame.windowIcon());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    // Lets the pending show and paint events run, so the frame is on screen before startUp begins.
    QApplication::processEvents();
    frame.startUp();
    return QApplication::exec();
}
