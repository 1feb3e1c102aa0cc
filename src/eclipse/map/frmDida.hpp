#pragma once
// The caption dialog of the map: a text of the user's written onto the map
// picture at the point clicked in insert-text mode, in the map's font and
// place-name colour or in a font (with effects and colour) chosen for the
// captions, which the next caption reuses.

#include <QDialog>
#include <QFont>
#include <functional>

#include "eclipse/map/MapPicture.hpp"

class QPlainTextEdit;
class QPushButton;

namespace orvo {

struct EclipseState;

class frmDida : public QDialog {
    Q_OBJECT

public:
    // The longest caption, in characters.
    static constexpr int kMaxCaptionChars = 256;
    static constexpr int kHelpContext = 305;

    // chooseFont: the font dialog, given the preset font and colour; false
    // when cancelled.
    using FontChooser = std::function<bool(QFont& font, QColor& colour)>;
    frmDida(EclipseState& state, MapPicture& picture, QWidget* parent, FontChooser chooseFont = {},
            std::function<void(int)> help = {});

    QPlainTextEdit* txtDida;
    QPushButton* cmdOK;
    QPushButton* cmdFonts;
    QPushButton* cmdEsce;

    bool fontChosen() const { return m_fontChosen; }

public slots:
    void cmdOK_Click();
    void cmdFonts_Click();

private:
    void limitText();
    void showTextIn(const QFont& font, const QColor& colour);

    EclipseState& m_state;
    MapPicture& m_picture;
    FontChooser m_chooseFont;
    MapColour m_placeColour;
    QFont m_mapFont;
    bool m_fontChosen = false;
};

// The caption colour (0xBBGGRR) as a colour, and back.
QColor CaptionQColour(unsigned bgr);
unsigned CaptionColourValue(const QColor& colour);

}  // namespace orvo
