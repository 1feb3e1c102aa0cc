/*
 * Runs the modal dialog that picks a site from one of four place archives and adds, changes or
 * deletes their records. LoadPlaceList reads the chosen archive into m_records and fills a sorted
 * list whose items carry their 1-based record number, since rows do not follow file order.
 * List_ct_Click turns the current row into m_shown, which editing, deleting and choosing all work
 * from. An edit runs between BeginEditMode and EndEditMode under m_mode, is written to the archive
 * file and then read back with the whole list. The session's SiteName serves as a working buffer
 * and changes before OK, while the coordinates change only in Va_bene_Click.
 */
#include "eclipse/windows/ElencoPostazioni.hpp"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/place_selection.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "frame/ChildWindow.hpp"
#include "frame/WindowHost.hpp"
#include "frame/site_settings.hpp"
#include "frame/twips_layout.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/Services.hpp"
#include "frame/AppServices.hpp"

namespace orvo {

namespace {

// The narrow width equals the left edge of Frame1, so the edit frame lies just outside the dialog
// until setDialogWidth widens it. At 15 twips per pixel the widths are 326 and 642 pixels.
constexpr double kNarrowWidth = 4900;
constexpr double kEditingWidth = 9630;
constexpr double kHeight = 6465;
constexpr double kBoxHeight = 315;
constexpr double kButtonHeight = 375;
// Holds the record's number in the archive, counted from 1, so 0 can mean no record.
constexpr int kRecordNumberRole = Qt::UserRole;
// The texts kept from the edit boxes, in characters.
constexpr int kRegionKept = 20;
constexpr int kLongitudeKept = 13;
constexpr int kLatitudeKept = 12;
// Characters of an entry's locality, before its region.
constexpr int kLocalityChars = static_cast<int>(kPlaceNameChars);

QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string us(const QString& text) { return text.toStdString(); }

// Cuts blanks at the end alone; blanks inside or in front stay, because the delegate splits the
// name by character position.
QString rightTrimmed(QString s)
{
    while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
    return s;
}

QString leftTrimmed(QString s)
{
    int i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
    return s.mid(i);
}

// An entry of the list, sorted with accented letters beside their base
// letters.
class PlaceItem final : public QListWidgetItem {
public:
    // The sort key is worked out once here, as sorting compares each item many times.
    PlaceItem(const QString& name, std::size_t number) : QListWidgetItem(name), m_key(PlaceSortKey(us(name)))
    {
        setData(kRecordNumberRole, static_cast<qulonglong>(number));
    }
    // QListWidget sorts through this operator. An item of another type has no key, so it falls
    // back to the plain comparison.
    bool operator<(const QListWidgetItem& other) const override
    {
        const auto* place = dynamic_cast<const PlaceItem*>(&other);
        return place ? m_key < place->m_key : QListWidgetItem::operator<(other);
    }

private:
    std::string m_key;
};

// Draws an entry as two columns: the locality, cut with an ellipsis a blank
// before the region's column, and the region from that column on.
class PlaceColumnsDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString name = opt.text;
        // The style draws the background, selection and focus with the text emptied; otherwise the
        // undivided name would show under the two columns.
        opt.text.clear();
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRectF text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        const QFontMetricsF metrics(opt.font);
        // The region column starts after kLocalityChars letters M; in the list's fixed-pitch font
        // that is the place where the region's first character would stand in the plain text.
        const qreal column = metrics.horizontalAdvance(QString(kLocalityChars, QLatin1Char('M')));
        // A text as wide as its room is not cut for the rounding of its advances.
        constexpr qreal kRoundingRoom = 0.5;
        const qreal localityWidth = column - metrics.horizontalAdvance(QLatin1Char(' ')) + kRoundingRoom;
        const qreal regionWidth = std::max<qreal>(0, text.width() - column) + kRoundingRoom;
        // Picks the same palette group the style uses, so the hand-drawn text matches a disabled
        // list or an inactive window.
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                                 : QPalette::Inactive;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter->drawText(QRectF(text.left(), text.top(), localityWidth, text.height()), flags,
                          metrics.elidedText(rightTrimmed(name.left(kLocalityChars)), Qt::ElideRight, localityWidth));
        painter->drawText(QRectF(text.left() + column, text.top(), regionWidth, text.height()), flags,
                          metrics.elidedText(name.mid(kLocalityChars), Qt::ElideRight, regionWidth));
        painter->restore();
    }
};

}  // namespace

