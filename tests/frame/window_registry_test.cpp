// Conventions every window of the registry follows: Enter presses its default
// button, its texts fit their controls and its controls do not overlap.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QInputDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QToolBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/Globo.hpp"
#include "eclipse/map/Info.hpp"
#include "eclipse/map/Outline.hpp"
#include "eclipse/map/SelectCitta.hpp"
#include "eclipse/map/Selezion.hpp"
#include "eclipse/map/ZoomOpz.hpp"
#include "eclipse/map/frmDida.hpp"
#include "eclipse/windows/ElencoPostazioni.hpp"
#include "eclipse/windows/InputAnno.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "eclipse/windows/Ricerca.hpp"
#include "frame/Backdrop.hpp"
#include "frame/ChildWindow.hpp"
#include "frame/FrameArea.hpp"
#include "frame/Icons.hpp"
#include "frame/WindowRegistry.hpp"
#include "layout_checks.hpp"
#include "platform/Boxes.hpp"
#include "platform/Services.hpp"
#include "platform/help_file.hpp"
#include "plain_pictures.hpp"
#include "ui_fakes.hpp"

using orvo::test::FrameFixture;
using orvo::test::pressOnFocus;

namespace {

// Opens the registry's windows in a real frame and checks them from outside: by key presses,
// signal counts, control geometry, help contexts and grabbed images. Most tests build a
// DeliveredFixture, which fills a program folder before the frame reads it, and then call open()
// to show one window by name. The tests of Enter, Tab and Ctrl+F4 walk the table kDefaults, while
// those of layout, help and icons walk orvo::windowFactories(); the first test ties the two by
// failing when a registered window has no row. Loops mostly build a new fixture per case, because
// a key press may close a window or change its state.
const char* kSite = "12.5,41.9,\"Roma\",\"\",1,\"S\",\"C:\\ORVO_4_0_1\"\r\n";

// A frame over a program folder holding the delivered data and a site file,
// so that every window opens on what it reads.
struct DeliveredFixture : FrameFixture {
    explicit DeliveredFixture(double twipsPerPixel = 15.0)
    {
        namespace fs = std::filesystem;
        // The folder is copied for each fixture, so a test may overwrite a delivered file without
        // touching the next test. The recursive option brings the subfolders along at every depth.
        for (const auto& e : fs::directory_iterator(ORVO_PROGRAM_DATA_DIR))
            if (e.path().filename() != "sources")
                fs::copy(e.path(), program.path() / e.path().filename(), fs::copy_options::recursive);
        // The icons the build renders.
        fs::copy(fs::path(ORVO_BUILT_PROGRAM_DIR) / "icons", program.path() / "icons");
        program.write("coorDINA.GEO", kSite);
        services.twipsPerPixel = twipsPerPixel;
    }
    // Returns what showWindow gives, so callers assert on null before using the window. The scale
    // must already be in services, since CarBig is derived from it before the window is shown.
    orvo::ChildWindow* open(const QString& name)
    {
        auto& f = frame();
        // The exact comparison of doubles holds because the scale is a literal 12.0 or 15.0 that
        // passes through unchanged; a computed value close to 12 would leave CarBig false.
        f.CarBig = services.twipsPerPixel == 12.0;
        auto* w = f.showWindow(name);
        // Delivers the events that showing the window has queued, so that layout and focus have
        // settled before a test looks at them.
        QApplication::processEvents();
        return w;
    }
};

// The default button each window's layout names; empty: Enter presses nothing.
struct DefaultCase {
    const char* window;
    // An object name, matched with its case: "ok", "Ok" and "OK" are three different buttons.
    const char* button;
};

// The keyboard tests see only the windows in this table, so a new window needs its row here to be
// tested at all.
const DefaultCase kDefaults[] = {
    {"F_Iniziale", "Command1"}, {"F_Info", "Esci"},       {"F_Infor", "OK"},        {"F_Configura", "ok"},
    {"F_CD", "Command1"},       {"F_Conver", ""},         {"F_Julian", "Esci"},     {"F_Deltadat", "Calcola"},
    {"F_Pasqua", "Ok"},         {"F_Nodoasc", "Calcola"}, {"F_Nododis", "Calcola"}, {"F_position", "ok"},
    {"F_Maxdecl", "Calcola"},   {"F_Nodi", "Calcola"},    {"F_Fasi", "Calcola"},    {"F_Librazion", "Ok"},
    {"F_terminatore", "ok"},    {"F_colongitudine", "ok"},
    {"F_Visibili", "OK"},       {"F_transito", "Proseguicmb"},
    {"F_disegni", ""},          {"F_Dati", "Audiobut"},
    {"F_cercacolongitudine", "ok"},
    {"Eclipse", "Calcolacmd"},  {"Dati1", ""},         {"Limiti", ""},         {"Eclittica", ""},
    {"EspRic", ""},             {"Globo", ""},
    {"Azimutale", ""},
    {"F_Zoom", ""},
};

// The kinds of control the focus can be in when Enter is pressed.
enum class Kind { Box, Option, CheckBox, List, Text };

const char* kindName(Kind k)
{
    switch (k) {
    case Kind::Box: return "text box";
    case Kind::Option: return "option button";
    case Kind::CheckBox: return "check box";
    case Kind::List: return "combo box";
    case Kind::Text: return "read-only text";
    }
    return "";
}

// Searches the whole tree under window and returns null when it holds no usable control of the
// kind, which the caller takes as a case to skip.
QWidget* firstOfKind(QWidget* window, Kind k)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Visibility is judged relative to the window: a control inside a hidden frame is passed
        // over even if it is not hidden itself.
        if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
        // Read-only boxes do not count as Box. Text matches QTextEdit alone, as QPlainTextEdit is
        // not derived from it.
        const bool match = (k == Kind::Box && qobject_cast<QLineEdit*>(w) && !qobject_cast<QLineEdit*>(w)->isReadOnly())
                           || (k == Kind::Option && qobject_cast<QRadioButton*>(w))
                           || (k == Kind::CheckBox && qobject_cast<QCheckBox*>(w))
                           || (k == Kind::List && qobject_cast<QComboBox*>(w))
                           || (k == Kind::Text && qobject_cast<QTextEdit*>(w));
        if (match) return w;
    }
    return nullptr;
}

}  // namespace

