/*
 * Shows the search report held in the session in an editable text box, prints it whole or in part,
 * and clears it from the session when the window is unloaded. The constructor copies
 * SearchReportText into the box, so the report must be in the session before the window is made;
 * from then on printing reads the box, with the user's edits. The toolbar reuses the menu's
 * printing slot, and both printing slots hand their text to printText. A resize runs layOut, which
 * places the menu bar, the toolbar and the box by hand.
 */
#include "eclipse/windows/EspRic.hpp"

#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolBar>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/visible_search.hpp"
#include "platform/text_pages.hpp"

namespace orvo {

namespace {

constexpr int kHelpContext = 218;
// In twips: layOut divides it by the twips per pixel, so at 15 the box is 100 / 15 = 6.67, cut to
// 6 pixels, narrower than the window.
constexpr double kTextLessWideTwips = 100;

// The first string of an entry is the key that Toolbar1_ButtonClick compares, so the two must
// change together.
constexpr ToolbarButton kButtons[] = {
    {"Stampa", "Stampa tutto l'elenco", "stampa"},
    {"Esci", "Chiude l'elenco delle eclissi", "orvo"},
};

}  // namespace

EspRic::EspRic(WindowHost& host) : ChildWindow(host, QStringLiteral("EspRic"), kHelpContext)
{
    setWindowTitle(QString::fromLatin1(kSearchReportCaption));
    const double tpp = host.screenTwipsPerPixel();

    m_menus = new QMenuBar(this);
    m_menus->setObjectName(QStringLiteral("menus"));
    QMenu* file = m_menus->addMenu(QStringLiteral("&File"));
    QAction* tutto = file->addAction(QStringLiteral("Stampa &tutto"));
    tutto->setObjectName(QStringLiteral("mnuElencostpTutto"));
    QAction* sel = file->addAction(QStringLiteral("Stampa testo &selezionato"));
    sel->setObjectName(QStringLiteral("mnuElencostpSel"));
    QAction* fine = file->addAction(QStringLiteral("&Chiudi elenco"));
    fine->setObjectName(QStringLiteral("mnuElencoFine"));
    QAction* help = m_menus->addAction(QStringLiteral("&?"));
    help->setObjectName(QStringLiteral("mnuhelp"));
    connect(tutto, &QAction::triggered, this, &EspRic::mnuElencostpTutto_Click);
    connect(sel, &QAction::triggered, this, &EspRic::mnuElencostpSel_Click);
    connect(fine, &QAction::triggered, this, [this] { unload(); });
    // Inside the constructor the plain name host is the parameter, which the lambda does not
    // capture; this-> reaches the accessor instead.
    connect(help, &QAction::triggered, this, [this] { this->host().services().help->showTopic(kHelpContext); });

    Toolbar1 = makeKeyedToolbar(this, host, kButtons, [this](const QString& key) { Toolbar1_ButtonClick(key); });

    txtexporic = new QPlainTextEdit(this);
    txtexporic->setObjectName(QStringLiteral("txtexporic"));
    QFont courier = courierBold(8.25);
    // If the font family is missing, the hint asks Qt for a typewriter-like substitute.
    courier.setStyleHint(QFont::TypeWriter);
    txtexporic->setFont(courier);
    txtexporic->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtexporic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtexporic->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QString report = QString::fromStdString(host.eclipse().SearchReportText);
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtexporic->setPlainText(report);

    auto* popup = new WindowListPopup(this, QStringLiteral("F&inestre"));
    popup->watch(Toolbar1);

    // Opened maximised (see showEvent); this is its size when restored.
    QSize inner(1024, 700);
    // Without an MDI area in the frame the default stays and gives 1024 by 670 pixels; an area of
    // 400 by 300 gives the minimum, 480 by 360.
    if (auto* area = host.frameWidget()->findChild<QMdiArea*>()) inner = area->viewport()->size();
    const int w = std::max(480, inner.width());
    const int h = std::max(360, inner.height() - 30);
    // Follows the making of the controls, because a resize runs layOut, which needs the menu bar,
    // the toolbar and the box. The pixels are multiplied back into twips here.
    setDesign(w * tpp, h * tpp, 0, 0, false, Scaling::None);
    layOut();
}

void EspRic::showEvent(QShowEvent* event)
{
    ChildWindow::showEvent(event);
    // Only the first show maximises, so a later one does not undo a size the user has restored.
    if (m_shown) return;
    m_shown = true;
    showMaximisedInArea(this);
}

void EspRic::layOut()
{
    const double tpp = host().screenTwipsPerPixel();
    const int menuHeight = m_menus->sizeHint().height();
    m_menus->setGeometry(0, 0, width(), menuHeight);
    const QSize bar = Toolbar1->sizeHint();
    // A toolbar of 200 pixels in a window of 800 starts at 300; one wider than the window starts
    // at 0 and is cut to the window's width.
    Toolbar1->setGeometry(std::max(0, (width() - bar.width()) / 2), menuHeight, std::min(bar.width(), width()),
                          bar.height());
    const int top = menuHeight + bar.height();
    // A minimised window keeps its text box as it was.
    const QWidget* frame = parentWidget() ? parentWidget() : this;
    // In an MDI area the subwindow around this widget is what gets minimised, so the parent is
    // asked first.
    if (frame->isMinimized()) return;
    txtexporic->setGeometry(0, top, std::max(0, width() - static_cast<int>(kTextLessWideTwips / tpp)),
                            std::max(0, height() - top));
}

void EspRic::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    layOut();
}

void EspRic::mnuElencostpTutto_Click()
{
    printText(txtexporic->toPlainText(), PrintRange::All);
}

void EspRic::mnuElencostpSel_Click()
{
    QString selected = txtexporic->textCursor().selectedText();
    if (selected.isEmpty()) {
        host().services().messages->beep();
        return;
    }
    // QTextCursor marks the line ends of a selection with U+2029; turned into '\n', they match
    // what toPlainText gives for the whole text.
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    printText(selected, PrintRange::Selection);
}

void EspRic::printText(const QString& text, PrintRange range)
{
    PrinterService* printer = host().services().printer;
    if (!printer) return;
    // With a count of zero the loop below does not run and nothing is printed.
    const int copies = printer->choosePrint(this, range);
    // The text is printed from memory, a line end after it, one job a copy;
    // a job that fails ends the printing silently.
    const std::string lines = text.toStdString() + "\r\n";
    for (int copy = 0; copy < copies; ++copy) {
        std::unique_ptr<PrintJob> job = printer->startJob();
        if (!job) return;
        PrintTextLines(lines, *job);
        if (!job->finish()) return;
    }
}

void EspRic::Toolbar1_ButtonClick(const QString& key)
{
    yieldToEvents();
    if (key == QLatin1String("Stampa")) mnuElencostpTutto_Click();
    if (key == QLatin1String("Esci")) unload();
}

void EspRic::unloaded()
{
    host().eclipse().SearchReportText.clear();
}

}  // namespace orvo
