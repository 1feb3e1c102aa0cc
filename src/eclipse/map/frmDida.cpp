/*
 * Lets the user type a caption, choose its font and print it on the map picture at the caption
 * point held in MapView. The constructor notes the map's font and place-name colour, and
 * cmdOK_Click puts them back on the picture after printing. A chosen font goes into MapStyle at
 * once, but the flag that makes later dialogs start with it is set only when a caption is applied.
 * The state and picture are held by reference and must outlive the dialog.
 */
#include "eclipse/map/frmDida.hpp"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/base_map.hpp"

namespace orvo {

namespace {

constexpr double kTwipsPerPixel = 15.0;  // the dialog keeps its designed size

// Rounds to the nearest pixel for the positive sizes used here: 560 twips are 37.33 pixels and
// give 37.
int px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }

// Keeps a MapIndex outside the levels from indexing past the style's per-level arrays.
std::size_t levelOf(const EclipseState& state)
{
    return static_cast<std::size_t>(std::clamp(state.MapIndex, 0, kMapLevels - 1));
}

}  // namespace

// Red sits in the lowest byte, the reverse of MapColour's 0xRRGGBB: 0x0000FF is red here and blue
// there.
QColor CaptionQColour(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

unsigned CaptionColourValue(const QColor& c)
{
    return static_cast<unsigned>(c.red()) | (static_cast<unsigned>(c.green()) << 8) |
           (static_cast<unsigned>(c.blue()) << 16);
}

frmDida::frmDida(EclipseState& state, MapPicture& picture, QWidget* parent, FontChooser chooseFont,
                 std::function<void(int)> help)
    : QDialog(parent), m_state(state), m_picture(picture), m_chooseFont(std::move(chooseFont))
{
    setObjectName(QStringLiteral("frmDida"));
    setWindowTitle(QStringLiteral("Inserisce Testo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // Must come before the buttons are made, since they are placed upwards from height().
    setFixedSize(px(3555), px(2655));
    auto* menu = new QMenuBar(this);
    QAction* info = menu->addAction(QStringLiteral("&?"));
    info->setObjectName(QStringLiteral("mnuInfo"));
    // The callback is captured by value because the constructor's parameter is gone by the time
    // the menu is used.
    connect(info, &QAction::triggered, this, [help] {
        if (help) help(kHelpContext);
    });
    info->setShortcut(QKeySequence(Qt::Key_F1));
    const int top = menu->sizeHint().height();
    txtDida = new QPlainTextEdit(this);
    txtDida->setObjectName(QStringLiteral("txtDida"));
    txtDida->setGeometry(px(60), top + px(60), px(3400), px(1500));
    txtDida->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(txtDida, &QPlainTextEdit::textChanged, this, &frmDida::limitText);
    const auto button = [this](const char* name, const char* text, double left) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(px(left), height() - px(560), px(1080), px(420));
        return b;
    };
    cmdOK = button("cmdOK", "&Applica", 60);
    cmdFonts = button("cmdFonts", "&Fonts", 1220);
    cmdEsce = button("cmdEsce", "&Esce", 2380);
    connect(cmdOK, &QPushButton::clicked, this, &frmDida::cmdOK_Click);
    connect(cmdFonts, &QPushButton::clicked, this, &frmDida::cmdFonts_Click);
    connect(cmdEsce, &QPushButton::clicked, this, &QDialog::reject);

    // The look of the map at opening, given back when the caption is drawn.
    const MapStyle& style = state.MapStyle;
    m_placeColour = PaletteColour(style.PlaceNameColour[levelOf(state)]);
    m_mapFont = picture.font();
    QPalette p = txtDida->palette();
    // MapColour leaves the top byte 0, where a QRgb keeps its alpha, so full opacity is added.
    p.setColor(QPalette::Base, QColor(QRgb(0xFF000000u | PaletteColour(style.BackgroundColour[levelOf(state)]))));
    txtDida->setPalette(p);
    if (style.CaptionFontChosen) {
        QFont f(QString::fromStdString(style.CaptionFontName));
        // QFont does not accept a point size of 0 or less, so such a stored size becomes 8.
        f.setPointSizeF(style.CaptionFontSize > 0 ? style.CaptionFontSize : 8);
        f.setStrikeOut(style.CaptionStrikethru);
        f.setUnderline(style.CaptionUnderline);
        f.setBold(style.CaptionBold);
        f.setItalic(style.CaptionItalic);
        showTextIn(f, CaptionQColour(style.CaptionColour));
    } else {
        showTextIn(m_mapFont, QColor(QRgb(0xFF000000u | m_placeColour)));
    }
}

void frmDida::showTextIn(const QFont& font, const QColor& colour)
{
    txtDida->setFont(font);
    QPalette p = txtDida->palette();
    p.setColor(QPalette::Text, colour);
    txtDida->setPalette(p);
}

// Runs at each text change and cuts the text to its first kMaxCaptionChars, so an overlong paste
// loses its end and not the whole insertion.
void frmDida::limitText()
{
    const QString text = txtDida->toPlainText();
    if (text.size() <= kMaxCaptionChars) return;
    QTextCursor cursor = txtDida->textCursor();
    // Setting the text anew sends the cursor to the start, so its place is saved first and held
    // within the shortened text: 300 becomes 256.
    const int at = std::min(static_cast<int>(cursor.position()), kMaxCaptionChars);
    // Without the block, setPlainText would emit textChanged and enter this method again.
    const QSignalBlocker block(txtDida);
    txtDida->setPlainText(text.left(kMaxCaptionChars));
    cursor = txtDida->textCursor();
    cursor.setPosition(at);
    txtDida->setTextCursor(cursor);
}

void frmDida::cmdFonts_Click()
{
    // The dialog lists the installed families: it is preset with the one the
    // shown font resolves to, not with a designed name it would not find.
    QFont font = txtDida->font();
    font.setFamily(QFontInfo(font).family());
    QColor colour = txtDida->palette().color(QPalette::Text);
    // The chooser changes font and colour in place; without a chooser the click counts as
    // cancelled and nothing is stored.
    const bool chosen = m_chooseFont ? m_chooseFont(font, colour) : false;
    if (chosen) {
        MapStyle& style = m_state.MapStyle;
        style.CaptionColour = CaptionColourValue(colour);
        style.CaptionFontName = font.family().toStdString();
        // A font sized in pixels reports -1 here, which the constructor later replaces with 8.
        style.CaptionFontSize = static_cast<float>(font.pointSizeF());
        style.CaptionStrikethru = font.strikeOut();
        style.CaptionUnderline = font.underline();
        style.CaptionBold = font.bold();
        style.CaptionItalic = font.italic();
        m_fontChosen = true;
        showTextIn(font, colour);
    }
    txtDida->setFocus();
}

void frmDida::cmdOK_Click()
{
    MapStyle& style = m_state.MapStyle;
    // True for a font chosen in this dialog or for an earlier caption; in both cases MapStyle
    // already holds its colour. Otherwise the picture prints with the font and fore colour it has.
    const bool ownFont = m_fontChosen || style.CaptionFontChosen;
    if (ownFont) {
        const QColor c = CaptionQColour(style.CaptionColour);
        // The mask drops the alpha byte that rgb() carries, leaving 0xRRGGBB.
        m_picture.SetForeColour(static_cast<MapColour>(c.rgb() & 0xFFFFFFu));
        m_picture.setFont(txtDida->font());
    }
    // Every line starts at the caption point's x, one line below the one before.
    const QStringList lines = txtDida->toPlainText().split(QLatin1Char('\n'));
    // Measured after the caption font is set, and turned from pixels into map units: a height of
    // 18 pixels at 1.5 pixels per unit moves each line down by 12.
    const double lineHeight = QFontMetricsF(m_picture.font()).height() / m_picture.toPixels(0, 1).y();
    float y = m_state.MapView.CaptionY;
    // Splitting an empty text still yields one empty line, so it is tested for first. Blank lines
    // inside a text are kept and take up their height.
    if (!txtDida->toPlainText().isEmpty()) {
        for (const QString& line : lines) {
            m_picture.Print(m_state.MapView.CaptionX, y, line.toStdString());
            y += static_cast<float>(lineHeight);
        }
    }
    m_picture.SetForeColour(m_placeColour);
    m_picture.setFont(m_mapFont);
    // Set only here: leaving through cmdEsce keeps the flag as it was, even when a font was
    // picked.
    if (m_fontChosen) style.CaptionFontChosen = true;
    accept();
}

}  // namespace orvo
