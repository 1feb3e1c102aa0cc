#pragma once
// Base of the Moon calculator windows: the site items of coorDINA.GEO and the
// tables of terminat.dat read when the window opens (a window whose files
// cannot be read shows the cause and closes), the look of the title, result
// and note labels, the beep, and for the month windows (phases, declination
// extremes, nodes) their month and year input, wired and checked.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QRectF>
#include <QString>

#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/month_request.hpp"
#include "frame/ChildWindow.hpp"
#include "frame/site_settings.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace orvo {

inline QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The number typed in box (decimal comma), or nothing when the text is not a number.
std::optional<double> fieldNumber(const QLineEdit* box);

// Where the month input of a month window goes, in design twips: a group box
// ("Frame1") holding the "Immissione data" label, the month and year boxes,
// the label under them, the two era options and the two buttons.
struct MonthInputLayout {
    QRectF frame;
    QString frameCaption;  // empty: a group box without a caption
    QRectF dateLabel;
    QRectF month;
    QRectF year;
    QRectF boxesLabel;
    QString boxesLabelText;
    QRectF beforeChrist;
    QRectF afterChrist;
    QString eraName;  // the options are eraName(0) (AC) and eraName(1) (DC)
    QRectF compute;
    QRectF exit;
    bool monthBlanksAreEmpty = false;  // a box of blanks is refilled as an empty one
    bool yearBlanksAreEmpty = false;
};

class MoonWindow : public ChildWindow {
    Q_OBJECT

public:
    MoonWindow(WindowHost& host, const QString& name, const QString& caption, int helpContext);

protected:
    // Reads items 1..6 of the site settings file and stores the site's
    // longitude and latitude in the eclipse session. On failure shows the
    // cause (title "Errore") and closes the window; nothing.
    std::optional<SiteSettings> loadSite();
    // Reads the sections of terminat.dat the window needs into m_tables, the
    // delta T table held as deltaT says; on failure shows the cause (title
    // "Errore") and closes the window; false.
    bool loadTables(TablesSections sections, DeltaTStorage deltaT = DeltaTStorage::Integer16);

    // The system beep, count times (one for each rule a date broke).
    void beep(int count);

    // Labels, hidden until there is a result: a title (centred, on light
    // cyan), a result (yellow on dark blue, single border, centred or left),
    // the note under the results (bold 12 points on cyan, bordered).
    QLabel* titleLabel(const QString& name, const QString& text, const QRectF& design);
    QLabel* resultLabel(const QString& name, const QRectF& design, bool centred);
    QLabel* noteLabel(const QString& name, const QString& text, const QRectF& design);
    // Hides the result and note labels.
    void hideResults();

    // The month windows' input: builds it, with the field conventions, a box
    // left empty refilled with the current month or year, compute run by
    // Calcola (the default button), and Esci closing the window.
    void buildMonthInput(const MonthInputLayout& layout, std::function<void()> compute);
    // What a month window does as it opens: with tables, the site (the window
    // closes when it cannot be read), the current month in the boxes, then
    // the tables; without, only the current month.
    void openMonth(std::optional<TablesSections> tables);
    // The month and year typed, checked: a box that is not a number or a
    // refused date gets its message (title "Errore") and the focus, a refused
    // date beeps once for each rule it broke; then nothing.
    std::optional<MonthRequest> readMonth();

    EphemerisTables m_tables;

    QLineEdit* Mes2 = nullptr;
    QLineEdit* ann2 = nullptr;
    std::array<QRadioButton*, 2> ac{};  // AC, DC
    QPushButton* Calcola = nullptr;
    QPushButton* Esci = nullptr;

private:
    void failLoad(const QString& text);
    void showCurrentMonth();

    std::vector<QLabel*> m_results;
};

}  // namespace orvo
