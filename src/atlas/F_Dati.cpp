/*
 * Shows one Moon topic at a time as text, with a recording and, for the interior topic, a picture
 * beside the text. Choosing a topic runs Combo1_Click, which stops the sound, returns to the text
 * view and calls moti to load the text and work out the recording's path. The audio handlers then
 * play or stop that path, and showAudioState picks the visible button by asking the player itself.
 * The player may be null, so its uses are guarded.
 */
#include "atlas/F_Dati.hpp"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>

#include "atlas/atlas_text.hpp"
#include "atlas/moon_topics.hpp"
#include "frame/WindowHost.hpp"
#include "platform/DevicePicture.hpp"
#include "platform/WavePlayer.hpp"
#include "platform/files.hpp"
#include "platform/twips.hpp"

namespace orvo {

namespace {

constexpr int kHelpContext = 3100;

// Widths of the text box in the text and in the picture view, twips.
constexpr double kTextViewWidthTwips = 6492;
// The box starts at 240, so in the picture view it ends at 240 + 2860 = 3100, just left of the
// picture at 3120. In the text view it ends at 240 + 6492 = 6732, which is also the picture's
// right edge, 3120 + 3612.
constexpr double kPictureViewWidthTwips = 2860;
constexpr double kTextTopTwips = 720;
constexpr double kTextHeightTwips = 3612;

const char* kInteriorPicture = ":/atlas/struttura_interna.gif";

}  // namespace

F_Dati::F_Dati(WindowHost& host) : ChildWindow(host, QStringLiteral("F_Dati"), kHelpContext)
{
    setWindowTitle(QStringLiteral("Informazioni sulla Luna"));
    Combo1 = place(new QComboBox(this), 240, 120, 2772, 315);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    RichTextBox1 = place(new QTextBrowser(this), 240, kTextTopTwips, kTextViewWidthTwips, kTextHeightTwips);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setOpenLinks(false);
    Picture1 = place(new QLabel(this), 3120, 720, 3612, 3612);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(screenPixmap(QImage(QString::fromLatin1(kInteriorPicture)), Picture1->devicePixelRatioF()));
    // Shown only: it takes no pointer input.
    Picture1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Picture1->hide();
    Mostra = place(new QPushButton(QStringLiteral("&Immagine"), this), 840, 4680, 852, 372);
    Mostra->setObjectName(QStringLiteral("Mostra"));
    Mostra->hide();
    esci = place(new QPushButton(QStringLiteral("&Esci"), this), 2280, 4680, 972, 372);
    esci->setObjectName(QStringLiteral("esci"));
    Audiobut = place(new QPushButton(QStringLiteral("&Audio"), this), 3840, 4680, 972, 372);
    Audiobut->setObjectName(QStringLiteral("Audiobut"));
    Stopaudiobut = place(new QPushButton(QStringLiteral("&Stop audio"), this), 3840, 4680, 972, 372);
    Stopaudiobut->setObjectName(QStringLiteral("Stopaudiobut"));
    testo = place(new QPushButton(QStringLiteral("&Testo"), this), 5400, 4680, 852, 372);
    testo->setObjectName(QStringLiteral("testo"));
    testo->hide();
    setDesign(6960, 5280, 0, 0, false);

    // Without a factory the player stays null: the window still works, and the Audio button does
    // nothing.
    if (host.services().makeWavePlayer) {
        MMControl1 = host.services().makeWavePlayer(this);
        connect(MMControl1, &WavePlayer::finished, this, &F_Dati::MMControl1_Done);
    }
    exitOn(esci);
    connect(Audiobut, &QPushButton::clicked, this, &F_Dati::audiobut_Click);
    connect(Stopaudiobut, &QPushButton::clicked, this, &F_Dati::Stopaudiobut_Click);
    connect(Mostra, &QPushButton::clicked, this, &F_Dati::Mostra_Click);
    connect(testo, &QPushButton::clicked, this, &F_Dati::testo_Click);
    // activated is emitted for the user's choices only, not for changes made by code, so the
    // constructor has to call Combo1_Click itself to load the first topic.
    connect(Combo1, &QComboBox::activated, this, &F_Dati::Combo1_Click);

    // Items go in by table order, because moti uses the combo index directly as the index into
    // kInfoTopics.
    for (const InfoTopic& t : kInfoTopics) Combo1->addItem(QString::fromUtf8(t.Title));
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    Audiobut->show();
    Stopaudiobut->hide();
}

void F_Dati::Combo1_Click()
{
    // The sound stops before moti replaces the recording's path, so a recording never plays on
    // under another topic's text.
    if (MMControl1) MMControl1->stop();
    Audiobut->show();
    setDefaultButton(Audiobut);
    Stopaudiobut->hide();
    Picture1->hide();
    setTextWidth(kTextViewWidthTwips);
    const bool interior = Combo1->currentIndex() == static_cast<int>(kInteriorTopic);
    Mostra->setVisible(interior);
    testo->hide();
    moti();
}

void F_Dati::moti()
{
    const int k = Combo1->currentIndex();
    if (k < 0 || k >= static_cast<int>(kInfoTopics.size())) return;
    const InfoTopic& topic = kInfoTopics[static_cast<std::size_t>(k)];
    // A file shorter than the topic's range gives the lines it has.
    const auto file = readFile(host().services().files.readPath(topic.FileName));
    m_topicText = file ? TopicText(*file, topic.FirstLine, topic.LastLine) : std::string();
    const auto folder = host().dataFolder();
    // The path is worked out from the topic's text, so m_topicText must be set first. With no data
    // folder or no usable name the path stays empty, which audiobut_Click reports when asked to
    // play.
    const auto wave = folder ? TopicWavePath(*folder, m_topicText) : std::nullopt;
    m_topicWaveFile = wave ? QString::fromStdString(wave->string()) : QString();
    const auto utf8 = Windows1252ToUtf8(m_topicText);
    // Latin-1 has a character for every byte, so the fallback still shows text when the conversion
    // fails.
    RichTextBox1->setPlainText(utf8 ? QString::fromStdString(*utf8) : QString::fromLatin1(m_topicText.c_str()));
    // Reported last, when the text box and both fields already belong to the new topic and nothing
    // of the previous one is left in view.
    if (!file) host().services().messages->error(this, QString::fromStdString(file.error().message()));
}

void F_Dati::audiobut_Click()
{
    if (!MMControl1) return;
    // play is tried only with a path. Its failure and an empty path give the same message, with
    // the full path if there is one and otherwise the name taken from the text.
    if (m_topicWaveFile.isEmpty() || !MMControl1->play(m_topicWaveFile)) {
        const QString shown = m_topicWaveFile.isEmpty() ? QString::fromStdString(RecordingName(m_topicText))
                                                        : QDir::toNativeSeparators(m_topicWaveFile);
        host().services().messages->error(this, QStringLiteral("Registrazione non trovata: ") + shown);
    }
    showAudioState();
}

void F_Dati::Stopaudiobut_Click()
{
    if (MMControl1) MMControl1->stop();
    showAudioState();
}

void F_Dati::MMControl1_Done() { showAudioState(); }

void F_Dati::Mostra_Click()
{
    // The text is narrowed before the picture appears, so the two do not overlap. testo_Click
    // undoes this.
    setTextWidth(kPictureViewWidthTwips);
    Picture1->show();
    Mostra->hide();
    testo->show();
}

void F_Dati::testo_Click()
{
    Picture1->hide();
    testo->hide();
    Audiobut->setEnabled(true);
    setDefaultButton(Audiobut);
    showAudioState();
    Mostra->show();
    setTextWidth(kTextViewWidthTwips);
}

void F_Dati::showAudioState()
{
    const bool playing = MMControl1 && MMControl1->isPlaying();
    Audiobut->setVisible(!playing);
    Stopaudiobut->setVisible(playing);
}

void F_Dati::setTextWidth(double twips)
{
    // Only the width changes; the height is kept as it is in pixels, so no rounding builds up when
    // switching views.
    RichTextBox1->resize(twipsToPixels(twips, scaleFactor(), host().screenTwipsPerPixel()), RichTextBox1->height());
}

void F_Dati::unloaded()
{
    // A recording never outlives its window.
    if (MMControl1) MMControl1->stop();
}

}  // namespace orvo