TEST(WindowRegistry, EveryWindowHasItsDefaultButtonCase)
{
    // Checks one direction: each registered window must have a row. A row whose window does not
    // open is caught by the tests that assert on the result of open().
    for (const orvo::WindowEntry& e : orvo::windowFactories()) {
        bool listed = false;
        for (const DefaultCase& c : kDefaults) listed = listed || e.name == QString::fromLatin1(c.window);
        EXPECT_TRUE(listed) << e.name.toStdString();
    }
}

TEST(WindowRegistry, EnterInAnyControlPressesTheDefaultButton)
{
    const Kind kinds[] = {Kind::Box, Kind::Option, Kind::CheckBox, Kind::List, Kind::Text};
    // The main Return key and the keypad's Enter are different key codes, and the keypad one
    // carries its own modifier, so a handler that knows just one of them would fail here.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const DefaultCase& c : kDefaults) {
        for (Kind kind : kinds) {
            for (const auto& [key, mods] : keys) {
                SCOPED_TRACE(std::string(c.window) + ", " + kindName(kind) + (key == Qt::Key_Enter ? ", keypad" : ""));
                // Each kind and key gets a new frame, ten per row at most used, because the press
                // before may have closed the window or changed its values.
                DeliveredFixture f;
                orvo::ChildWindow* window = f.open(QString::fromLatin1(c.window));
                ASSERT_NE(window, nullptr);
                QWidget* control = firstOfKind(window, kind);
                // A window without this kind of control is skipped without a failure.
                if (!control) continue;
                // QSignalSpy can be neither copied nor moved, hence the pointer. The name is a
                // copy because Enter may close the window and destroy the button before the counts
                // are read.
                struct Watched {
                    QString name;
                    std::unique_ptr<QSignalSpy> spy;
                };
                std::vector<Watched> spies;
                QPushButton* expected = nullptr;
                for (QPushButton* b : window->findChildren<QPushButton*>()) {
                    spies.push_back({b->objectName(), std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked)});
                    if (b->objectName() == QString::fromLatin1(c.button)) expected = b;
                }
                // For a row with an empty button no named button matches, so expected stays null
                // and the window must report no default button either.
                EXPECT_EQ(window->defaultButton(), expected);
                control->setFocus();
                QTest::keyClick(control, key, mods);
                // The default button must be clicked exactly once and the others not at all. For
                // F_Deltadat that is 1 for Calcola and 0 for esci; for F_Conver it is 0
                // throughout.
                for (const Watched& w : spies)
                    EXPECT_EQ(w.spy->count(), w.name == QString::fromLatin1(c.button) ? 1 : 0) << w.name.toStdString();
            }
        }
    }
}

