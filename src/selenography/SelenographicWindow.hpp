#pragma once
// Base of the selenographic calculators (libration, terminator, colongitude):
// what tells each window apart as a window (caption, design size, opening
// place, help topic, sections of terminat.dat read, keys), what each does as
// it opens (scaling, site settings, the date and time boxes filled from the
// clock, the tables with their label check), and the date and time boxes:
// whole text selected on focus, a blank box refilled when left, numbers read
// with the decimal comma, a box that is not a number named in its message.

#include <array>
#include <optional>

#include <QString>

#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/MoonWindow.hpp"
#include "frame/site_settings.hpp"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

// How a calculator refills a blank time box when it is left.
enum class BlankTime {
    Zero,  // "0"
    Now,   // the current hour, minute or second
};

// The window background under the controls.
enum class CalculatorBackground {
    ButtonText,  // the system's button-text colour
    WindowText,  // the system's window-text colour
};

// One calculator window as a window.
struct CalculatorFrame {
    const char* name;      // objectName, the name in the menus' table
    const char* caption;   // UTF-8
    double widthTwips;     // client area in the design
    double heightTwips;
    double leftTwips;      // opening place, not scaled
    double topTwips;
    int helpContext;
    TablesSections sections;
    CalculatorBackground background;
    bool moonPicture;      // the near side of the Moon behind the controls
    BlankTime blankTime;
    bool checksWhenLeft;   // the year and the three time boxes are checked when left
    bool escapeExits;      // Esc presses Esci
};

extern const CalculatorFrame kLibrationFrame;
extern const CalculatorFrame kTerminatorFrame;
extern const CalculatorFrame kColongitudeFrame;

// The date and time boxes of a calculator, in the order of their roles.
enum class InstantBox { Day, Month, Year, Hour, Minute, Second };
inline constexpr std::size_t kInstantBoxes = 6;

class SelenographicWindow : public MoonWindow {
    Q_OBJECT

public:
    SelenographicWindow(WindowHost& host, const CalculatorFrame& frame);

    const CalculatorFrame& frame() const { return m_frame; }
    // The site items the window keeps (read when it opened).
    const SiteSettings& site() const { return m_site; }
    const EphemerisTables& tables() const { return m_tables; }

protected:
    // Wires the boxes the window has placed: field conventions, refills,
    // checks when left, Enter in any box and ok pressing ok, Esci (and Esc
    // where the frame says so) closing the window, the tab order.
    void wireInstant(const std::array<QLineEdit*, kInstantBoxes>& boxes, const std::array<QRadioButton*, 2>& era,
                     QPushButton* ok, QPushButton* exit);
    // The opening sequence after the controls are built: the site settings
    // (the window closes when they cannot be read), the boxes filled from the
    // clock, the tables (the window closes on a damaged file).
    void openCalculator();

    // The number in a box, or its message ("... non è un numero", title
    // "Errore") with the focus back on the box, and nothing.
    std::optional<double> readBox(InstantBox role);
    // The box checks of the year and the time: a year of 0, an hour outside
    // 0..23, minutes or seconds outside 0..59 get their message and the
    // focus; false. Day and month pass.
    bool checkRange(InstantBox role, double value);
    // "AC" chosen.
    bool beforeChrist() const;
    // The six boxes read as readBox reads each (the first that fails has
    // given its message), with the era of the options; nothing then.
    std::optional<CalendarDate> readInstant();
    QLineEdit* box(InstantBox role) const { return m_boxes[static_cast<std::size_t>(role)]; }

    // Runs the window's computation (the ok button).
    virtual void compute() = 0;

private:
    void checkLeft(InstantBox role);

    const CalculatorFrame& m_frame;
    SiteSettings m_site;
    std::array<QLineEdit*, kInstantBoxes> m_boxes{};
    std::array<QRadioButton*, 2> m_era{};
};

}  // namespace orvo