template <class W>
W* ElencoPostazioni::place(W* control, double left, double top, double width, double height)
{
    // Needs m_twipsPerPixel, so that member has to be set before the first control is made; the
    // constructor does it in its initialiser list.
    return placeInTwips(control, m_twipsPerPixel, left, top, width, height);
}

ElencoPostazioni::ElencoPostazioni(WindowHost& host, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags),
      m_host(host), m_twipsPerPixel(host.screenTwipsPerPixel())
{
    setObjectName(QStringLiteral("ElencoPostazioni"));
    setModal(true);
    // Closing the dialog leaves the object alive, so the code that runs it can still use it
    // afterwards and has to destroy it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto label = [this](QWidget* owner, const char* name, const QString& caption, double left, double top,
                        double width) {
        auto* l = new QLabel(caption, owner);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        place(l, left, top, width, kBoxHeight);
        return l;
    };
    auto shown = [this, &label](const char* name, double left, double top, double width) {
        QLabel* l = label(this, name, QString(), left, top, width);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::red);
        p.setColor(QPalette::WindowText, Qt::yellow);
        l->setPalette(p);
        // A label does not paint its own background by default; without this the red would not
        // show.
        l->setAutoFillBackground(true);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    auto box = [this](QWidget* owner, const char* name, FieldKind kind, double left, double top, double width) {
        auto* b = new QLineEdit(owner);
        b->setObjectName(QString::fromLatin1(name));
        applyFieldConventions(b, kind);
        // The filter lets Enter move from box to box. The search box has it too but is not in the
        // chain, so its Enter takes the normal way.
        b->installEventFilter(this);
        place(b, left, top, width, kBoxHeight);
        return b;
    };
    auto button = [this](QWidget* owner, const char* name, const QString& caption, double left, double top,
                         double width) {
        auto* b = new QPushButton(caption, owner);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are otherwise auto-default, and Enter in an edit box could
        // press one of them instead of moving on.
        b->setAutoDefault(false);
        place(b, left, top, width, kButtonHeight);
        return b;
    };
    auto letters = [this](QWidget* owner, const char* name, const char* first, const char* second, double left,
                          double top) {
        auto* c = new QComboBox(owner);
        c->setObjectName(QString::fromLatin1(name));
        // The order counts: index 0 is E or N and index 1 is W or S, and the edit methods choose
        // the letter by index.
        c->addItems({QString::fromLatin1(first), QString::fromLatin1(second)});
        c->installEventFilter(this);
        place(c, left, top, 720, kBoxHeight);
        return c;
    };

    lblPostPrinc = label(this, "lblPostPrinc", QStringLiteral("Postazione: "), 120, 120, 4560);
    lblPostPrinc->setFrameShape(QFrame::Box);
    txtFind = box(this, "txtFind", FieldKind::Text, 120, 540, 4560);
    List_ct = new QListWidget(this);
    List_ct->setObjectName(QStringLiteral("List_ct"));
    List_ct->setSortingEnabled(true);
    List_ct->setFont(courierBold(8.25));
    // The list does not take ownership of its delegate; the parent given here deletes it.
    List_ct->setItemDelegate(new PlaceColumnsDelegate(List_ct));
    place(List_ct, 120, 960, 4560, 3240);
    Label1 = label(this, "Label1", QStringLiteral("Longitudine"), 120, 4290, 1440);
    Longi_espo = shown("Longi_espo", 120, 4590, 1440);
    Label2 = label(this, "Label2", QStringLiteral("Latitudine"), 1680, 4290, 1440);
    Lati_espo = shown("Lati_espo", 1680, 4590, 1440);
    Label4 = label(this, "Label4", QStringLiteral("Altezza slm"), 3240, 4290, 1440);
    Alt_espo = shown("Alt_espo", 3240, 4590, 1440);

    stato = new QGroupBox(this);
    stato->setObjectName(QStringLiteral("stato"));
    place(stato, 120, 4980, 4560, 555);
    auto option = [this](const char* name, const QString& caption, double left) {
        auto* o = new QRadioButton(caption, stato);
        // The four buttons share the parent stato, which makes them exclude one another without a
        // button group.
        o->setObjectName(QString::fromLatin1(name));
        place(o, left, 150, 1100, 315);
        return o;
    };
    OptionItalia = option("OptionItalia", QStringLiteral("&ITALIA"), 90);
    OptionEuropa = option("OptionEuropa", QStringLiteral("&Europa"), 1200);
    OptionUSA = option("OptionUSA", QStringLiteral("&U.S.A."), 2310);
    OptionAltr = option("OptionAltr", QStringLiteral("&Altre"), 3420);
    // Checked before the toggled signals are connected, so no archive is loaded here; the
    // LoadPlaceList call at the end of the constructor does the first load.
    OptionItalia->setChecked(true);

    Modi_record = button(this, "Modi_record", QStringLiteral("&Modifica"), 120, 5640, 1440);
    Mod_nuova = button(this, "Mod_nuova", QStringLiteral("&Nuova"), 1680, 5640, 1440);
    Canc = button(this, "Canc", QStringLiteral("Canc."), 3240, 5640, 1440);
    Esce = button(this, "Esce", QStringLiteral("E&sce"), 120, 6060, 1440);
    Va_bene = button(this, "Va_bene", QStringLiteral("&OK"), 3240, 6060, 1440);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 4900, 120, 4560, 3120);
    Loca_des = label(Frame1, "Loca_des", QStringLiteral("Località"), 120, 330, 1200);
    Loca_ins = box(Frame1, "Loca_ins", FieldKind::Text, 1440, 300, 3000);
    Label3 = label(Frame1, "Label3", QStringLiteral("Regione"), 120, 750, 1200);
    Naz_ins = box(Frame1, "Naz_ins", FieldKind::Text, 1440, 720, 2700);
    Longi_des = label(Frame1, "Longi_des", QStringLiteral("Longitudine"), 120, 1170, 1200);
    Longi_ins = box(Frame1, "Longi_ins", FieldKind::Decimal, 1440, 1140, 1200);
    cmbLongi = letters(Frame1, "cmbLongi", "E", "W", 2760, 1140);
    Lati_des = label(Frame1, "Lati_des", QStringLiteral("Latititudine"), 120, 1590, 1200);
    Lati_ins = box(Frame1, "Lati_ins", FieldKind::Decimal, 1440, 1560, 1200);
    cmbLati = letters(Frame1, "cmbLati", "N", "S", 2760, 1560);
    Alt_des = label(Frame1, "Alt_des", QStringLiteral("Altezza slm"), 120, 2010, 1200);
    Alt_ins = box(Frame1, "Alt_ins", FieldKind::Decimal, 1440, 1980, 1200);
    Da_conferma = button(Frame1, "Da_conferma", QStringLiteral("&Conferma"), 1440, 2550, 1320);
    Non_conferma = button(Frame1, "Non_conferma", QStringLiteral("A&nnulla"), 2880, 2550, 1320);
    // With auto-default off the button would ignore Enter; the filter makes Enter press it.
    Da_conferma->installEventFilter(this);

    connect(txtFind, &QLineEdit::textChanged, this, &ElencoPostazioni::txtFind_Change);
    connect(List_ct, &QListWidget::currentRowChanged, this, &ElencoPostazioni::List_ct_Click);
    const std::pair<QRadioButton*, PlaceArchive> archives[] = {{OptionItalia, PlaceArchive::Italia},
                                                               {OptionEuropa, PlaceArchive::Europa},
                                                               {OptionUSA, PlaceArchive::Usa},
                                                               {OptionAltr, PlaceArchive::Altre}};
    for (const auto& [o, a] : archives) {
        // A change of archive toggles two buttons, one off and one on; acting on the one turned on
        // loads the list once.
        connect(o, &QRadioButton::toggled, this, [this, a = a](bool on) {
            if (on) ChooseArchive(a);
        });
    }
    connect(Mod_nuova, &QPushButton::clicked, this, &ElencoPostazioni::Mod_nuova_Click);
    connect(Modi_record, &QPushButton::clicked, this, &ElencoPostazioni::Modi_record_Click);
    connect(Canc, &QPushButton::clicked, this, &ElencoPostazioni::Canc_Click);
    connect(Esce, &QPushButton::clicked, this, &QDialog::reject);
    connect(Va_bene, &QPushButton::clicked, this, &ElencoPostazioni::Va_bene_Click);
    connect(Da_conferma, &QPushButton::clicked, this, &ElencoPostazioni::Da_conferma_Click);
    connect(Non_conferma, &QPushButton::clicked, this, &ElencoPostazioni::Non_conferma_Click);
    // editingFinished also comes when the box loses the focus for any reason, even as the frame is
    // hidden; setWorkingName ignores it when no edit is open.
    connect(Loca_ins, &QLineEdit::editingFinished, this, &ElencoPostazioni::Loca_ins_LostFocus);
    connect(Naz_ins, &QLineEdit::editingFinished, this, &ElencoPostazioni::Naz_ins_LostFocus);

    // The place of the site settings file; without that file, none.
    const auto site = readSiteSettings(host.services().files.readPath(kSiteSettingsFile), SiteItems::All);
    const QString placeName = site ? qs(site->PlaceName) : QString();
    lblPostPrinc->setText(QStringLiteral("Postazione: ") + placeName);

    setWindowTitle(QStringLiteral("ELENCO LOCALITÀ - "));
    openHelpOnF1(this, host, [] { return kHelpContext; });
    // Gives the dialog its narrow size and hides the edit frame. No record is loaded yet, so Canc
    // stays disabled until LoadPlaceList.
    EndEditMode();
    const double height = kHeight / m_twipsPerPixel;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres a width of twice the narrow one, which leaves room on the right for the edit
        // frame. On an area 1920 pixels wide at 15 twips per pixel, left is (1920 - 2 * 326) / 2 =
        // 634. The lower limit of 0 keeps the top left corner on a small screen.
        const int left = std::max(0, (area.width() - 2 * static_cast<int>(kNarrowWidth / m_twipsPerPixel)) / 2);
        move(area.left() + left, area.top() + std::max(0, (area.height() - static_cast<int>(height)) / 2));
    }
    LoadPlaceList();
    // Set after the list is filled, as the change signal makes txtFind_Change search it. With no
    // saved place the text stays empty, no signal comes, and the row chosen by LoadPlaceList
    // remains.
    txtFind->setText(placeName);
}