TEST(WindowRegistry, EnterOnAnotherButtonPressesThatButton)
{
    // Calcola is the default button of this window, so a press that reached it instead of the
    // focused button would show in the first counter.
    DeliveredFixture f;
    auto& frame = f.frame();
    frame.activateWindow();
    orvo::ChildWindow* window = f.open("F_Deltadat");
    auto* calcola = f.find<QPushButton>("Calcola");
    auto* esci = f.find<QPushButton>("esci");
    QSignalSpy computed(calcola, &QAbstractButton::clicked);
    QSignalSpy closed(esci, &QAbstractButton::clicked);
    esci->setFocus();
    // Confirms that the focus was really taken; otherwise the key below would not test a focused
    // button.
    ASSERT_EQ(window->focusWidget(), esci);
    QTest::keyClick(esci, Qt::Key_Return);
    EXPECT_EQ(computed.count(), 0);
    EXPECT_EQ(closed.count(), 1);
}

TEST(WindowRegistry, EnterInAMultiLineTextStaysInTheText)
{
    DeliveredFixture f;
    orvo::ChildWindow* window = f.open("F_Deltadat");
    auto* notes = new QPlainTextEdit(window);
    // A child created after its parent was shown stays hidden until it is shown itself, and a
    // hidden widget cannot take the focus.
    notes->show();
    QSignalSpy computed(f.find<QPushButton>("Calcola"), &QAbstractButton::clicked);
    notes->setFocus();
    QTest::keyClicks(notes, "a");
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(computed.count(), 0);
    // Both characters are checked: the letter shows that typing reaches the box, the line break
    // that Return was used there as well.
    EXPECT_EQ(notes->toPlainText(), "a\n");
}

TEST(WindowRegistry, EnterWithTheFocusOnAnOptionRecomputesTheDifference)
{
    DeliveredFixture f;  // today 15/3/2001
    f.open("F_Deltadat");
    f.find<QPushButton>("Calcola")->click();
    // The year is changed after the first calculation, so the label has to be brought up to date
    // for the expected text to appear.
    f.find<QLineEdit>("ann2")->setText("1999");
    auto* option = f.find<QRadioButton>("DC(1)");
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Return);
    // From 15/3/1999 to 15/3/2000 there are 366 days, as 29 February 2000 lies between, and 365
    // more to 15/3/2001: 731 in all.
    EXPECT_EQ(f.find<QLabel>("Deltad2")->text(), QString::fromUtf8(" e il 15/3/1999 DC è di 731 giorni"));
}

