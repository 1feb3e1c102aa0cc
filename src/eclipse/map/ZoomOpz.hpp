#pragma once
// The map style dialog "LIMITI E COLORI": for the map level the session
// names, the colour of each map item, the fonts of the place and nation
// names and which curves and zones are drawn. Edits change the session's
// MapStyle at once; "OK" marks them accepted (MapStyle.EditAccepted), any
// other close puts the values back as they were when the dialog opened.

#include <array>

#include <QDialog>
#include <QImage>

#include "eclipse/map/map_style_edit.hpp"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace orvo {

class WindowHost;
struct EclipseState;

class ZoomOpz : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 315;

    ZoomOpz(WindowHost& host, QWidget* parent);
    ~ZoomOpz() override;

    MapStyleItem chosenItem() const { return m_item; }
    // The option button and the check box (null when it has none) of an item.
    QRadioButton* option(MapStyleItem item) const { return m_options[static_cast<std::size_t>(item)]; }
    QCheckBox* checkBox(MapStyleItem item) const { return m_checks[static_cast<std::size_t>(item)]; }
    // The preview as last drawn.
    QImage previewImage() const { return m_preview; }

    QMenuBar* menuBar;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* FrameNomi;
    QComboBox* Combo1;  // sizes
    QComboBox* Combo2;  // font names
    QLabel* Picture1;
    std::array<QRadioButton*, 16> Option1{};
    std::array<QLabel*, 16> Label1{};
    QPushButton* Command1;  // OK
    QPushButton* Command2;  // Annulla

public slots:
    void ChooseItem(orvo::MapStyleItem item);
    void ShowColourOfSelectedItem();
    void ChooseColour(int index);
    void DisegnaPicture();
    void Command1_Click();
    void Command2_Click();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W>
    W* place(W* control, double left, double top, double width, double height);
    // The font check before any close: false (with its message) when the
    // dialog must stay open.
    bool fontsUsable();
    void pickFont(int row);
    void pickSize(int row);

    WindowHost& m_host;
    EclipseState& m_state;
    double m_twipsPerPixel;
    int m_level;
    MapStyleCopy m_copy;
    MapStyleItem m_item = MapStyleItem::NationNames;
    std::array<QRadioButton*, kMapStyleItemCount> m_options{};
    std::array<QCheckBox*, kMapStyleItemCount> m_checks{};
    QButtonGroup* m_itemGroup;
    QButtonGroup* m_colourGroup;
    QImage m_preview;
    bool m_closing = false;
};

}  // namespace orvo
