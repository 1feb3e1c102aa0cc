#pragma once
// Terminator: for one typed instant (UT), a photograph of the Moon turned to
// the position angle of its axis, with the night side painted black up to
// the terminator.

#include <QImage>
#include <QString>

#include "ephemeris/work_values.hpp"
#include "selenography/SelenographicWindow.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class F_terminatore final : public SelenographicWindow {
    Q_OBJECT

public:
    explicit F_terminatore(WindowHost& host);

    // The picture shown, with its drawing (null when empty).
    QImage picture() const { return m_shown; }
    // The file of the picture last loaded.
    QString pictureFile() const { return m_pictureFile; }

private:
    void compute() override { Ok_Click(); }
    void Ok_Click();
    void Calcola1();
    // Loads the picture of a rotation (degrees) from the data folder into
    // m_loaded; false, with a message and an empty picture, when it is
    // missing or unreadable.
    bool loadPicture(double rotation);
    void showPicture(const QImage& image);

    QLineEdit* Gio22;
    QLineEdit* Mes22;
    QLineEdit* Ann22;
    QLineEdit* Ore22;
    QLineEdit* Min22;
    QLineEdit* Sec22;
    QPushButton* ok;
    QPushButton* Esci;
    QLabel* Picture1;

    QImage m_loaded;  // the picture as loaded, at its own size
    QImage m_shown;   // the same with the drawing
    QString m_pictureFile;
    EphemerisWorkValues m_work;
};

}  // namespace orvo