TEST(WindowRegistry, EnterInTheSiteWindowSavesAndCloses)
{
    DeliveredFixture f;
    auto& frame = f.frame();
    f.open("F_Configura");
    auto* longitude = f.find<QLineEdit>("LONGITUDI");
    longitude->setFocus();
    QTest::keyClick(longitude, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(frame.openWindow("F_Configura"), nullptr);
    // The saved file is looked for in the user's folder; the fixture puts its own site file in the
    // program folder, so that one cannot satisfy the check.
    EXPECT_TRUE(std::filesystem::exists(f.user.path() / "coorDINA.GEO"));
}

namespace {

// Accepts null, because the focus widget it describes in failure messages may be missing.
std::string nameOf(const QWidget* w)
{
    return w ? w->objectName().toStdString() + " (" + w->metaObject()->className() + ")" : "no control";
}

// The frame active, as on a desktop, so that the focus is where the keys go.
void activate(orvo::F_Menu& frame)
{
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // tests that follow the focus call this before opening their window.
    QApplication::setActiveWindow(&frame);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
}

}  // namespace

// Tab goes round the controls of the window it is pressed in, from the last
// back to the first; Shift+Tab passes the same controls the other way.
TEST(WindowRegistry, TabAndShiftTabGoRoundTheWindowsOwnControls)
{
    // An upper bound that ends the walk when Tab never returns to its start. A window with n stops
    // needs n presses, so up to 80 stops are accepted.
    constexpr int kMostStops = 80;
    for (const DefaultCase& c : kDefaults) {
        SCOPED_TRACE(c.window);
        DeliveredFixture f;
        activate(f.frame());
        orvo::ChildWindow* window = f.open(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        // The window itself is tested apart, because isAncestorOf is false for a widget and
        // itself.
        const auto inside = [window](const QWidget* w) { return w == window || window->isAncestorOf(w); };
        QWidget* first = QApplication::focusWidget();
        ASSERT_TRUE(inside(first)) << nameOf(first);
        std::vector<QWidget*> stops{first};
        for (int i = 0; i < kMostStops; ++i) {
            QWidget* now = pressOnFocus(Qt::Key_Tab);
            ASSERT_TRUE(inside(now)) << "Tab from " << nameOf(stops.back()) << " went to " << nameOf(now);
            // The first stop is not added again, so stops holds one round. A cycle that bypasses
            // the first control runs on to the limit and fails at the assertion after the loop.
            if (now == first) break;
            stops.push_back(now);
        }
        ASSERT_EQ(QApplication::focusWidget(), first) << "Tab never came back to " << nameOf(first);
        // The focus is back on the first stop here, so the walk backwards starts with the last
        // one: for stops A, B, C, Shift+Tab must give C, B, A. The condition compares before it
        // decrements, which lets the unsigned index end at zero.
        for (std::size_t k = stops.size(); k-- > 0;) {
            QWidget* now = pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(now, stops[k]) << "Shift+Tab reached " << nameOf(now) << ", not " << nameOf(stops[k]);
        }
    }
}

// The program's dialogs keep the same order: Tab enters a group of option
// buttons at its checked button, leaves the group with the next Tab and goes
// round to the first control.
TEST(WindowRegistry, TabInADialogEntersAnOptionGroupAtItsCheckedButton)
{
    DeliveredFixture f;
    activate(f.frame());
    QDialog dialog(&f.frame());
    // The controls are created in the order Tab should pass them, since Qt's default focus chain
    // follows creation and not the layout.
    auto* box = new QLineEdit(&dialog);
    auto* first = new QRadioButton(QStringLiteral("&Uno"), &dialog);
    auto* second = new QRadioButton(QStringLiteral("&Due"), &dialog);
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* w : std::initializer_list<QWidget*>{box, first, second, ok}) layout->addWidget(w);
    first->setChecked(true);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Radio buttons with the same parent exclude each other, so this unchecks the first. Tab must
    // now enter the group at the second, although the first comes earlier in the chain.
    second->setChecked(true);  // by the program, with the focus elsewhere
    box->setFocus();
    EXPECT_EQ(pressOnFocus(Qt::Key_Tab), second);
    EXPECT_EQ(pressOnFocus(Qt::Key_Tab), ok);
    EXPECT_EQ(pressOnFocus(Qt::Key_Tab), box);
    EXPECT_EQ(pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier), ok);
    EXPECT_EQ(pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier), second);
    EXPECT_EQ(pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier), box);
}

// Ctrl+F4 closes the active child window as its close box does: the
// data-drive window asks first whether the program is to end, and stays
// when the answer is No.
TEST(WindowRegistry, CtrlF4ClosesTheActiveWindow)
{
    for (const DefaultCase& c : kDefaults) {
        SCOPED_TRACE(c.window);
        const QString name = QString::fromLatin1(c.window);
        DeliveredFixture f;
        auto& frame = f.frame();
        activate(frame);
        // Hidden before the window opens, so that the toolbar's state after the close can be
        // compared with the entry's showsToolbar.
        frame.Toolbar1->hide();
        ASSERT_NE(f.open(name), nullptr);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        orvo::test::useDesktopCloseKeys(frame.area());
        // Taken before the key press, because opening the window may already have left messages;
        // only the growth is checked.
        const std::size_t shown = f.messages.messages.size();
        pressOnFocus(Qt::Key_F4, Qt::ControlModifier);
        const bool asks = name == QLatin1String("F_CD");
        // F_CD must still be open with one message more, any other window must be gone with none
        // added.
        EXPECT_EQ(frame.openWindow(name) != nullptr, asks);
        EXPECT_EQ(f.messages.messages.size(), shown + (asks ? 1 : 0));
        if (!asks) {
            EXPECT_EQ(frame.Toolbar1->isVisibleTo(&frame), orvo::findWindowEntry(name)->showsToolbar);
        }
    }
}