ElencoPostazioni::~ElencoPostazioni()
{
    // The boxes lose the focus while the dialog goes: no edit is left to update.
    Loca_ins->disconnect(this);
    Naz_ins->disconnect(this);
}

void ElencoPostazioni::setDialogWidth(double twips)
{
    // A fixed size: the user cannot drag the dialog wider and uncover the edit frame.
    setFixedSize(static_cast<int>(twips / m_twipsPerPixel), static_cast<int>(kHeight / m_twipsPerPixel));
}

// Reads the current archive again and rebuilds the list, then selects the record written last, or
// the first row. A file that cannot be read gives a message and an empty list.
void ElencoPostazioni::LoadPlaceList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    List_ct->clear();
    const ProgramFiles& files = m_host.services().files;
    const std::string relative = PlaceArchiveFile(m_archive);
    auto records = ReadPlaceArchive(files.readPath(relative));
    if (records) {
        m_records = std::move(records).value();
    } else {
        m_records.clear();
        // Override cursors stack, so the wait cursor is taken off for the message and put back for
        // the restore at the end; each set needs its own restore.
        QApplication::restoreOverrideCursor();
        m_host.services().messages->error(this, qs(records.error().message()));
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    Mod_nuova->setEnabled(m_records.size() < kMaxPlaceRecords);
    m_empty = m_records.empty();
    // No record is shown until List_ct_Click finds one; 0 fails its range check and those of the
    // other methods.
    m_shown = 0;
    if (!m_empty) {
        {
            // Blocked while filling, so that row changes in a half-built list do not run
            // List_ct_Click.
            const QSignalBlocker block(List_ct);
            for (std::size_t n = 1; n <= m_records.size(); ++n) {
                List_ct->addItem(new PlaceItem(rightTrimmed(qs(PlaceName(m_records[n - 1]))), n));
            }
        }
        // Looks for the item by record number, not by row: a record just stored as number 57 may
        // sort into row 3. With m_lastWritten at 0 the loop ends at once and row 0 is taken.
        int row = 0;
        for (int i = 0; i < List_ct->count() && m_lastWritten; ++i)
            if (List_ct->item(i)->data(kRecordNumberRole).toULongLong() == m_lastWritten) row = i;
        {
            const QSignalBlocker block(List_ct);
            List_ct->setCurrentRow(row);
        }
        // Called directly with the signal blocked above, so it runs exactly once even when the row
        // was already current and no signal would come.
        List_ct_Click();
        Canc->setEnabled(true);
    } else {
        Longi_espo->clear();
        Lati_espo->clear();
        Alt_espo->clear();
        Canc->setEnabled(false);
    }
    QApplication::restoreOverrideCursor();
}

