/*
 * Drives the selenographic calculator windows through their widgets, with a fixed clock, fake
 * message and help sinks, and a program folder filled for each test. LibrationFixture writes the
 * site settings and tables files first, then opens the real libration window, types into its
 * boxes, presses Ok and reads the labels. FrameOnlyCalculator stands on the shared base class with
 * a compute() that just counts, so behaviour common to the three windows can be checked apart from
 * the astronomy. The files must be in place before a window opens, because a window that cannot
 * read them reports the error and closes itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include "frame/ChildWindow.hpp"
#include "selenography/SelenographicWindow.hpp"
#include "ui_fakes.hpp"

using orvo::test::FrameFixture;

// QString in the failure messages as its text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// One CRLF-ended record in the form of the site settings file. Its sixth field, "N", is the one
// the windows give back as DeltaTFlag.
const char* kSiteWithoutDeltaT = "12.5,41.9,\"Roma\",\"\",1,\"N\",\"\"\r\n";

// Reads the file afresh at each call, so a test that edits the text works on its own copy.
std::string deliveredTables() { return orvo::test::slurp(std::string(ORVO_PROGRAM_DATA_DIR) + "/terminat.dat"); }

// The delivered tables with one label changed.
std::string tablesWithLabel(const std::string& label, const std::string& replacement)
{
    // Replaces the first occurrence only. A label that is not in the file fails the expectation,
    // and the replace then throws std::out_of_range, so a test never runs on tables left unchanged
    // by mistake.
    std::string text = deliveredTables();
    const auto at = text.find(label);
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, label.size(), replacement);
}

// A frame whose program folder holds the site settings and the tables file.
struct LibrationFixture : FrameFixture {
    // A null site leaves the settings file out altogether, which is how the missing-file case is
    // set up. The base class is built first, so the program folder exists by the time the body
    // writes into it.
    explicit LibrationFixture(const char* site = kSiteWithoutDeltaT, const std::string& tables = deliveredTables())
    {
        if (site) program.write("coorDINA.GEO", site);
        program.write("terminat.dat", tables);
    }
    // The pending events run before the return, so a window that refuses to open has had its
    // chance to close. Tests of such a refusal therefore ask openWindow() and leave the returned
    // pointer alone.
    orvo::ChildWindow* open()
    {
        auto* w = frame().showWindow(QStringLiteral("F_Librazion"));
        QApplication::processEvents();
        return w;
    }
    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    bool shown(const char* name)
    {
        // Visibility is asked relative to the window, so the answer tells whether the label itself
        // is hidden and does not depend on the frame being on screen.
        return find<QLabel>(name)->isVisibleTo(frame().openWindow(QStringLiteral("F_Librazion")));
    }
    // Setting the text moves no focus, so the check made on leaving a box does not run until
    // leave() is called.
    void set(const char* name, const QString& value) { box(name)->setText(value); }
    // Overwrites all six boxes. The time defaults to 0h because the boxes open with the clock's
    // 10:30:00, which would otherwise enter the computation.
    void type(const char* day, const char* month, const char* year, const char* hour = "0", const char* minute = "0",
              const char* second = "0")
    {
        set("Gio2", day);
        set("Mes2", month);
        set("Ann2", year);
        set("ora2", hour);
        set("min2", minute);
        set("sec2", second);
    }
    void ok()
    {
        // click() does not move the focus, so no box is left on the way and the refusal comes from
        // the check made by Ok itself.
        find<QPushButton>("Ok")->click();
        QApplication::processEvents();
    }
    // The box loses the focus as when the user tabs away.
    void leave(const char* name)
    {
        orvo::test::loseFocus(box(name));
    }
};

// The result labels, hidden when the window opens and shown by the first accepted computation.
// Tests loop over them to see that none is left behind in either state.
const char* const kLabels[] = {"Label1", "Label2", "Label3",  "Label4",  "Label5",  "Label6",  "Label7",
                               "Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14"};

// The calculator frame alone, as the terminator and colongitude windows
// stand on it: six boxes, the era pair, ok and Esci.
class FrameOnlyCalculator final : public orvo::SelenographicWindow {
public:
    FrameOnlyCalculator(orvo::WindowHost& host, const orvo::CalculatorFrame& frame)
        : SelenographicWindow(host, frame)
    {
        std::array<QLineEdit*, orvo::kInstantBoxes> boxes{};
        // The box names differ from the libration window's (Gio22 against Gio2), so both windows
        // can stand in one frame without a lookup by name confusing their boxes.
        const char* names[] = {"Gio22", "Mes22", "Ann22", "Ore22", "Min22", "Sec22"};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Positions and sizes are in twips. The boxes start 400 apart and are 372 wide, so the
            // sixth starts at 360 + 5 * 400 = 2360 and neighbours keep a gap of 28.
            boxes[i] = place(new QLineEdit(this), 360.0 + 400.0 * static_cast<double>(i), 720, 372, 288);
            boxes[i]->setObjectName(QString::fromLatin1(names[i]));
        }
        auto* ac0 = place(new QRadioButton(QStringLiteral("AC"), this), 240, 1200, 612, 252);
        auto* ac1 = place(new QRadioButton(QStringLiteral("DC"), this), 1080, 1200, 612, 252);
        ac1->setChecked(true);
        auto* ok = place(new QPushButton(QStringLiteral("&Ok"), this), 5880, 3960, 732, 372);
        ok->setObjectName(QStringLiteral("ok"));
        auto* esci = place(new QPushButton(QStringLiteral("&Esci"), this), 6960, 3960, 732, 372);
        esci->setObjectName(QStringLiteral("Esci"));
        // Needs every widget to exist already. The era pair goes in the order AC, DC, matching
        // AC(0) and AC(1) in the libration window. openCalculator() follows because it works on
        // the boxes wired here.
        wireInstant(boxes, {ac0, ac1}, ok, esci);
        openCalculator();
    }
    // Number of computations started, which lets a test tell one run from none or from two.
    int computed = 0;

private:
    void compute() override { ++computed; }
};

// Opens a frame-only calculator inside the fixture's frame, as the frame
// opens its windows; closed tells whether the window has closed since.
struct FrameOnlyWindow {
    FrameOnlyWindow(FrameFixture& f, const orvo::CalculatorFrame& calculator)
    {
        window = new FrameOnlyCalculator(f.frame(), calculator);
        // Connected after the constructor has already run openCalculator(). A refused opening is
        // noticed here because the window closes later than that, at the latest while the events
        // below are processed.
        QObject::connect(window, &orvo::ChildWindow::closed, [this] { closed = true; });
        window->applyDesign();
        // The subwindow becomes the parent and owner of the window, so nothing here deletes it.
        auto* sub = f.frame().area()->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        QApplication::processEvents();
    }
    // Not to be used once closed is true, since closing deletes the subwindow that holds it.
    FrameOnlyCalculator* window;
    bool closed = false;
};

}  // namespace

TEST(F_Librazion, OpensFromItsMenuEntryWithTheClockInTheBoxes)
{
    LibrationFixture f;
    auto& frame = f.frame();
    frame.startUp();
    ASSERT_TRUE(frame.action("librazione")->isEnabled());
    EXPECT_TRUE(frame.action("Toolbar1_Librazione")->isEnabled());
    // Made visible first, so that the check after opening shows that the window hid it.
    frame.Toolbar1->setVisible(true);
    frame.action("librazione")->trigger();
    QApplication::processEvents();
    auto* w = frame.openWindow("F_Librazion");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    EXPECT_EQ(w->windowTitle(), "Calcolo della librazione lunare");
    EXPECT_EQ(w->helpContext(), 4400);
    // The fixed clock reads 15 March 2001, 10:30:00.
    const std::pair<const char*, const char*> boxes[] = {{"Gio2", "15"}, {"Mes2", "3"}, {"Ann2", "2001"},
                                                         {"ora2", "10"}, {"min2", "30"}, {"sec2", "0"}};
    for (const auto& [name, value] : boxes) EXPECT_EQ(f.box(name)->text(), value) << name;
    // The second button of the pair is the DC era, which goes with the clock's positive year.
    EXPECT_TRUE(f.find<QRadioButton>("AC(1)")->isChecked());
    EXPECT_EQ(f.box("Gio2")->maxLength(), 2);
    // Five characters leave room for a minus sign and four digits, as in -4713.
    EXPECT_EQ(f.box("Ann2")->maxLength(), 5);
    EXPECT_EQ(f.box("sec2")->maxLength(), 2);
    for (const char* l : kLabels) EXPECT_FALSE(f.shown(l)) << l;
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_EQ(QApplication::focusWidget(), f.box("Gio2"));
    // F1 opens the window's help topic.
    f.box("min2")->setFocus();
    // The key goes to a box and not to the window, because that is where the focus is when a user
    // asks for help.
    QTest::keyClick(f.box("min2"), Qt::Key_F1);
    ASSERT_FALSE(f.help.topics.empty());
    EXPECT_EQ(f.help.topics.back(), 4400);
    // Esc closes it and the toolbar comes back.
    QTest::keyClick(f.box("min2"), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(frame.openWindow("F_Librazion"), nullptr);
    EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
}

TEST(F_Librazion, ClosingWithABadBoxAsksNothing)
{
    // Both ways out are tried with text that would raise a message if the hour box were left in
    // the ordinary way. Each round has its own fixture, so the message list starts empty.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Esc" : "Esci");
        LibrationFixture f;
        f.open();
        f.box("ora2")->setFocus();
        f.set("ora2", "x");
        if (byEscape) {
            QTest::keyClick(f.box("ora2"), Qt::Key_Escape);
        } else {
            // Here the focus really leaves the bad box, which click() alone would not bring about.
            // The check on leaving has to stay silent when the focus goes to the exit button.
            f.find<QPushButton>("Esci")->setFocus(Qt::TabFocusReason);
            f.find<QPushButton>("Esci")->click();
        }
        QApplication::processEvents();
        EXPECT_EQ(f.frame().openWindow("F_Librazion"), nullptr);
        EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    }
}

TEST(F_Librazion, EsciAndTheCloseBoxShowTheToolbar)
{
    LibrationFixture f;
    // Hidden by hand, so that finding it visible afterwards proves that closing the window brought
    // it back.
    f.frame().Toolbar1->setVisible(false);
    f.open();
    f.find<QPushButton>("Esci")->click();
    QApplication::processEvents();
    EXPECT_EQ(f.frame().openWindow("F_Librazion"), nullptr);
    EXPECT_TRUE(f.frame().Toolbar1->isVisibleTo(&f.frame()));
    f.frame().Toolbar1->setVisible(false);
    auto* w = f.open();
    // Closes the surrounding subwindow, as its title bar does, without passing through the Esci
    // button. The toolbar must come back on this path too.
    qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
    QApplication::processEvents();
    EXPECT_TRUE(f.frame().Toolbar1->isVisibleTo(&f.frame()));
}

// The factor multiplies the window's size and its controls; the opening
// place is never scaled (at 15 twips per pixel).
TEST(SelenographicFrame, ScaleFactorAppliesToSizesOnly)
{
    struct Case {
        bool largeCharacters;
        int width, height;   // window, pixels
        int boxWidth;        // Gio2, 372 twips
        int boxLeft;         // Gio2 in its frame, 120 twips
    };
    // The factor is 1.25 normally and 1 with large characters. Gio2 is 372 / 15 = 24.8 pixels
    // wide, which gives 31 after scaling and 25 when merely rounded; its left edge is 120 / 15 =
    // 8, or 10 when scaled.
    const Case cases[] = {{false, 775, 495, 31, 10}, {true, 620, 396, 25, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largeCharacters);
        LibrationFixture f;
        // Set before the window opens, since the opening window takes its scale from it.
        f.frame().CarBig = c.largeCharacters;
        auto* w = f.open();
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ(w->scaleFactor(), c.largeCharacters ? 1.0 : 1.25);
        EXPECT_EQ(w->width(), c.width);
        EXPECT_EQ(w->height(), c.height);
        EXPECT_EQ(f.box("Gio2")->width(), c.boxWidth);
        EXPECT_EQ(f.box("Gio2")->x(), c.boxLeft);
        // A position of zero stays zero under any factor, so this alone cannot show that the place
        // is unscaled. The colongitude window below can.
        EXPECT_EQ(w->designPosition(), QPoint(0, 0));

        // The colongitude window opens 200 twips from the left either way.
        FrameOnlyWindow colongitude(f, orvo::kColongitudeFrame);
        // 200 / 15 is 13.3, so 13 in both rounds; scaled by 1.25 it would be 17. The width does
        // follow the factor: 540 * 1.25 = 675.
        EXPECT_EQ(colongitude.window->designPosition(), QPoint(13, 0));
        EXPECT_EQ(colongitude.window->width(), c.largeCharacters ? 540 : 675);
    }
}

TEST(SelenographicFrame, TheThreeWindowsAsWindows)
{
    // What sets the three windows apart: identity, help topic, how much of the tables file they
    // read, and whether Esc closes them.
    struct Case {
        const orvo::CalculatorFrame& frame;
        const char* name;
        const char* caption;
        int help;
        orvo::TablesSections sections;
        bool escapeExits;
    };
    const Case cases[] = {
        {orvo::kLibrationFrame, "F_Librazion", "Calcolo della librazione lunare", 4400,
         orvo::TablesSections::ThroughNutation, true},
        {orvo::kTerminatorFrame, "F_terminatore", "Calcolo della posizione del terminatore", 4500,
         orvo::TablesSections::All, false},
        {orvo::kColongitudeFrame, "F_colongitudine", "Calcolo della colongitudine", 4700, orvo::TablesSections::All,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibrationFixture f;
        FrameOnlyWindow w(f, c.frame);
        ASSERT_FALSE(w.closed);
        EXPECT_EQ(w.window->objectName(), c.name);
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w.window->helpContext(), c.help);
        EXPECT_EQ(c.frame.sections, c.sections);
        // The flag comes from the settings file, so this shows that the site was read during
        // opening.
        EXPECT_EQ(w.window->site().DeltaTFlag, "N");
        // Enter in a box runs the computation; Esc closes the libration window only.
        auto* year = w.window->findChild<QLineEdit*>("Ann22");
        QTest::keyClick(year, Qt::Key_Return);
        // Exactly one run: the key must not be handled by the box and then again by the Ok button.
        EXPECT_EQ(w.window->computed, 1);
        QTest::keyClick(year, Qt::Key_Escape);
        QApplication::processEvents();
        // The window pointer is not touched after Esc, because in the libration round the window
        // has gone.
        EXPECT_EQ(w.closed, c.escapeExits);
    }
}

TEST(SelenographicFrame, TerminatorAndColongitudeTimeBoxesAreNotChecked)
{
    LibrationFixture f;
    FrameOnlyWindow w(f, orvo::kTerminatorFrame);
    auto* hour = w.window->findChild<QLineEdit*>("Ore22");
    // The libration window refuses an hour above 23; here the value must pass without a message
    // and stay as typed.
    hour->setText("99");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // The event is sent straight to the box, so the handler runs without any real change of focus.
    // sendEvent() does not take ownership, which lets the same event serve again below.
    QApplication::sendEvent(hour, &out);
    QApplication::processEvents();
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_EQ(hour->text(), "99");
    // A blank time box takes the current hour, not 0.
    hour->setText("  ");
    QApplication::sendEvent(hour, &out);
    QApplication::processEvents();
    // 10 is the hour of the fixed clock. The libration window fills a blank time box with 0
    // instead.
    EXPECT_EQ(hour->text(), "10");
}

TEST(SelenographicFrame, MisspeltEarthSeriesLabelStopsOnlyTheWindowsThatReadIt)
{
    // The digit 0 becomes the letter O, so the text keeps its length and the label is no longer
    // found. The message names the label that was looked for, not the one in the file.
    LibrationFixture f(kSiteWithoutDeltaT, tablesWithLabel("EARTHL0:", "EARTHLO:"));
    // The libration window reads only the first three sections.
    ASSERT_NE(f.open(), nullptr);
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_NE(f.frame().openWindow("F_Librazion"), nullptr);
    for (const orvo::CalculatorFrame* calculator : {&orvo::kTerminatorFrame, &orvo::kColongitudeFrame}) {
        SCOPED_TRACE(calculator->name);
        // Drops the message of the previous round, so that the count of one below belongs to this
        // window.
        f.messages.messages.clear();
        f.frame().Toolbar1->setVisible(false);
        FrameOnlyWindow w(f, *calculator);
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_EQ(f.messages.last(), "File corrotto in EARTHL0:");
        EXPECT_TRUE(w.closed);
        EXPECT_TRUE(f.frame().Toolbar1->isVisibleTo(&f.frame()));
    }
    // The libration window goes on.
    f.type("12", "4", "1992");
    // Shows that the failed openings beside it have not disturbed the tables this window loaded
    // earlier.
    f.ok();
    EXPECT_TRUE(f.shown("Label5"));
}

TEST(SelenographicFrame, FirstLabelInTheWrongCaseStopsAllThree)
{
    // Labels are matched with their case. This one heads a section that all three windows read, so
    // none of them gets past it.
    LibrationFixture f(kSiteWithoutDeltaT, tablesWithLabel("DeltaTTableLabel:", "deltaTTableLabel:"));
    f.frame().Toolbar1->setVisible(false);
    f.open();
    EXPECT_EQ(f.messages.last(), "File corrotto in DeltaTTableLabel:");
    EXPECT_EQ(f.frame().openWindow("F_Librazion"), nullptr);
    EXPECT_TRUE(f.frame().Toolbar1->isVisibleTo(&f.frame()));
    for (const orvo::CalculatorFrame* calculator : {&orvo::kTerminatorFrame, &orvo::kColongitudeFrame}) {
        f.messages.messages.clear();
        FrameOnlyWindow w(f, *calculator);
        EXPECT_EQ(f.messages.last(), "File corrotto in DeltaTTableLabel:");
        EXPECT_TRUE(w.closed);
    }
}

TEST(SelenographicFrame, MissingSiteOrTablesFileClosesTheWindow)
{
    {
        LibrationFixture f(nullptr);
        f.open();
        // One message is enough here; its wording is not pinned.
        EXPECT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.frame().openWindow("F_Librazion"), nullptr);
    }
    {
        LibrationFixture f;
        // Removed after the fixture has written it. A missing file gives the same message as a
        // file without its first label.
        std::filesystem::remove(f.program.path() / "terminat.dat");
        f.open();
        EXPECT_EQ(f.messages.last(), "File corrotto in DeltaTTableLabel:");
        EXPECT_EQ(f.frame().openWindow("F_Librazion"), nullptr);
    }
}

// Meeus, Astronomical Algorithms, 1st ed., ex. 51.a, 12 April 1992 0h with
// the delta T flag "N": l' -1.206, b' +4.194, l'' -0.025, b'' +0.006,
// P 15.08 deg; the totals are their sums.
TEST(F_Librazion, WorkedExampleInTheLabels)
{
    LibrationFixture f;
    f.open();
    f.type("12", "4", "1992");
    f.ok();
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    for (const char* l : kLabels) EXPECT_TRUE(f.shown(l)) << l;
    EXPECT_EQ(f.text("Label1"), "LIBRAZIONE OTTICA DELLA LUNA");
    EXPECT_EQ(f.text("Label2"), "LIBRAZIONE FISICA E TOTALE DELLA LUNA");
    EXPECT_EQ(f.text("Label3"), "ANGOLO DI POSIZIONE GEOCENTRICO DELL'ASSE LUNARE");
    EXPECT_EQ(f.text("Label4"), "LIBRAZIONE TOPOCENTRICA DELLA LUNA");
    // -1°12'20,8'' is -1.206 degrees. Adding the physical part of -0°1'31,5'' gives the total of
    // -1°13'52,3'' in Label9.
    EXPECT_EQ(f.text("Label5"), "La librazione ottica in longitudine della Luna è di -1°12'20,8''");
    EXPECT_EQ(f.text("Label6"), "La librazione ottica in latitudine della Luna è di 4°11'38,5''");
    // The minus sign must survive although the degrees are zero; written from the whole degrees
    // alone, it would be lost.
    EXPECT_EQ(f.text("Label7"), "La librazione fisica in longitudine della Luna è di -0°1'31,5''");
    EXPECT_EQ(f.text("Label8"), "La librazione fisica in latitudine della Luna è di 0°0'20,8''");
    EXPECT_EQ(f.text("Label9"), "La librazione totale in longitudine della Luna è di -1°13'52,3''");
    EXPECT_EQ(f.text("Label10"), "La librazione totale in latitudine della Luna è di 4°11'59,3''");
    EXPECT_EQ(f.text("Label11"), "L'angolo di posizione dell'asse di rotazione è di 15°5'2,9''");
    // The topocentric values depend on the site as well, so these three labels are checked for
    // their wording and not for numbers.
    EXPECT_TRUE(f.text("Label12").startsWith("La librazione in longitudine della Luna è di "));
    EXPECT_TRUE(f.text("Label13").startsWith("La librazione in latitudine della Luna é di "));
    EXPECT_TRUE(f.text("Label14").startsWith("L'angolo di posizione dell'asse di rotazione è di "));
    // A second run shows only the new values.
    f.type("1", "1", "2000", "12");
    f.ok();
    EXPECT_NE(f.text("Label5"), "La librazione ottica in longitudine della Luna è di -1°12'20,8''");
}

TEST(F_Librazion, BoxesAreCheckedWhenLeft)
{
    struct Case {
        const char* box;
        const char* text;
        const char* message;  // null: accepted
        const char* after;    // the text afterwards
    };
    // A refused text stays in the box for the user to correct. A blank box is filled in: time
    // boxes with 0, date boxes with the clock's 15, 3 and 2001. The zero year is judged by value,
    // so 00 and -0 are refused like 0.
    const Case cases[] = {
        {"ora2", "24", "L'ora deve essere compresa tra 0 e 23", "24"},
        {"ora2", "-1", "L'ora deve essere compresa tra 0 e 23", "-1"},
        {"ora2", "23", nullptr, "23"},
        {"ora2", ",5", nullptr, ",5"},  // half an hour, with the decimal comma
        {"ora2", "", nullptr, "0"},
        {"ora2", "x", "Il valore immesso nella casella dell'ora non è un numero", "x"},
        {"min2", "60", "I minuti devono essere compresi tra 0 e 59", "60"},
        {"min2", "59", nullptr, "59"},
        {"min2", " ", nullptr, "0"},
        {"sec2", "60", "I secondi devono essere compresi tra 0 e 59", "60"},
        {"sec2", "59", nullptr, "59"},
        {"sec2", "", nullptr, "0"},
        {"Ann2", "0", "L'anno deve essere diverso da 0", "0"},
        {"Ann2", "00", "L'anno deve essere diverso da 0", "00"},
        {"Ann2", "-0", "L'anno deve essere diverso da 0", "-0"},
        {"Ann2", "-44", nullptr, "-44"},
        {"Ann2", "", nullptr, "2001"},
        {"Ann2", "-", "Il valore immesso nella casella dell'anno non è un numero", "-"},
        {"Gio2", "", nullptr, "15"},
        {"Gio2", "ab", nullptr, "ab"},  // the day is judged by the date check
        {"Mes2", "", nullptr, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.text + "'");
        LibrationFixture f;
        f.open();
        f.set(c.box, c.text);
        f.leave(c.box);
        if (c.message) {
            ASSERT_EQ(f.messages.messages.size(), 1u);
            EXPECT_EQ(f.messages.messages[0].title, "Errore");
            EXPECT_EQ(f.messages.last(), c.message);
        } else {
            EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
        }
        EXPECT_EQ(f.box(c.box)->text(), c.after);
    }
}

// A box that is not a number, a year 0 or a time out of range pressed with
// Enter: the message, the focus on the box, nothing computed.
TEST(F_Librazion, OkRefusesBoxesThatAreNotNumbersOrOutOfRange)
{
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    // The empty seconds box is refused here although leaving it would have put in a 0, because
    // Enter is pressed without the box being left.
    const Case cases[] = {
        {"Gio2", "a", "Il valore immesso nella casella del giorno non è un numero"},
        {"Mes2", ",", "Il valore immesso nella casella del mese non è un numero"},
        {"Ann2", "19x2", "Il valore immesso nella casella dell'anno non è un numero"},
        {"ora2", "+", "Il valore immesso nella casella dell'ora non è un numero"},
        {"min2", "m", "Il valore immesso nella casella dei minuti non è un numero"},
        {"sec2", "", "Il valore immesso nella casella dei secondi non è un numero"},
        {"Ann2", "0", "L'anno deve essere diverso da 0"},
        {"ora2", "24", "L'ora deve essere compresa tra 0 e 23"},
        {"min2", "60", "I minuti devono essere compresi tra 0 e 59"},
        {"sec2", "60", "I secondi devono essere compresi tra 0 e 59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.text + "'");
        LibrationFixture f;
        f.open();
        f.type("12", "4", "1992");
        f.ok();
        // Result of a valid first run. The date typed next would change it, so finding the same
        // text at the end proves that nothing was computed.
        const QString before = f.text("Label5");
        f.type("1", "1", "2000", "12");
        f.set(c.box, c.text);
        // Enter goes to the day box whichever box is wrong, so in the other rows the focus found
        // on the bad box was moved there by the refusal.
        QTest::keyClick(f.box("Gio2"), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), c.message);
        EXPECT_EQ(QApplication::focusWidget(), f.box(c.box));
        EXPECT_EQ(f.text("Label5"), before);
    }
}

TEST(F_Librazion, DateCheck)
{
    struct Case {
        const char* source;
        const char* day;
        const char* month;
        const char* year;
        bool ac;
        bool accepted;
        int beeps;
    };
    // 1900 is divisible by 100 but not by 400 and has no 29 February, while 2000 has one. An AC
    // year y counts as 1 - y, so 4714 gives -4713, the earliest year accepted, and 4715 gives
    // -4714, which is refused. 6001 lies beyond the upper end.
    const Case cases[] = {
        {"29 February 1900", "29", "2", "1900", false, false, 1},
        {"29 February 1991", "29", "2", "1991", false, false, 1},
        {"29 February 2000", "29", "2", "2000", false, true, 0},
        {"31 April", "31", "4", "1992", false, false, 1},
        {"year 2000 AC is -1999", "1", "1", "2000", true, true, 0},
        {"4714 AC is -4713", "1", "1", "4714", true, true, 0},
        {"4715 AC", "1", "1", "4715", true, false, 1},
        {"6001", "1", "1", "6001", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        LibrationFixture f;
        f.open();
        f.type("12", "4", "1992");
        f.ok();
        const QString before = f.text("Label5");
        f.type(c.day, c.month, c.year);
        // The two buttons exclude each other, so checking one clears the other.
        f.find<QRadioButton>(c.ac ? "AC(0)" : "AC(1)")->setChecked(true);
        f.ok();
        // A refused date beeps once besides showing its message; an accepted one is silent.
        EXPECT_EQ(f.messages.beeps, c.beeps);
        if (c.accepted) {
            EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
            EXPECT_NE(f.text("Label5"), before);
        } else {
            ASSERT_EQ(f.messages.messages.size(), 1u);
            EXPECT_EQ(f.messages.last(), "Controlla la validità della data");
            // The focus goes to the day even when the month or the year is at fault, since the
            // date is judged as a whole.
            EXPECT_EQ(QApplication::focusWidget(), f.box("Gio2"));
            EXPECT_EQ(f.text("Label5"), before);
        }
    }
}

TEST(F_Librazion, FirstRefusedDateLeavesTheLabelsHidden)
{
    LibrationFixture f;
    f.open();
    // No computation has succeeded yet, so there is no earlier result to keep on show, and the
    // labels must stay hidden as they were at opening.
    f.type("30", "2", "2001");
    f.ok();
    EXPECT_EQ(f.messages.last(), "Controlla la validità della data");
    for (const char* l : kLabels) EXPECT_FALSE(f.shown(l)) << l;
}
