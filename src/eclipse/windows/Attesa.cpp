/*
 * Puts up a fixed-size modal box for a search loop running on the same thread. The loop names each
 * year through showYear before computing it and lets events in afterwards, which is when the
 * button or Esc can raise the session's SearchStop flag. Neither of them closes the box: finish
 * does, once the loop has ended.
 */
#include "eclipse/windows/Attesa.hpp"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/windows/visible_search.hpp"
#include "frame/WindowHost.hpp"

namespace orvo {

namespace {

// Twips, as are the numbers given to px, which drops the fraction: at 15 twips per pixel 6600
// becomes 440 pixels.
constexpr double kWidth = 6600;
constexpr double kHeight = 3300;

}  // namespace

Attesa::Attesa(WindowHost& host, QWidget* parent, int fromYear, int toYear)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_host(host)
{
    setObjectName(QStringLiteral("Attesa"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString::fromStdString(SearchWaitCaption(fromYear, toYear)));
    const double tpp = host.screenTwipsPerPixel();
    auto px = [tpp](double twips) { return static_cast<int>(twips / tpp); };
    const EclipseState& state = host.eclipse();

    auto label = [&](const char* name, const std::string& text, double top) {
        auto* l = new QLabel(QString::fromStdString(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(px(240), px(top), px(kWidth - 360), px(315));
        return l;
    };
    lblloca = label("lblloca", SearchPlaceLine(state), 150);
    lbllongi = label("lbllongi", SearchLongitudeLabel(state), 480);
    lbllati = label("lbllati", SearchLatitudeLabel(state), 810);
    lblannocalcolo = new QLabel(this);
    lblannocalcolo->setObjectName(QStringLiteral("lblannocalcolo"));
    lblannocalcolo->setTextFormat(Qt::PlainText);
    lblannocalcolo->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblannocalcolo->setAlignment(Qt::AlignCenter);
    lblannocalcolo->setGeometry(px(1200), px(1230), px(kWidth - 2400), px(1080));
    Command1 = new QPushButton(QStringLiteral("Annulla"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setCursor(Qt::ArrowCursor);
    Command1->setAutoDefault(true);
    Command1->setGeometry(px((kWidth - 1215) / 2), px(2550), px(1215), px(420));
    connect(Command1, &QPushButton::clicked, this, &Attesa::Command1_Click);

    setFixedSize(px(kWidth), px(kHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Clears a stop left by an earlier search, which would otherwise end the new one after its
    // first year.
    host.eclipse().SearchStop = false;
    Command1->setFocus();
}

void Attesa::showYear(int year)
{
    lblannocalcolo->setText(QString::fromStdString(SearchYearLabel(year)));
    // Paints at once; an update would wait for the event loop, which gets no turn until the year
    // is computed.
    lblannocalcolo->repaint();
}

void Attesa::Command1_Click()
{
    m_host.eclipse().SearchStop = true;
}

void Attesa::reject()
{
    // QDialog::reject is left out, since it would hide the box while the search still runs.
    Command1_Click();
}

void Attesa::finish()
{
    // Hiding sends no close event; the flag lets through one that comes before the deferred
    // deletion.
    m_finished = true;
    hide();
}

void Attesa::closeEvent(QCloseEvent* event)
{
    // No control box: only the end of the search closes the box.
    if (!m_finished) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace orvo
