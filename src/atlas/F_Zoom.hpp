#pragma once
// Zoom sulla Luna: the whole Moon divided into 5 x 5 zoom squares. A click
// on the Moon, a crater or a mare chosen in the lists (with a small picker
// when a mare lies in several squares) shows a square's picture with the
// list of its features and an arrow box to the neighbouring squares.
// Pointing at a feature selects its line; clicking it, or its line, hatches
// it and shows its description, with a close-up and a recording when they
// exist.

#include <filesystem>
#include <memory>
#include <optional>

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QString>

#include "atlas/zoom_files.hpp"
#include "frame/ChildWindow.hpp"
#include "platform/WavePlayer.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace orvo {

class PictureBox;

class F_Zoom final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_Zoom(WindowHost& host);
    ~F_Zoom() override;

    // The square shown or being chosen, 1..25; 0 for none.
    int currentSquare() const { return m_currentSquare; }
    // The feature under the pointer at the last move over the square's picture.
    int currentFeature() const { return m_currentFeature; }
    // The square's picture with what is drawn on it, as shown.
    QImage squareDrawing() const;
    // The picker's picture with its circle and boxes.
    QImage pickerDrawing() const;
    // The file name of the arrow picture shown ("freccia.gif"), empty before.
    QString arrowPicture() const { return m_arrowPicture; }
    // The recording "&Audio" plays for the feature described last.
    std::optional<std::filesystem::path> featureWaveFile() const { return m_featureWaveFile; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadIndexes();
    void Form_MouseMove(QPointF pixels);
    void Form_Click();
    void Crateri_Click(int index, int position);
    void Cerchio_MouseMove(QPointF pixels);
    void Cerchio_Click();
    void Picture1_MouseMove(QPointF pixels);
    void picture1_Click();
    void Quadro_MouseMove(QPointF pixels);
    void Quadro_Click();
    void Subtesto_MouseMove();
    void Subtesto_Click();
    void Ok_Click();
    void Audio_Click();
    void Craterezoom_Click();
    void Escizoom_Click();
    void ShowZoomSquare();
    void ShowChosenSquare();
    void drawPicker(const ZoomNameEntry& feature);
    void describe(int featureId);
    void craters(int featureId, const QColor& colour);
    void closeSound();
    void report(const Error& error);

    PictureBox* Quadro;
    QLabel* Picturecratere;
    QLabel* Crater;
    QComboBox* Crateri0;
    QLabel* Sea;
    QComboBox* Crateri1;
    QPushButton* Esci;
    QGroupBox* Framecerchio;
    PictureBox* Cerchio;
    QLabel* Subelenco;
    QListWidget* Subtesto;
    QGroupBox* FrameTesto;
    QLabel* Labeltesto;
    QPlainTextEdit* Testo;
    QPushButton* Ok;
    QPushButton* Craterezoom;
    QPushButton* Audio;
    QLabel* Label1;
    PictureBox* Picture1;
    QPushButton* Escizoom;

    QCursor m_pointer;   // the atlas pointer over the Moon and the square
    QImage m_wholeMoon;
    QImage m_pickerMoon;
    ZoomIndexes m_indexes;
    // The square shown with its list, hot spots and description files.
    std::optional<ZoomSquare> m_square;
    int m_currentSquare = 0;
    int m_chosenEntry = 0;
    int m_chosenList = 0;  // the list of the last choice, 0 or 1
    int m_currentFeature = 0;
    bool m_atlasLoading = true;
    bool m_selectingFromPointer = false;
    int m_pointerX = 0;
    int m_pointerY = 0;
    double m_pickerU = 0;
    double m_pickerV = 0;
    QString m_arrowPicture;
    std::optional<std::filesystem::path> m_featureWaveFile;
    WavePlayer* m_player = nullptr;  // owned by the window; null: silent
};

}  // namespace orvo
