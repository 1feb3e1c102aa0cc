/*
 * Lays out one dialog for both uses: the constructor creates all controls, then hides or shifts
 * them according to the mode it reads from the state. Sizes are designed in twips and pass through
 * px() with the caller's scale. In wait mode the text is no label: ShowWaitMessage works out where
 * the two lines go and paintEvent prints them. InfoWaitBox holds one such dialog at a time and
 * repaints it synchronously. The state's mode and message must be set before the dialog is
 * constructed, because they are read only there.
 */
#include "eclipse/map/Info.hpp"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "eclipse/engine/EclipseState.hpp"
#include "platform/Boxes.hpp"

namespace orvo {

namespace {

// Designed sizes, twips.
constexpr double kWaitWidth = 2600;
constexpr double kWaitHeight = 2000;
constexpr double kInfoWidth = 6690;
constexpr double kInfoHeight = 4330;
constexpr double kWaitInset = 150;      // from the map window's bottom right corner
constexpr double kInfoDrop = 350;       // below the main window's middle
constexpr double kRowHeight = 285;
constexpr double kFrameWidth = 3135;
constexpr double kFrameHeight = 1950;
constexpr double kFrameTop = 720;
constexpr double kValueLeft = 1500;
constexpr double kValueWidth = 1500;

const char* const kRowCaptions[] = {"Long. eclitt. vera", "Latit. eclitt. vera", "A.R. topocentrica",
                                    "Decl. topocentrica", "Semidiametro"};

QLabel* valueLabel(QWidget* parent, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

}  // namespace

// Rounds to the nearest pixel for measures that are not negative: at 15 twips per pixel, 2600
// gives 173.33 and so 173, and 150 gives 10.
int Info::px(double twips) const { return static_cast<int>(twips / m_twipsPerPixel + 0.5); }

// Both arrays must hold five entries, in the order of kRowCaptions. Row tops run 300, 615, 930,
// 1245, 1560, so the last row ends at 1845, inside the frame's height of 1950.
QGroupBox* Info::bodyFrame(const QString& title, QLabel** values, double left, const char* const* captionNames)
{
    auto* frame = new QGroupBox(title, this);
    frame->setGeometry(px(left), px(kFrameTop), px(kFrameWidth), px(kFrameHeight));
    for (int i = 0; i < 5; ++i) {
        const double top = 300 + i * (kRowHeight + 30);
        auto* caption = new QLabel(QString::fromUtf8(kRowCaptions[i]), frame);
        caption->setObjectName(QString::fromLatin1(captionNames[i]));
        caption->setGeometry(px(90), px(top), px(kValueLeft - 120), px(kRowHeight));
        values[i] = valueLabel(frame, Qt::AlignRight);
        values[i]->setGeometry(px(kValueLeft), px(top), px(kValueWidth), px(kRowHeight));
    }
    return frame;
}

// A scale that is zero, negative or not a number falls back to 15 twips per pixel, which is 96
// dots per inch. It is settled in the initialiser list because all the geometry below divides by
// it.
Info::Info(EclipseState& state, QWidget* anchor, double twipsPerPixel, std::function<void(Info&)> fill,
           std::function<void(int)> help)
    : QDialog(anchor), m_twipsPerPixel(twipsPerPixel > 0 ? twipsPerPixel : 15.0), m_waitMode(state.InfoWaitMode)
{
    setObjectName("Info");
    // Closing deletes the dialog, so it must be created with new, and a pointer to it must not be
    // used after the button has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed single border, no control box: the user cannot close it from its frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("Times New Roman"), 8, QFont::Bold));

    menuBar = new QMenuBar(this);
    QAction* helpAction = menuBar->addAction(QStringLiteral("&?"));
    helpAction->setObjectName("mnuInfo");
    // The lambda takes its own copy of help, since the click comes long after the constructor's
    // parameter is gone.
    connect(helpAction, &QAction::triggered, this, [help] {
        if (help) help(kHelpContext);
    });
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));