void ElencoPostazioni::ChooseArchive(PlaceArchive archive)
{
    // Choosing the archive already loaded keeps the list, the selection and the search text.
    if (archive == m_archive) return;
    m_archive = archive;
    // A remembered record number belongs to the archive it was written in.
    m_lastWritten = 0;
    // The list comes before the search box is cleared, because clearing a box with text in it runs
    // txtFind_Change, which reads the list's entries.
    LoadPlaceList();
    txtFind->clear();
    txtFind->setFocus();
}

void ElencoPostazioni::txtFind_Change()
{
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(List_ct->count()));
    // The entries are taken in displayed order, so the index found is also the row.
    for (int i = 0; i < List_ct->count(); ++i) entries.push_back(List_ct->item(i)->text().toStdString());
    const auto found = FindLocality(entries, txtFind->text().toStdString());
    // With no match the selection stays where it was.
    if (!found) return;
    const int i = static_cast<int>(*found);
    // Setting the row that is already current gives no signal, so the slot is called by hand to
    // refresh the three coordinate fields and SiteName.
    if (List_ct->currentRow() == i)
        List_ct_Click();
    else
        List_ct->setCurrentRow(i);
}

// Runs on every change of the current row, by mouse, keyboard or search, and is also called by the
// other methods to bring m_shown and SiteName in line with the selection before they use them.
void ElencoPostazioni::List_ct_Click()
{
    QListWidgetItem* item = List_ct->currentItem();
    if (!item) return;
    m_shown = static_cast<std::size_t>(item->data(kRecordNumberRole).toULongLong());
    // Record numbers run from 1 to the size of m_records; 0 would wrap round in the subtraction
    // below.
    if (m_shown < 1 || m_shown > m_records.size()) return;
    const PlaceRecord& r = m_records[m_shown - 1];
    Longi_espo->setText(qs(r.Longitude));
    Lati_espo->setText(qs(r.Latitude));
    Alt_espo->setText(qs(r.Height));
    m_host.eclipse().SiteName = PlaceName(r);
}

