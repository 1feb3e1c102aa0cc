/*
 * Builds the modal place chooser in code, from positions in twips, and runs its lists. Turning a
 * radio button on calls ChooseRegion, which fills List1 from the archive and List2 from the
 * selection file. Copying and removing change List2 in memory, and SaveSelectedPlaces writes it
 * out. m_listChanged ties these together: offerSave asks about it before a region is left or the
 * window closes, and a save or a reload clears it. The two menu selections set flags in the shared
 * PlaceCriteria, open Selezion on them and read them back once it has closed.
 */
#include "eclipse/map/SelectCitta.hpp"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/Selezion.hpp"
#include "frame/twips_layout.hpp"
#include "eclipse/map/place_selection.hpp"
#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/code_page.hpp"
#include "platform/twips.hpp"

namespace orvo {

namespace {

// The measures are in twips, 1/1440 inch, and are divided by the host's twips per pixel. At 15
// twips per pixel kWidth gives 633 pixels. It is a minimum, since sizeLists widens the window when
// the two lists need more. kHeight covers the body without the menu bar.
constexpr double kWidth = 9495;
constexpr double kHeight = 4620;
constexpr double kMargin = 120;
constexpr double kListGap = 240;
constexpr double kLabelHeight = 255;
constexpr double kBoxHeight = 315;
constexpr double kButtonHeight = 420;
constexpr double kTitleTop = 720;
constexpr double kSearchTop = 1020;
constexpr double kListTop = 1440;
constexpr double kListHeight = 2040;
constexpr double kCountTop = 3570;
constexpr double kButtonTop = 3960;
constexpr double kCercaWidth = 780;
constexpr int kListColumns = 43;
const char* const kSaveQuestion = "Salvare l'elenco delle localita` scelte";
const char* const kSaveTitle = "SALVA LISTA";

QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

// Name becomes the radio button's object name, and ChooseRegion looks the button up by it again,
// so the two uses must stay the same text. A new entry also needs a case in the constructor's
// switch to set its member.
struct RegionOption {
    PlaceArchive Region;
    const char* Name;
    const char* Caption;
};
const RegionOption kRegions[] = {{PlaceArchive::Italia, "OptItalia", "&ITALIA"},
                                 {PlaceArchive::Europa, "OptEuropa", "&EUROPA"},
                                 {PlaceArchive::Usa, "OptUsa", "&U.S.A."},
                                 {PlaceArchive::Altre, "OptAltre", "&ALTRE"}};

}  // namespace

template <class W>
W* SelectCitta::place(W* control, double left, double top, double width, double height)
{
    return placeInTwips(control, m_twipsPerPixel, left, top, width, height);
}

SelectCitta::SelectCitta(WindowHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_host(host), m_state(host.eclipse()), m_twipsPerPixel(host.screenTwipsPerPixel())
{
    setObjectName(QStringLiteral("SelectCitta"));
    setWindowTitle(QStringLiteral("LOCALITA` "));
    setModal(true);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    setFont(courier);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    selectnaz = mnuFile->addAction(QStringLiteral("Seleziona per &Nazione"));
    selectnaz->setObjectName(QStringLiteral("selectnaz"));
    selectcoord = mnuFile->addAction(QStringLiteral("Seleziona per &Coordinate"));
    selectcoord->setObjectName(QStringLiteral("selectcoord"));
    mnuFile->addSeparator();
    salvaloc = mnuFile->addAction(QStringLiteral("Sal&va localita` scelte"));
    salvaloc->setObjectName(QStringLiteral("salvaloc"));
    mnuFile->addSeparator();
    exitAction = mnuFile->addAction(QStringLiteral("&Chiudi"));
    exitAction->setObjectName(QStringLiteral("exit"));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    addAction(exitAction);
    infoloca = menuBar->addAction(QStringLiteral("&?"));
    infoloca->setObjectName(QStringLiteral("infoloca"));
    // The flags are set before the dialog opens because Selezion decides in its constructor, from
    // ByText, which of its two pages to show. Exactly one flag is on at that point.
    connect(selectnaz, &QAction::triggered, this, [this] {
        m_state.PlaceCriteria.ByText = true;
        m_state.PlaceCriteria.ByCoordinates = false;
        ApreSelezione();
    });
    connect(selectcoord, &QAction::triggered, this, [this] {
        m_state.PlaceCriteria.ByText = false;
        m_state.PlaceCriteria.ByCoordinates = true;
        ApreSelezione();
    });
    connect(salvaloc, &QAction::triggered, this, [this] { SaveSelectedPlaces(); });
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    connect(infoloca, &QAction::triggered, this, [this] { m_host.services().help->showTopic(kHelpContext); });
    infoloca->setShortcut(QKeySequence(Qt::Key_F1));

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    body->setFont(courier);
    auto label = [this, body](const char* name, const QString& caption, double left, double top, double width) {
        auto* l = place(new QLabel(caption, body), left, top, width, kLabelHeight);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    auto button = [this, body](const char* name, const QString& caption, double left, double width) {
        auto* b = place(new QPushButton(caption, body), left, kButtonTop, width, kButtonHeight);
        b->setObjectName(QString::fromLatin1(name));
        // A push button in a QDialog is auto-default unless told otherwise, and Enter in a search
        // box would then press one of them.
        b->setAutoDefault(false);
        return b;
    };
    auto list = [this, body](const char* name) {
        auto* l = new QListWidget(body);
        l->setObjectName(QString::fromLatin1(name));
        // With sorting on, an added item goes to its sorted place, so a row number says nothing
        // about the order of the archive or the selection file. Searches and selections therefore
        // work on entries(), which follows the rows as shown.
        l->setSortingEnabled(true);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // With neither a horizontal bar nor an ellipsis, the end of a long entry is just cut at
        // the list's edge. The item's text stays whole, and entries() hands it on in full when the
        // list is saved.
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setTextElideMode(Qt::ElideNone);
        l->installEventFilter(this);
        return l;
    };
    auto count = [this, body](const char* name) {
        auto* l = new QLabel(QStringLiteral("0"), body);
        l->setObjectName(QString::fromLatin1(name));
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        l->setAlignment(Qt::AlignCenter);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        return l;
    };
    QFont bold = courier;
    bold.setBold(true);

    Frame1 = new QGroupBox(QStringLiteral("Localita` in :"), body);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    double left = 240;
    for (const RegionOption& r : kRegions) {
        auto* o = place(new QRadioButton(QString::fromLatin1(r.Caption), Frame1), left, 240, 1320, 285);
        o->setObjectName(QString::fromLatin1(r.Name));
        left += 1440;
        // A change of region toggles two buttons, the one going off and the one coming on. Only
        // the latter may load a region, otherwise each click would call ChooseRegion twice.
        connect(o, &QRadioButton::toggled, this, [this, region = r.Region](bool on) {
            if (on) ChooseRegion(region);
        });
        switch (r.Region) {
        case PlaceArchive::Italia: OptItalia = o; break;
        case PlaceArchive::Europa: OptEuropa = o; break;
        case PlaceArchive::Usa: OptUsa = o; break;
        case PlaceArchive::Altre: OptAltre = o; break;
        }
    }
    // The controls of the right half start at the left margin too. Their real left edge depends on
    // the list width, which is measured from the font, so sizeLists moves them afterwards.
    Label1 = label("Label1", QStringLiteral("Elenco localita` in archivio"), kMargin, kTitleTop, 3000);
    Label2 = label("Label2", QStringLiteral("Elenco localita` scelte  "), kMargin, kTitleTop, 2820);
    lblCerca1 = label("lblCerca1", QStringLiteral("Cerca:"), kMargin, kSearchTop + 30, kCercaWidth);
    lblCerca2 = label("lblCerca2", QStringLiteral("Cerca:"), kMargin, kSearchTop + 30, kCercaWidth);
    for (QLabel* l : {lblCerca1, lblCerca2}) l->setFont(bold);
    Text1 = new QLineEdit(body);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(body);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* t : {Text1, Text2}) applyFieldConventions(t, FieldKind::Text);
    List1 = list("List1");
    List2 = list("List2");
    lblItem1 = label("lblItem1", QStringLiteral("Item selezionati n."), kMargin, kCountTop, 2160);
    lblItem2 = label("lblItem2", QStringLiteral("Item selezionati n."), kMargin, kCountTop, 2160);
    lblNlist1 = count("lblNlist1");
    lblNlist2 = count("lblNlist2");
    AnnullaSel = button("AnnullaSel", QStringLiteral("Annulla Selezione"), kMargin, 2040);
    Copia = button("Copia", QStringLiteral("COPIA =>>"), kMargin + 2160, 1440);
    SelList2 = button("SelList2", QStringLiteral("Seleziona Tutto"), kMargin, 1740);
    Cancella = button("Cancella", QStringLiteral("Cancella item selezionato"), kMargin, 2700);

    connect(AnnullaSel, &QPushButton::clicked, this, &SelectCitta::AnnullaSel_Click);
    connect(Copia, &QPushButton::clicked, this, &SelectCitta::Copia_Click);
    connect(SelList2, &QPushButton::clicked, this, &SelectCitta::SelList2_Click);
    connect(Cancella, &QPushButton::clicked, this, &SelectCitta::Cancella_Click);
    connect(Text1, &QLineEdit::textChanged, this, &SelectCitta::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &SelectCitta::Text2_Change);
    connect(List1, &QListWidget::itemSelectionChanged, this, &SelectCitta::showCounts);
    connect(List2, &QListWidget::itemSelectionChanged, this, &SelectCitta::showCounts);
    // A press while List2 already has the focus brings no FocusIn event, so the buttons are
    // brought up to date here as well as in eventFilter.
    connect(List2, &QListWidget::itemPressed, this, [this] {
        const bool any = List2->count() > 0;
        Cancella->setEnabled(any);
        SelList2->setEnabled(any);
    });

    // sizeLists comes first because it fixes the window's width, which the menu bar, the body and
    // the resize below all read through width().
    sizeLists();
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    body->setGeometry(0, menuHeight, width(), static_cast<int>(kHeight / m_twipsPerPixel));
    resize(width(), menuHeight + body->height());
    setMinimumSize(size());

    // Centred on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }

    SelList2->setEnabled(false);
    Cancella->setEnabled(false);
    selectnaz->setText(QStringLiteral("Seleziona per Regione"));
    // This must stay behind the creation of all controls: the toggled signal runs ChooseRegion at
    // once, and that fills both lists, clears both search boxes and writes the counts. As m_loaded
    // is still false, nothing is offered for saving.
    OptItalia->setChecked(true);  // loads Italy, the focus stays where it is
    m_listChanged = false;
    showCounts();
}

SelectCitta::~SelectCitta() = default;

// Lays out everything that depends on the list width. Example at 96 dpi and 15 twips per pixel
// with an M of 7 pixels: 105 twips a character, so 43 characters take 301 pixels. With 2 pixels of
// frame and a bar of 17, a list is 320 wide. The second list starts at 8 + 320 + 16 = 344, and the
// window needs 344 + 320 + 8 = 672 pixels, more than the 633 of kWidth.
void SelectCitta::sizeLists()
{
    // A list shows 43 characters of an entry; the record number beyond them
    // stays out of sight.
    const QFontMetricsF fm(List1->font());
    const double charTwips = fm.horizontalAdvance(QLatin1Char('M')) * kTwipsPerInch / logicalDpiX();
    const int frame = 2 * List1->frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, List1);
    const int listWidth = static_cast<int>(charTwips * kListColumns / m_twipsPerPixel) + frame + bar;
    const auto px = [this](double twips) { return static_cast<int>(twips / m_twipsPerPixel); };
    const int margin = px(kMargin);
    const int list2Left = margin + listWidth + px(kListGap);
    const int windowWidth = std::max(px(kWidth), list2Left + listWidth + margin);
    setFixedWidth(windowWidth);
    Frame1->setGeometry(margin, px(60), windowWidth - 2 * margin, px(555));
    List1->setGeometry(margin, px(kListTop), listWidth, px(kListHeight));
    List2->setGeometry(list2Left, px(kListTop), listWidth, px(kListHeight));
    // Search box 1 from its label to the list's right edge; box 2 as wide
    // as its list less its label; the right title ends where box 2 ends.
    const int cerca = px(kCercaWidth);
    lblCerca1->move(margin, lblCerca1->y());
    Text1->setGeometry(margin + cerca, px(kSearchTop), listWidth - cerca, px(kBoxHeight));
    lblCerca2->move(list2Left, lblCerca2->y());
    Text2->setGeometry(list2Left + cerca, px(kSearchTop), listWidth - cerca, px(kBoxHeight));
    // QRect::right() is the last pixel inside the rectangle, x + width - 1, hence the 1 added to
    // reach the true edge.
    Label2->move(Text2->geometry().right() + 1 - Label2->width(), Label2->y());
    lblNlist1->setGeometry(margin + lblItem1->width() + px(60), px(kCountTop - 30), px(720), px(300));
    lblItem2->move(list2Left, lblItem2->y());
    lblNlist2->setGeometry(list2Left + lblItem2->width() + px(60), px(kCountTop - 30), px(720), px(300));
    SelList2->move(list2Left, SelList2->y());
    Cancella->move(list2Left + SelList2->width() + px(120), Cancella->y());
}

// Position i of the result is row i of the list. Callers rely on this when they turn a found index
// back into a row, so the list must not change between the two steps.
std::vector<std::string> SelectCitta::entries(const QListWidget* list) const
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}

