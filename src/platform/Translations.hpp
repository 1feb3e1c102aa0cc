#pragma once
// The Italian texts of Qt's own dialogs and buttons (message boxes, print and
// printer set-up, file dialogs), from the translations installed with Qt.

class QCoreApplication;

namespace orvo {

// Installs Qt's Italian translation ("qtbase_it") into app. False when the
// translation is not installed; the standard dialogs then stay in English.
bool installQtItalian(QCoreApplication& app);

}  // namespace orvo