// Locks the list, the search and the archive choice, so that m_shown and m_archive still point at
// the same record and file when Da_conferma_Click stores the edit.
void ElencoPostazioni::BeginEditMode()
{
    setDialogWidth(kEditingWidth);
    Frame1->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Modi_record, Mod_nuova, Va_bene, Canc, Esce, OptionItalia,
                                                      OptionEuropa, OptionUSA, OptionAltr, txtFind, List_ct})
        w->setEnabled(false);
    // The region field holds a region for the Italian archive and a country for the other three.
    Label3->setText(m_archive == PlaceArchive::Italia ? QStringLiteral("Regione") : QStringLiteral("Nazione"));
}

// Modi_record and Va_bene are enabled even for an empty archive; their handlers return when
// m_empty is set.
void ElencoPostazioni::EndEditMode()
{
    setDialogWidth(kNarrowWidth);
    Frame1->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Modi_record, Va_bene, Esce, OptionItalia, OptionEuropa,
                                                      OptionUSA, OptionAltr, txtFind, List_ct})
        w->setEnabled(true);
    // Deleting needs a record, a new one room for its number.
    Canc->setEnabled(!m_records.empty());
    Mod_nuova->setEnabled(m_records.size() < kMaxPlaceRecords);
}

void ElencoPostazioni::Mod_nuova_Click()
{
    Frame1->setTitle(QStringLiteral("Nuova"));
    BeginEditMode();
    m_mode = EditMode::New;
    // Starts from a blank name, so that whichever of the two name boxes is left first does not
    // pick up half of the place selected before.
    m_host.eclipse().SiteName = std::string(kSiteNameLength, ' ');
    m_editing = PlaceRecord{};
    for (QLineEdit* b : {Loca_ins, Naz_ins, Longi_ins, Lati_ins, Alt_ins}) b->clear();
    cmbLongi->setCurrentIndex(0);
    cmbLati->setCurrentIndex(0);
    Loca_ins->setFocus();
}

