#pragma once
// The report window of the visible-eclipse search: the report text, which
// the user may edit, printed whole or in its selected part; closing it
// forgets the report.

#include "frame/ChildWindow.hpp"
#include "platform/Services.hpp"

class QMenuBar;
class QPlainTextEdit;
class QToolBar;

namespace orvo {

class EspRic final : public ChildWindow {
    Q_OBJECT

public:
    explicit EspRic(WindowHost& host);

    QPlainTextEdit* text() const { return txtexporic; }

public slots:
    void mnuElencostpTutto_Click();
    void mnuElencostpSel_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void unloaded() override;

private:
    // Prints text (the box's, or its selection) once per copy chosen.
    void printText(const QString& text, PrintRange range);
    void layOut();

    QMenuBar* m_menus;
    QToolBar* Toolbar1;
    QPlainTextEdit* txtexporic;
    bool m_shown = false;
};

}  // namespace orvo