// Reads the archive of m_region afresh at each call, so m_region must be set beforehand. An empty
// result can mean an empty archive or a failed read; a caller that has to tell them apart passes
// read.
std::vector<PlaceRecord> SelectCitta::readArchive(bool* read)
{
    auto records = ReadPlaceArchive(m_host.services().files.readPath(PlaceArchiveFile(m_region)));
    if (read) *read = records.ok();
    if (!records) {
        m_host.services().messages->error(this, qs(records.error().message()));
        return {};
    }
    return std::move(records).value();
}

void SelectCitta::loadArchiveList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    List1->clear();
    for (const std::string& e : ArchiveListEntries(readArchive())) List1->addItem(qs(e));
    // NoUpdate makes the first row current without selecting it, so the count of selected items
    // stays at 0 after loading.
    if (List1->count() > 0) List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QApplication::restoreOverrideCursor();
}

void SelectCitta::loadChosenList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    List2->clear();
    // A missing file is created empty.
    auto records = ReadSelectionFile(m_host.services().files, RegionOfArchive(m_region));
    if (!records) m_host.services().messages->error(this, qs(records.error().message()));
    const bool any = records && !records->empty();
    if (any)
        for (const SelectedPlaceRecord& r : *records) List2->addItem(qs(fromWindows1252(r.ListEntry)));
    // A file that could not be read counts as empty here as well, after its message.
    m_selectionFileEmpty = !any;
    QApplication::restoreOverrideCursor();
}