void ElencoPostazioni::Modi_record_Click()
{
    if (m_empty) return;
    Frame1->setTitle(QStringLiteral("Modifica"));
    BeginEditMode();
    // Puts the selected record's name back into SiteName; the lost-focus slots replace one half of
    // it and keep the other.
    List_ct_Click();
    if (m_shown < 1 || m_shown > m_records.size()) return;
    const PlaceRecord& r = m_records[m_shown - 1];
    m_editing = r;
    const PlaceEntry e = PlaceEntryFromRecord(r);
    Loca_ins->setText(qs(e.Locality));
    Naz_ins->setText(qs(e.Region));
    Longi_ins->setText(qs(e.Longitude));
    // Index 0 stands for every letter but W, so an unexpected one shows as E; the latitude below
    // does the same with N.
    cmbLongi->setCurrentIndex(e.LongitudeLetter == "W" ? 1 : 0);
    Lati_ins->setText(qs(e.Latitude));
    cmbLati->setCurrentIndex(e.LatitudeLetter == "S" ? 1 : 0);
    Alt_ins->setText(qs(e.Height));
    m_mode = EditMode::Modify;
    Loca_ins->setFocus();
}

// SiteName is laid out in fixed columns: the locality in characters 0 to 21 and the region from 22
// on. This slot replaces the first part and keeps the rest, so "roma" becomes "ROMA" padded to 22,
// followed by the old region.
void ElencoPostazioni::Loca_ins_LostFocus()
{
    const QString name = qs(FixedText(m_host.eclipse().SiteName, kSiteNameLength));
    setWorkingName(qs(FixedText(us(Loca_ins->text().trimmed().toUpper()), 22)) + name.mid(22));
}

void ElencoPostazioni::Naz_ins_LostFocus()
{
    const QString name = qs(FixedText(m_host.eclipse().SiteName, kSiteNameLength));
    // The text is cut to 20 characters before its leading blanks go, so three blanks in front
    // leave room for 17 letters; the locality is trimmed first and cut afterwards.
    const QString region = leftTrimmed(Naz_ins->text().left(kRegionKept)).toUpper();
    setWorkingName(name.left(22) + qs(FixedText(us(region), 20)));
}

