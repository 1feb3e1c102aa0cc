#pragma once
// The wait box of the visible-eclipse search: the site, the year being
// computed, and "Annulla" (or Esc), which asks the search to stop after the
// year in progress. It blocks every other window of the program while it is
// shown, so that nothing changes the session under the search.

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvo {

class WindowHost;

class Attesa final : public QDialog {
    Q_OBJECT

public:
    // Captioned for the years from..to (astronomical); clears SearchStop.
    Attesa(WindowHost& host, QWidget* parent, int fromYear, int toYear);

    // Shows the year being computed at once.
    void showYear(int year);
    // Closes the box for good (the search is over).
    void finish();

    QLabel* lblloca;
    QLabel* lbllongi;
    QLabel* lbllati;
    QLabel* lblannocalcolo;
    QPushButton* Command1;

public slots:
    void Command1_Click();
    // Esc: the same as "Annulla"; the box stays until the search ends.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WindowHost& m_host;
    bool m_finished = false;
};

}  // namespace orvo