// Runs on each change of selection, and is also called directly after steps such as a reload,
// where clearing a list resets its selection without that signal.
void SelectCitta::showCounts()
{
    lblNlist1->setText(QString::number(List1->selectedItems().size()));
    lblNlist2->setText(QString::number(List2->selectedItems().size()));
}

// True means the caller may go on: nothing was changed, the user declined, or the save succeeded.
// Declining leaves m_listChanged set; ChooseRegion clears it when it reloads.
bool SelectCitta::offerSave()
{
    if (!m_listChanged) return true;
    if (!m_host.services().messages->question(this, QString::fromLatin1(kSaveTitle), QString::fromLatin1(kSaveQuestion)))
        return true;
    return SaveSelectedPlaces();
}

void SelectCitta::ChooseRegion(PlaceArchive region)
{
    if (m_loaded && region == m_region) return;
    // A changed list of the region left is offered for saving first; a
    // failed save keeps that region on show.
    if (m_loaded && !offerSave()) {
        for (const RegionOption& r : kRegions) {
            if (r.Region != m_region) continue;
            auto* o = Frame1->findChild<QRadioButton*>(QString::fromLatin1(r.Name));
            // The radio button of the new region is already on when the save fails, so the old one
            // is switched back. Its signal is blocked because the region on show has not changed
            // and needs no loading.
            const QSignalBlocker block(o);
            o->setChecked(true);
        }
        return;
    }
    const bool first = !m_loaded;
    // m_region has to change before the two loads, since both take their file from it, but after
    // offerSave, which still saves under the region being left.
    m_region = region;
    m_loaded = true;
    selectnaz->setText(region == PlaceArchive::Italia ? QStringLiteral("Seleziona per Regione")
                                                      : QStringLiteral("Seleziona per Nazione"));
    loadArchiveList();
    loadChosenList();
    m_listChanged = false;
    Text1->clear();
    Text2->clear();
    showCounts();
    if (!first && region != PlaceArchive::Italia) Text1->setFocus();
}