void ElencoPostazioni::setWorkingName(const QString& name)
{
    // A box may report its end of editing after the edit is closed; taking it then would overwrite
    // the name of the selected place.
    if (m_mode == EditMode::None) return;
    // The name is kept twice: whole in the session, and split at character 22 in m_editing, from
    // which Da_conferma_Click takes it.
    m_host.eclipse().SiteName = FixedText(us(name), kSiteNameLength);
    m_editing.Locality = FixedText(us(name.left(22)), 22);
    m_editing.Region = FixedText(us(name.mid(22)), 20);
}

// The text stays as typed and the edit stays open, so the value can be corrected.
void ElencoPostazioni::refuse(QLineEdit* field)
{
    m_host.services().messages->beep();
    field->setFocus();
}

void ElencoPostazioni::showWriteFailure(const Error& error)
{
    m_host.services().messages->error(this, QStringLiteral("Non riesco a scrivere il file ") + qs(error.message()));
}

// Checks the edit, stores it in the archive file and reloads the list. A refused field or a failed
// write returns early with the edit frame still open and m_mode unchanged.
void ElencoPostazioni::Da_conferma_Click()
{
    // Called here so that the names do not depend on a box having lost the focus before the button
    // was pressed.
    Loca_ins_LostFocus();
    Naz_ins_LostFocus();
    PlaceEntry entry;
    entry.Locality = m_editing.Locality;
    entry.Region = m_editing.Region;
    entry.Longitude = us(Longi_ins->text().left(kLongitudeKept));
    entry.LongitudeLetter = us(cmbLongi->currentText());
    entry.Latitude = us(Lati_ins->text().left(kLatitudeKept));
    entry.LatitudeLetter = us(cmbLati->currentText());
    entry.Height = us(Alt_ins->text());
    const PlaceEntryResult result = PlaceRecordFromEntry(entry);
    // Nothing has been written at this point; a refused value sends the focus to its own box.
    switch (result.Failed) {
    case PlaceEntryField::Longitude: return refuse(Longi_ins);
    case PlaceEntryField::Latitude: return refuse(Lati_ins);
    case PlaceEntryField::Height: return refuse(Alt_ins);
    case PlaceEntryField::None: break;
    }
    // A changed record keeps its number and a new one goes after the last: with 120 records it
    // becomes 121. Mod_nuova is disabled at kMaxPlaceRecords, which keeps the new number within
    // the limit.
    const std::size_t number = m_mode == EditMode::Modify ? m_shown : m_records.size() + 1;
    const ProgramFiles& files = m_host.services().files;
    const std::string relative = PlaceArchiveFile(m_archive);
    const Status stored = StorePlaceRecord(files.readPath(relative), files.writePath(relative), number, result.Record);
    if (!stored) {
        // The edit stays open, the archive as it was.
        showWriteFailure(stored.error());
        return;
    }
    // Set before EndEditMode: hiding the frame takes the focus from its boxes, and a late
    // lost-focus slot must find no edit open.
    m_mode = EditMode::None;
    // Kept for LoadPlaceList, which selects this record wherever it sorts.
    m_lastWritten = number;
    EndEditMode();
    LoadPlaceList();
    txtFind->clear();
    txtFind->setFocus();
}

void ElencoPostazioni::Non_conferma_Click()
{
    // Ends the edit first, for the same reason as on confirming; the archive file and m_records
    // have not been touched, so no reload is needed.
    m_mode = EditMode::None;
    EndEditMode();
    txtFind->clear();
    txtFind->setFocus();
}

