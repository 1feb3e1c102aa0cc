#pragma once
// Lunar drawings: a drawing of a crater or of another feature chosen from
// two catalogues, its description, and its place marked on a small map of
// the Moon.

#include <vector>

#include <QImage>

#include "atlas/drawing_catalogue.hpp"
#include "frame/ChildWindow.hpp"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace orvo {

class F_disegni final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_disegni(WindowHost& host);

    // The catalogue of list index 0 (craters) or 2 (maria and other
    // features), as far as it was read.
    const std::vector<DrawingCatalogEntry>& catalogue(int index) const;
    // Both catalogue files have been tried.
    bool cataloguesLoaded() const { return m_loaded; }
    // The small map as shown, with the marker of the chosen entry.
    QImage mapPicture() const { return m_shownMap; }
    // The drawing shown (the opening picture until an entry is chosen).
    QImage drawing() const { return m_drawing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void carica();
    // Reads one catalogue into the list of index; shows its title and list
    // only after a complete read.
    void loadCatalogue(int index, const char* fileName);
    void Combo1_Click(int index);
    void Testocmd_Click();
    void picturecmd_Click();
    void Luna_MouseMove(double x, double y);
    void showMap(const QImage& image);
    void showDrawing(const QImage& image);

    QLabel* titolo;
    QLabel* Disegno;
    QTextBrowser* testodisegno;
    QPushButton* Testocmd;
    QPushButton* picturecmd;
    QFrame* Frame1;
    QLabel* Label1;
    QLabel* Label3;
    QComboBox* Combo1_0;
    QComboBox* Combo1_2;
    QPushButton* Escicmd;
    QLabel* Luna;
    QLabel* LUNAX;
    QLabel* LUNAY;

    std::vector<DrawingCatalogEntry> m_craters;
    std::vector<DrawingCatalogEntry> m_features;
    bool m_loaded = false;
    QImage m_map;        // lunapic.bmp as read
    QImage m_shownMap;   // the same with the marker
    QImage m_drawing;
};

}  // namespace orvo