// An Alt-modified letter that opens nothing is not typed into the box that has
// the focus.
TEST(WindowRegistry, AnAltLetterTypesNothing)
{
    struct Case {
        const char* window;
        const char* box;
        Qt::Key letter;  // a letter none of the window's commands uses
    };
    for (const Case& c : {Case{"F_Configura", "FUSO", Qt::Key_E}, Case{"Eclipse", "Anno401", Qt::Key_X},
                          Case{"F_Fasi", "ann2", Qt::Key_X}}) {
        SCOPED_TRACE(c.window);
        DeliveredFixture f;
        activate(f.frame());
        ASSERT_NE(f.open(QString::fromLatin1(c.window)), nullptr);
        auto* box = f.find<QLineEdit>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        // With the Tab reason a line edit selects its whole text, so a letter typed by mistake
        // would replace it all and be noticed.
        box->setFocus(Qt::TabFocusReason);
        const QString before = box->text();
        // With an empty box there would be no selected text to lose.
        ASSERT_FALSE(before.isEmpty());
        pressOnFocus(c.letter, Qt::AltModifier);
        EXPECT_EQ(box->text(), before);
        // Without Alt the letter is typed, over the selected text.
        box->setCursorPosition(static_cast<int>(box->text().size()));
        // Moving the cursor to the end has dropped the selection, so the digit is appended. This
        // shows that the box does accept keys, and that the unchanged text above was not due to a
        // box that ignores them.
        pressOnFocus(Qt::Key_1);
        EXPECT_EQ(box->text(), before + QStringLiteral("1"));
    }
}

namespace {

// The screens of the two scale factors: 120 dots per inch (large characters,
// factor 1, 12 twips per pixel) and 96 (factor 1.25, 15 twips per pixel).
struct Screen {
    const char* name;
    double twipsPerPixel;
};
// These match the two cases of open(): 12.0 sets CarBig, 15.0 clears it.
const Screen kScreens[] = {{"factor 1 (120 dpi)", 12.0}, {"factor 1.25 (96 dpi)", 15.0}};

}  // namespace

// F1 and the help menus open ORVO.hlp at a window's own context: every number
// a window, one of its controls or a dialog of the map asks for has a topic of
// its own there, never the contents page in its place.
TEST(WindowRegistry, EveryHelpContextHasItsTopic)
{
    const auto topics = orvo::readHelpFile(std::string(ORVO_PROGRAM_DATA_DIR) + "/ORVO.hlp");
    ASSERT_TRUE(topics) << topics.error().message();
    // Contexts that a window takes with its state (lunar eclipse, zoom level)
    // or that a dialog of the map opens.
    std::vector<std::pair<std::string, int>> asked = {
        {"Limiti, lunar eclipse", orvo::Limiti::kLunarHelpContext},
        {"Globo, lunar eclipse", orvo::Globo::kLunarHelpContext},
        {"Globo, zoom level", orvo::Globo::kZoomHelpContext},
        {"Outline", orvo::Outline::kHelpContext},
        {"frmDida", orvo::frmDida::kHelpContext},
        {"ZoomOpz", orvo::ZoomOpz::kHelpContext},
        {"SelectCitta", orvo::SelectCitta::kHelpContext},
        {"Selezion, by text", orvo::Selezion::kTextHelpContext},
        {"Selezion, by coordinates", orvo::Selezion::kCoordinatesHelpContext},
        {"Info", orvo::Info::kHelpContext},
        {"ElencoPostazioni", orvo::ElencoPostazioni::kHelpContext},
        {"Ricerca", orvo::Ricerca::kHelpContext},
        {"InputAnno, coordinates", orvo::InputAnno::kCoordinatesHelpContext},
        {"InputAnno, time zone", orvo::InputAnno::kTimeZoneHelpContext},
    };
    for (const orvo::WindowEntry& e : orvo::windowFactories()) {
        DeliveredFixture f;
        orvo::ChildWindow* window = f.open(e.name);
        ASSERT_NE(window, nullptr) << e.name.toStdString();
        // The numbers are copied with their owner's name, so they outlive the fixture, which is
        // gone at the end of each turn.
        asked.emplace_back(e.name.toStdString(), window->helpContext());
        // Takes the controls that can have the focus when F1 is pressed, and those that carry a
        // helpContext property even if they cannot.
        for (const QWidget* control : window->findChildren<QWidget*>())
            if (control->focusPolicy() != Qt::NoFocus || control->property("helpContext").isValid())
                asked.emplace_back(e.name.toStdString() + "." + control->objectName().toStdString(),
                                   window->helpContextOf(control));
    }
    const std::set<std::string> withoutHelp = {"F_Iniziale", "F_CD"};
    for (const auto& [who, context] : asked) {
        SCOPED_TRACE(who + ", context " + std::to_string(context));
        // Cuts a control's entry down to its window: "F_CD.Command1" gives "F_CD". Without a dot,
        // find returns npos and the whole string is kept.
        const std::string window = who.substr(0, who.find('.'));
        // For these windows zero is required, not merely tolerated, and their controls must give
        // zero too.
        if (withoutHelp.count(window)) {
            EXPECT_EQ(context, 0);
            continue;
        }
        ASSERT_NE(context, 0);
        const auto it = topics->find(context);
        ASSERT_NE(it, topics->end());
        EXPECT_FALSE(it->second.title.empty());
        // A topic says what the window does and what its commands are.
        EXPECT_GT(it->second.body.size(), 300u);
        EXPECT_NE(it->second.body.find("<b>"), std::string::npos);
    }
}