// Copies the whole text of each selected entry and leaves List1 as it is. No comparison with List2
// is made, so an entry copied twice stands there twice. The focus returns to List1, whose FocusIn
// disables Cancella.
void SelectCitta::Copia_Click()
{
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    for (QListWidgetItem* item : chosen) List2->addItem(item->text());
    m_listChanged = true;
    showCounts();
    List1->setFocus();
}

void SelectCitta::Cancella_Click()
{
    // selectedItems() returns a list of its own, so removing items does not disturb the loop. The
    // row is looked up for each item because earlier removals shift the later ones, and takeItem
    // hands over ownership, hence the delete.
    for (QListWidgetItem* item : List2->selectedItems()) delete List2->takeItem(List2->row(item));
    if (List2->count() > 0) {
        List2->setFocus();
    } else {
        Cancella->setEnabled(false);
        SelList2->setEnabled(false);
    }
    m_listChanged = true;
    showCounts();
}

void SelectCitta::SelList2_Click()
{
    List2->selectAll();
    // Cancella may be off here, since it is disabled whenever List1 gets the focus while SelList2
    // stays available.
    Cancella->setEnabled(List2->count() > 0);
    showCounts();
}

void SelectCitta::AnnullaSel_Click()
{
    List1->clearSelection();
    showCounts();
}

