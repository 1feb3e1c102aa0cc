#pragma once
// What the Moon calculator windows share: reading a number box, the site
// items of coorDINA.GEO, closing a window whose files cannot be read, the
// look of the title and result labels, and a check run when a box is left.

#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/month_request.hpp"
#include "frame/site_settings.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orvo {

class ChildWindow;
class WindowHost;

inline QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The number typed in box (decimal comma), or nothing when the text is not a number.
std::optional<double> fieldNumber(const QLineEdit* box);

// Reads items 1..6 of the site settings file and stores the site's longitude
// and latitude in the main window's program-wide state. On failure shows the
// cause (title "Errore") and closes window; nothing.
std::optional<SiteSettings> loadSiteForWindow(ChildWindow& window);

// The sections of terminat.dat that window needs; on failure shows the cause
// (title "Errore") and closes window; nothing.
std::optional<EphemerisTables> loadTablesForWindow(ChildWindow& window, TablesSections sections);

// Shows text (title "Errore") and closes window as soon as it is open: a
// window whose files cannot be read does not stay on screen.
void failWindowLoad(ChildWindow& window, const QString& text);

// The system beep, count times (one for each rule a date broke).
void beepTimes(WindowHost& host, int count);

// The month and year boxes of a month window: the field conventions, a box
// left empty refilled with the current month or year (a box of blanks counts
// as empty where asked), and compute run by the button and by Enter in
// either box.
void wireMonthBoxes(ChildWindow& window, QLineEdit* month, QLineEdit* year, bool monthBlanksAreEmpty,
                    bool yearBlanksAreEmpty, QPushButton* computeButton, std::function<void()> compute);

// Today's month and year in the boxes.
void showCurrentMonth(ChildWindow& window, QLineEdit* month, QLineEdit* year);

// The month and year typed in the month windows, checked: a box that is not a
// number or a refused date gets its message (title "Errore") and the focus,
// a refused date beeps once for each rule it broke; then nothing.
std::optional<MonthRequest> readMonthRequest(ChildWindow& window, QLineEdit* month, QLineEdit* year, bool beforeChrist);

// Label styles: a title (centred, on light cyan), a result (yellow on dark
// blue, single border, centred or left), the note under the results (bold
// 12 points on cyan, bordered).
void styleTitleLabel(QLabel* label);
void styleResultLabel(QLabel* label, bool centred);
void styleNoteLabel(QLabel* label);

// Runs check(box) when box loses the focus to another control of the
// program (not when a message box or another program takes it).
void whenLeft(QWidget* box, std::function<void()> check);

}  // namespace orvo