TEST(WindowRegistry, EveryTextFitsItsControl)
{
    for (const Screen& s : kScreens) {
        for (const orvo::WindowEntry& e : orvo::windowFactories()) {
            SCOPED_TRACE(e.name.toStdString() + ", " + s.name);
            DeliveredFixture f(s.twipsPerPixel);
            orvo::ChildWindow* window = f.open(e.name);
            ASSERT_NE(window, nullptr);
            // The scale must be the one the fixture was built with: the fonts are measured for
            // that resolution. On a platform of 96 dots per inch, 12.0 multiplies text widths by
            // 120 / 96 = 1.25.
            orvo::test::expectTextsFit(window, s.twipsPerPixel);
        }
    }
}

// The message and input boxes the windows open, and the map's information
// box, are wide enough for the window manager to show their whole title.
TEST(WindowRegistry, EveryBoxShowsItsWholeTitle)
{
    // A real messenger instead of the one in the fixtures, because the boxes must actually open to
    // have a width.
    orvo::QtMessenger messages;
    struct Case {
        const char* source;
        const char* title;
        // Opens a modal box and returns only when that box is closed.
        std::function<void()> open;
    };
    const Case cases[] = {
        {"air temperature", "TEMPERATURA ARIA",
         [] { (void)orvo::askText(nullptr, QStringLiteral("Temperatura"), QStringLiteral("TEMPERATURA ARIA"), "10"); }},
        {"air pressure", "PRESSIONE ATMOSFERICA",
         [] { (void)orvo::askText(nullptr, QStringLiteral("Pressione"), QStringLiteral("PRESSIONE ATMOSFERICA"), "1010"); }},
        {"new instant", "NUOVO ISTANTE",
         [] { (void)orvo::askText(nullptr, QStringLiteral("Ora"), QStringLiteral("NUOVO ISTANTE"), "12"); }},
        {"a date refused", "Errore", [&] { messages.error(nullptr, QStringLiteral("Controlla la data")); }},
        {"local circumstances", "CIRCOSTANZE LOCALI",
         [&] { messages.titled(nullptr, QStringLiteral("CIRCOSTANZE LOCALI"), QStringLiteral("Invisibile")); }},
        {"limits", "LIMITI", [&] { messages.titled(nullptr, QStringLiteral("LIMITI"), QStringLiteral("No")); }},
        {"too many instants", "Orvo", [&] { messages.exclaim(nullptr, QStringLiteral("a 1500.")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        int width = 0;
        int needed = 0;
        QString title;
        // The box exists only while c.open runs, so its title and widths are copied out here and
        // compared afterwards. The reject() ends the modal loop; without it the call would not
        // return.
        const bool seen = orvo::test::withModal<QDialog>(c.open, [&](QDialog& box) {
            title = box.windowTitle();
            width = box.width();
            needed = orvo::wholeTitleWidth(&box, title);
            box.reject();
        });
        // Must come before the width check: if no box appeared, both widths would still be 0 and
        // the comparison would pass.
        ASSERT_TRUE(seen);
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_GE(width, needed);
    }

    // The information box of the map and its wait box.
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait ? "wait box" : "information box");
        orvo::EclipseState state;
        // Set before the box is built, as its width is read straight after construction without
        // showing it.
        state.InfoWaitMode = wait;
        orvo::Info box(state, nullptr, 15.0);
        EXPECT_GE(box.width(), orvo::wholeTitleWidth(&box, box.windowTitle()));
    }
}

TEST(WindowRegistry, VisibleControlsDoNotOverlap)
{
    for (const Screen& s : kScreens) {
        for (const orvo::WindowEntry& e : orvo::windowFactories()) {
            SCOPED_TRACE(e.name.toStdString() + ", " + s.name);
            // Both scales are tried because twips round to pixels differently: 1500 twips are 100
            // pixels at 15 and 125 at 12, so edges that just miss each other on one screen may
            // meet on the other.
            DeliveredFixture f(s.twipsPerPixel);
            orvo::ChildWindow* window = f.open(e.name);
            ASSERT_NE(window, nullptr);
            orvo::test::expectNoOverlap(window);
        }
    }
}

TEST(FrameLook, ToolbarButtonsShowOneIconEachWithTheirTooltip)
{
    DeliveredFixture f;
    auto& frame = f.frame();
    const QList<QAction*> buttons = frame.Toolbar1->actions();
    std::vector<std::pair<QString, QImage>> seen;
    for (QAction* a : buttons) {
        if (a->isSeparator()) continue;
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_EQ("Toolbar1_" + a->toolTip(), a->objectName());
        ASSERT_FALSE(a->icon().isNull());
        // QIcon::pixmap may give a smaller picture than asked for but does not enlarge one, so a
        // width of 64 shows that the icon really has that size.
        for (int size : {32, 64}) {
            const QImage image = a->icon().pixmap(size, size).toImage();
            EXPECT_EQ(image.width(), size);  // drawn at the size shown, never blown up
        }
        const QImage image = a->icon().pixmap(32, 32).toImage();
        // Compares pixel content with every button before it, which covers each pair once.
        for (const auto& [name, other] : seen) EXPECT_NE(image, other) << "same icon as " << name.toStdString();
        seen.emplace_back(a->objectName(), image);
    }
    // Separators are not counted.
    EXPECT_EQ(seen.size(), 13u);
}

TEST(FrameLook, TheFrameAndEveryWindowHaveTheProgramsIcons)
{
    DeliveredFixture f;
    auto& frame = f.frame();
    EXPECT_FALSE(frame.windowIcon().isNull());
    for (const orvo::WindowEntry& e : orvo::windowFactories()) {
        SCOPED_TRACE(e.name.toStdString());
        orvo::ChildWindow* window = f.open(e.name);
        ASSERT_NE(window, nullptr);
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        ASSERT_NE(sub, nullptr);
        // Needed beside the comparison below, since two missing icons would give equal empty
        // images.
        EXPECT_FALSE(sub->windowIcon().isNull());
        EXPECT_EQ(sub->windowIcon().pixmap(16, 16).toImage(),
                  orvo::programIcon(f.program.path(), e.icon).pixmap(16, 16).toImage());
    }
}

TEST(FrameLook, TheMoonIsCentredOnBlackBehindTheWindows)
{
    DeliveredFixture f;
    auto& frame = f.frame();
    QApplication::processEvents();
    orvo::FrameArea* area = frame.area();
    ASSERT_TRUE(area->hasPicture());
    const QRect view = area->viewport()->rect();
    const QRect moon = area->pictureRect();
    EXPECT_TRUE(view.contains(moon));
    // The picture is scaled until its shorter side equals the shorter side of the view: a square
    // one in a view of 1000 x 700 becomes 700 x 700.
    EXPECT_EQ(std::min(moon.width(), moon.height()), std::min(view.width(), view.height()));
    // One pixel of tolerance, because QRect::center() rounds to whole pixels when a side is even.
    EXPECT_LE(std::abs(moon.center().x() - view.center().x()), 1);
    EXPECT_LE(std::abs(moon.center().y() - view.center().y()), 1);
    const QImage shot = area->viewport()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(1, 1)), QColor(Qt::black));
    EXPECT_GT(qGray(shot.pixel(view.center())), 40);  // the lit disc
}