namespace {

// Moves the current row to the match, which scrolls it into view, and leaves the user's selection
// alone. Without a match the current row stays where it was.
void makeFoundCurrent(QListWidget* list, const std::vector<std::string>& entries, const QString& text)
{
    if (const auto found = FindLocality(entries, text.toStdString()))
        list->setCurrentRow(static_cast<int>(*found), QItemSelectionModel::NoUpdate);
}

}  // namespace

void SelectCitta::Text1_Change() { makeFoundCurrent(List1, entries(List1), Text1->text()); }

void SelectCitta::Text2_Change() { makeFoundCurrent(List2, entries(List2), Text2->text()); }

bool SelectCitta::SaveSelectedPlaces()
{
    // The records are written from the archive: without it the file on disk
    // is kept as it is rather than emptied.
    bool archiveRead = false;
    const std::vector<PlaceRecord> archive = readArchive(&archiveRead);
    if (!archiveRead) return false;
    const PlaceRegion region = RegionOfArchive(m_region);
    // A reference into the shared map state, not a copy: the flag handed to the writing function
    // below is the map's own flag for this region.
    bool& mapFlag = SelectionEmptyFlag(m_state.MapView, region);
    // The region's numeric value is the index into the table, so the table's order must follow the
    // enumeration.
    const char* file = kPlaceRegionTable[static_cast<std::size_t>(region)].File;
    const Status saved =
        orvo::SaveSelectedPlaces(m_host.services().files.writePath(file), entries(List2), archive, mapFlag);
    // On failure m_listChanged keeps its value, so a changed list is offered again at the next
    // region change or close.
    if (!saved) {
        m_host.services().messages->error(this, qs(saved.error().message()));
        return false;
    }
    m_selectionFileEmpty = mapFlag;
    m_listChanged = false;
    emit placesSaved(region, mapFlag);
    return true;
}

// The result of exec() is not used; the flags carry the answer. Selezion clears both when it is
// cancelled, so neither branch runs and rows stays empty. Rows found are added to the selection
// already in List1, which is not cleared first.
void SelectCitta::ApreSelezione()
{
    PlaceSelectionCriteria& c = m_state.PlaceCriteria;
    {
        Selezion dialog(m_host, c, m_region == PlaceArchive::Italia, this);
        dialog.exec();
    }
    std::vector<std::size_t> rows;
    const std::vector<std::string> list = entries(List1);
    if (c.ByText) {
        rows = SelectByText(list, c.Text);
    } else if (c.ByCoordinates) {
        rows = SelectByCoordinates(list, readArchive(), c);
    }
    for (std::size_t r : rows) List1->item(static_cast<int>(r))->setSelected(true);
    showCounts();
}

// QDialog's close handling calls this virtual method and ignores the close event if the dialog is
// still visible afterwards. Returning early is therefore enough to keep the window open.
void SelectCitta::reject()
{
    // However the window closes (its menu, its close box, Escape), a
    // changed list is offered for saving; a failed save keeps it open.
    if (!offerSave()) return;
    QDialog::reject();
}

// Keeps the removal buttons in step with the list in use. The event is only observed and passed
// on, so the lists handle their focus as usual.
bool SelectCitta::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == List1) Cancella->setEnabled(false);
        if (watched == List2) {
            const bool any = List2->count() > 0;
            Cancella->setEnabled(any);
            SelList2->setEnabled(any);
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orvo
