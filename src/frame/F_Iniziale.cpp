/*
 * Shows the text of inizorv.txt above a single closing button, and hands the menus and the toolbar
 * back to the user when it goes.
 */
#include "frame/F_Iniziale.hpp"

#include <QPushButton>
#include <QTextBrowser>

#include "frame/WindowHost.hpp"
#include "frame/text_file.hpp"

namespace orvo {

F_Iniziale::F_Iniziale(WindowHost& host) : ChildWindow(host, QStringLiteral("F_Iniziale"), 0)
{
    setWindowTitle(QStringLiteral("Inizio"));
    inizio = place(new QTextBrowser(this), 120, 120, 6660, 3000);
    inizio->setObjectName(QStringLiteral("inizio"));
    inizio->setPlainText(readProgramText(host.services().files, "inizorv.txt"));
    Command1 = place(new QPushButton(QStringLiteral("&OK"), this), 2760, 3240, 1335, 435);
    Command1->setObjectName(QStringLiteral("Command1"));
    setDefaultButton(Command1);
    exitOn(Command1);
    setDesign(7020, 4140, 1000, 1000, true);
}

// Both calls only set visibility, so repeating them after startUp has shown the menus does no
// harm.
void F_Iniziale::unloaded()
{
    host().MostraMenu();
    host().showToolbar();
}

}  // namespace orvo