TEST(FrameLook, WithoutItsPictureTheAreaStaysBlack)
{
    // The plain fixture, without the delivered data, so the frame finds no picture to load.
    FrameFixture f;
    auto& frame = f.frame();
    EXPECT_FALSE(frame.area()->hasPicture());
    EXPECT_TRUE(frame.area()->pictureRect().isEmpty());
    const QImage shot = frame.area()->viewport()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.rect().center())), QColor(Qt::black));
}

// A backdrop picture of 30000 x 30000 pixels in place of the delivered one is
// left out from its header, never decoded: the frame stays black and the
// calculators open on their plain background.
TEST(FrameLook, AnOverLargeBackdropPictureIsLeftOut)
{
    DeliveredFixture f;
    // Replaces the copy made by the fixture's constructor, and has to happen before frame() is
    // called. The picture claims 900 million pixels.
    f.program.write(orvo::kMoonPictureFile, orvo::test::greyJpeg(30000, 30000));
    auto& frame = f.frame();
    QApplication::processEvents();
    EXPECT_FALSE(frame.area()->hasPicture());
    const QImage shot = frame.area()->viewport()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.rect().center())), QColor(Qt::black));
    for (const char* name : {"F_Fasi", "F_Librazion"}) {
        SCOPED_TRACE(name);
        orvo::ChildWindow* window = f.open(name);
        ASSERT_NE(window, nullptr);
        const QImage look = window->grab().toImage();
        EXPECT_FALSE(look.isNull());
    }
    // Leaving the picture out must also be silent: no message to the user.
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(FrameLook, TheCalculatorsBackdropStaysLightAndShowsOnlyTheDisc)
{
    const QImage moon(QString::fromStdString((std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / orvo::kMoonPictureFile).string()));
    ASSERT_FALSE(moon.isNull());
    const QColor base(239, 239, 239);
    // The same size and base colour with no picture gives the reference: where the two images
    // agree, the moon has left no trace.
    const QImage plain = orvo::quietBackdrop(QSize(600, 400), base, QImage());
    const QImage backdrop = orvo::quietBackdrop(QSize(600, 400), base, moon);
    int darkest = 255;
    for (int y = 0; y < backdrop.height(); ++y)
        for (int x = 0; x < backdrop.width(); ++x) darkest = std::min(darkest, qGray(backdrop.pixel(x, y)));
    EXPECT_GE(darkest, orvo::kBackdropMinimumGray);
    EXPECT_EQ(backdrop.pixel(5, 5), plain.pixel(5, 5));  // the sky around the disc is left out
    // The largest disc that fits has radius 200 around (300, 200). This point lies about 272 from
    // the centre, inside the square around the disc but outside the disc itself.
    EXPECT_EQ(backdrop.pixel(110, 395), plain.pixel(110, 395));
    EXPECT_NE(backdrop.pixel(300, 200), plain.pixel(300, 200));
}

TEST(FrameLook, CalculatorsShowTheBackdropBehindTheirControls)
{
    DeliveredFixture f;
    for (const char* name : {"F_position", "F_Fasi", "F_Maxdecl", "F_Nodi", "F_Deltadat", "F_Conver"}) {
        SCOPED_TRACE(name);
        orvo::ChildWindow* window = f.open(name);
        ASSERT_NE(window, nullptr);
        // grab() draws the window itself, so it does not matter that the windows opened earlier in
        // the loop share the frame with it.
        const QImage shot = window->grab().toImage();
        const QRgb plain = window->palette().color(QPalette::Window).rgb();
        int differing = 0;
        // Samples every seventh pixel both ways, and each comparison adds 0 or 1.
        for (int y = 0; y < shot.height(); y += 7)
            for (int x = 0; x < shot.width(); x += 7) differing += shot.pixel(x, y) != plain;
        // More than about half the samples must differ from the plain window colour: for 350 x 210
        // pixels that is over 750 of 1500. What the controls draw themselves counts as differing
        // too.
        EXPECT_GT(differing, (shot.width() / 7) * (shot.height() / 7) / 2);
    }
}