// Deletes the selected record after a question, then reloads the list, because the numbers of the
// records behind it have changed.
void ElencoPostazioni::Canc_Click()
{
    if (m_empty) return;
    List_ct_Click();
    if (m_shown < 1 || m_shown > m_records.size()) return;
    const std::size_t number = m_shown;
    const QString name = qs(PlaceName(m_records[number - 1])).trimmed();
    const QString question = QStringLiteral("Cancello ") + name + QStringLiteral(" dall'elenco ?");
    if (!m_host.services().messages->warning(this, QStringLiteral("CANCELLA LOCALITA`"), question)) return;
    const ProgramFiles& files = m_host.services().files;
    const std::string relative = PlaceArchiveFile(m_archive);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Status deleted = DeletePlaceRecord(files.readPath(relative), files.writePath(relative), number);
    // Restored before the result is looked at, so a failure message does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!deleted) {
        showWriteFailure(deleted.error());
        return;
    }
    // Later records move up by one.
    if (m_lastWritten == number)
        m_lastWritten = 0;
    else if (m_lastWritten > number)
        --m_lastWritten;
    // With record 12 deleted and 30 written last, m_lastWritten is now 29, and the reload selects
    // the same place under its new number. Deleting record 30 itself leaves 0, and the first row
    // is selected.
    LoadPlaceList();
    List_ct->update();
    txtFind->clear();
    txtFind->setFocus();
}

// Makes the selected place the session's site and closes the dialog with acceptance. The record is
// converted before any coordinate is changed, so a record with bad coordinates gives a message and
// leaves the dialog open.
void ElencoPostazioni::Va_bene_Click()
{
    // An empty archive has no place to choose.
    if (m_empty || !List_ct->currentItem()) return;
    EclipseState& state = m_host.eclipse();
    List_ct_Click();
    if (m_shown < 1 || m_shown > m_records.size()) return;
    const auto site = PlaceSite(m_records[m_shown - 1], PlaceArchiveFile(m_archive));
    if (!site) {
        m_host.services().messages->error(
            this, QStringLiteral("Coordinate non valide in ") + qs(site.error().message()));
        return;
    }
    // The observer mark is toggled, so the old one has to go while the session still holds the old
    // coordinates; drawing it after the change puts it at the new ones. Without a map there is
    // nothing to erase, and the second toggle is skipped.
    const bool markErased = state.Map && state.Map->ToggleObserverMarkOnOpenMap();
    state.SiteLongitude = site->Longitude;
    state.SiteLatitude = site->Latitude;
    state.SiteHeight = site->Height;
    state.SiteName = site->SiteName;
    state.SiteKind = SiteKind::PlaceList;
    // Marks the site as changed in the session; leaving the dialog by any other way does not set
    // it here.
    state.SiteChanged = true;
    if (markErased && state.Map) state.Map->ToggleObserverMark();
    accept();
}

// Handles the keys of the edit frame before the controls see them. Returning true consumes the
// key, so Enter does not also reach the control or the dialog.
bool ElencoPostazioni::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both count.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter moves through the edit frame in order.
    const std::pair<QObject*, QWidget*> chain[] = {{Loca_ins, Naz_ins},   {Naz_ins, Longi_ins}, {Longi_ins, cmbLongi},
                                                   {cmbLongi, Lati_ins},  {Lati_ins, cmbLati},  {cmbLati, Alt_ins},
                                                   {Alt_ins, Da_conferma}};
    if (enter) {
        // On "&Conferma" Enter presses it.
        if (watched == Da_conferma) {
            Da_conferma->click();
            return true;
        }
        for (const auto& [from, to] : chain) {
            if (watched == from) {
                // From Loca_ins, for example, the focus goes to Naz_ins, and the box left behind
                // reports its end of editing through the loss of focus.
                to->setFocus();
                return true;
            }
        }
        // Enter in a watched control outside the chain, such as the search box, keeps its normal
        // handling.
        return QDialog::eventFilter(watched, event);
    }
    // The letter lists take no typed characters.
    if ((watched == cmbLongi || watched == cmbLati) && swallowedByLetterList(event)) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace orvo
