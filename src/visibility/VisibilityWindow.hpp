#pragma once
// Base of the rise and set windows (the month's table and the transit list):
// the site and the year boxes with their refills and checks, the Sun and Moon
// options, the list under its column header, the waiting frame with its
// progress bar, the run that fills the list, and saving the table.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QRectF>

#include "ephemeris/MoonWindow.hpp"
#include "platform/clock.hpp"
#include "visibility/visibility_tables.hpp"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace orvo {

class VisibilityWindow : public MoonWindow {
    Q_OBJECT

public:
    VisibilityWindow(WindowHost& host, const QString& name, int helpContext);

protected:
    // The header label testa22 and the list List1 (hidden), in Courier New 7.5.
    void buildTable(const QRectF& header, const QRectF& list);
    // A frame (no caption unless given) at design twips.
    QGroupBox* frame(const char* name, const QRectF& design, const QString& caption = {});
    QLabel* label(const char* name, const QString& text, QWidget* parent, const QRectF& design,
                  bool centred = false);
    // The options Sun(0) "&Sole" and Sun(1) "&Luna" (checked) in parent.
    void buildBodyOptions(QWidget* parent, const QRectF& sun, const QRectF& moon);
    // Frame3: "Luogo osservativo", the longitude and latitude boxes.
    void buildSite(const QRectF& design);
    // The year box Ann22 (at most 5 characters) in parent: refilled with the
    // current year, and a year before 1583 refused when it is left.
    void buildYear(QWidget* parent, const QRectF& design);
    // Frame4, hidden: "ATTENDI !     STO ELABORANDO" over the progress bar.
    void buildProgress(const QRectF& design, const QRectF& bar);
    // OK "&Ok", Salva "S&alva" (disabled) and Esci "&Esci"; a button that has
    // the focus is pressed by Enter. The window names its default button.
    void buildButtons(const QRectF& ok, const QRectF& save, const QRectF& exit);

    // What the window does as it opens: the site (the window closes when it
    // cannot be read), the site's longitude and latitude in their boxes, the
    // current year, then every section of the tables. False when it closes.
    bool openSite();

    VisibilityBody body() const;
    // The site's time zone, whole hours.
    int timeZone() const;
    // The current date from the frame's clock.
    CivilDateTime today() const;

    // A run: disables Salva, hides and clears the list; compute gives the
    // table or nothing when it refused to run (after saying why); the list
    // then shows again, with the table's rows and header when there is one,
    // and Salva is enabled only then.
    void run(const std::function<std::optional<VisibilityTable>()>& compute);
    // The site of the boxes for a run; a box that holds no number or one out
    // of range gets its message and the focus, and nothing is returned. The
    // values read become the last ones.
    std::optional<VisibilitySite> readSite();
    // Shows the waiting frame with the bar at 1 of 1..days and lets the
    // window paint once.
    void showProgress(int days);
    void setProgress(int value);

    // Asks for the file (suggested name in the user's folder) and writes bytes
    // there whole or not at all; a failure is reported, a cancel writes nothing.
    void save(const QString& suggestedName, const std::string& bytes);

    // The table the last completed run made.
    const std::optional<VisibilityTable>& lastTable() const { return m_last; }

    QLabel* testa22 = nullptr;
    QListWidget* List1 = nullptr;
    std::array<QRadioButton*, 2> Sun{};
    QGroupBox* Frame3 = nullptr;
    QLineEdit* Longit22 = nullptr;
    QLineEdit* Latit22 = nullptr;
    QLineEdit* Ann22 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Salva = nullptr;

private:
    void checkYear();
    void checkSiteBox(QLineEdit* box);

    SiteSettings m_site;
    double m_lastLongitude = 0.0;
    double m_lastLatitude = 0.0;
    std::optional<VisibilityTable> m_last;
};

}  // namespace orvo