    Label1 = new QLabel(QStringLiteral("JD TDT"), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(px(240), px(330), px(900), px(kRowHeight));
    lblJD = valueLabel(this, Qt::AlignHCenter);
    lblJD->setObjectName("lblJD");
    lblJD->setGeometry(px(1140), px(330), px(2000), px(kRowHeight));
    Label10 = new QLabel(QStringLiteral("Magnitudine appross. eclisse"), this);
    Label10->setObjectName("Label10");
    Label10->setGeometry(px(3300), px(330), px(2200), px(kRowHeight));
    lblMagnit = valueLabel(this, Qt::AlignHCenter);
    lblMagnit->setObjectName("lblMagnit");
    lblMagnit->setGeometry(px(5500), px(330), px(900), px(kRowHeight));

    QLabel* sun[5];
    QLabel* moon[5];
    static const char* const kSunCaptions[] = {"Label3", "Label2", "Label5", "Label4", "Label11"};
    static const char* const kMoonCaptions[] = {"Label6", "Label7", "Label8", "Label9", "Label13"};
    Frame1 = bodyFrame(QStringLiteral("Sole"), sun, 120, kSunCaptions);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = bodyFrame(QStringLiteral("Luna"), moon, 3375, kMoonCaptions);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    const char* const sunNames[] = {"lblLongSole", "lblLatEclSole", "lblARappSole", "lblDEappSole", "lblSemidSole"};
    const char* const moonNames[] = {"lblLongLuna", "lblLatEclLuna", "lblARappLuna", "lblDEappLuna", "lblSemidLuna"};
    for (int i = 0; i < 5; ++i) {
        sun[i]->setObjectName(QString::fromLatin1(sunNames[i]));
        moon[i]->setObjectName(QString::fromLatin1(moonNames[i]));
    }
    // Indices follow the rows: longitude, latitude, right ascension, declination, semidiameter.
    // Reordering kRowCaptions means reordering these and the name lists too.
    lblLongSole = sun[0], lblLatEclSole = sun[1], lblARappSole = sun[2], lblDEappSole = sun[3],
    lblSemidSole = sun[4];
    lblLongLuna = moon[0], lblLatEclLuna = moon[1], lblARappLuna = moon[2], lblDEappLuna = moon[3],
    lblSemidLuna = moon[4];

    Command1 = new QPushButton(QStringLiteral("O&K"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(px(2745), px(2790), px(1200), px(420));
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);

    if (m_waitMode) {
        setWindowTitle(QStringLiteral("LIMITI"));
        setFixedSize(std::max(px(kWaitWidth), wholeTitleWidth(this, windowTitle())), px(kWaitHeight));
        // The controls would otherwise cover the text that paintEvent prints on the dialog itself.
        for (QWidget* w : std::initializer_list<QWidget*>{menuBar, Label1, lblJD, Label10, lblMagnit, Frame1, Frame2,
                                                          Command1})
            w->hide();
        // 150 twips in from the bottom right corner of a rectangle of the map window's size.
        if (anchor) {
            const QPoint corner = anchor->mapToGlobal(QPoint(anchor->width(), anchor->height()));
            // Relies on the fixed size set above. With the map's corner at (1000, 800), a box of
            // 173 by 133 pixels and an inset of 10, the box goes to (817, 657).
            move(corner.x() - width() - px(kWaitInset), corner.y() - height() - px(kWaitInset));
        }
        ShowWaitMessage(QString::fromStdString(state.InfoMessage));
    } else {
        setWindowTitle(QStringLiteral("Coord. Eclittiche Geocentriche Vere e Equatoriali Topocentriche all'istante"));
        // As wide as the long title needs, the design's controls centred in it.
        setFixedSize(std::max(px(kInfoWidth), wholeTitleWidth(this, windowTitle())), px(kInfoHeight));
        // If the title needs 500 pixels and the design 446, everything moves right by 27.
        const int shift = (width() - px(kInfoWidth)) / 2;
        // Direct children only: the labels inside the two frames move with their frame and would
        // be shifted twice by a recursive search.
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != menuBar) w->move(w->x() + shift, w->y());
        menuBar->setGeometry(0, 0, width(), menuBar->sizeHint().height());
        Label10->hide();
        lblMagnit->hide();
        if (anchor) {
            const QPoint origin = anchor->mapToGlobal(QPoint(0, 0));
            move(origin.x() + (anchor->width() - width()) / 2,
                 origin.y() + (anchor->height() - height()) / 2 + px(kInfoDrop));
        }
        // Called last, when the labels exist and the layout is final.
        if (fill) fill(*this);
    }
}

void Info::ShowWaitMessage(const QString& text)
{
    m_text = text;
    const QFontMetricsF metrics(font());
    const QSizeF box = frameGeometry().size();
    const double lineHeight = metrics.height();
    // Dividing by 2.2 instead of 2 lifts the first line a little above the middle, leaving room
    // for the second. With a height of 133 and a line height of 15 it starts at about 53.6, and
    // "Attendi" at 68.6. A text wider than the box gets a negative x and is cut at both ends.
    m_textAt = QPointF((box.width() - metrics.horizontalAdvance(text)) / 2.0, (box.height() - lineHeight) / 2.2);
    m_attendiAt = QPointF((box.width() - metrics.horizontalAdvance(QStringLiteral("Attendi"))) / 2.0,
                          m_textAt.y() + lineHeight);
    update();
}

void Info::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!m_waitMode) return;
    QPainter p(this);
    p.setFont(font());
    const QFontMetricsF metrics(font());
    // The stored positions are the tops of the lines, while drawText expects the baseline, so the
    // ascent is added.
    p.drawText(QPointF(m_textAt.x(), m_textAt.y() + metrics.ascent()), m_text);
    p.drawText(QPointF(m_attendiAt.x(), m_attendiAt.y() + metrics.ascent()), QStringLiteral("Attendi"));
}

// Holds the state by reference and the window as a plain pointer; both must still exist when
// Open() is called.
InfoWaitBox::InfoWaitBox(EclipseState& state, QWidget* mapWindow, double twipsPerPixel)
    : m_state(state), m_mapWindow(mapWindow), m_twipsPerPixel(twipsPerPixel)
{
}

InfoWaitBox::~InfoWaitBox() { Close(); }

// Opening twice replaces the first box, and the new one picks up the message then in the state.
void InfoWaitBox::Open()
{
    Close();
    m_box = new Info(m_state, m_mapWindow, m_twipsPerPixel);
    m_box->show();
    m_box->repaint();
}

void InfoWaitBox::ShowWaitMessage(const std::string& text)
{
    // Without an open box the text is dropped, not kept for the next one.
    if (!m_box) return;
    m_box->ShowWaitMessage(QString::fromStdString(text));
    m_box->repaint();
}

void InfoWaitBox::Close()
{
    if (!m_box) return;
    Info* box = m_box;
    // Forgotten before it is hidden, so a call arriving meanwhile finds no box. Hiding takes it
    // off the screen now; deleteLater leaves the object alive until the event loop can delete it.
    m_box = nullptr;
    box->hide();
    box->deleteLater();
}

}  // namespace orvo
