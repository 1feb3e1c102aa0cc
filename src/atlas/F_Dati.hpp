#pragma once
// Information about the Moon: sixteen topics shown as text, each with a
// spoken recording played on request, and for the Moon's interior a picture
// beside the text.

#include <string>

#include <QString>

#include "frame/ChildWindow.hpp"

class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace orvo {

class WavePlayer;

class F_Dati final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_Dati(WindowHost& host);

    // The text of the topic shown (Windows-1252), each line followed by a
    // line feed, and the recording of that topic (empty when it cannot be
    // a file of the recordings' folder).
    const std::string& topicText() const { return m_topicText; }
    QString topicWaveFile() const { return m_topicWaveFile; }
    // The player of the window's recordings; null when the program plays none.
    WavePlayer* player() const { return MMControl1; }

protected:
    void unloaded() override;

private:
    void Combo1_Click();
    void moti();
    void audiobut_Click();
    void Stopaudiobut_Click();
    void MMControl1_Done();
    void Mostra_Click();
    void testo_Click();
    // Shows the button of the shared place that matches the audio state.
    void showAudioState();
    void setTextWidth(double twips);

    QComboBox* Combo1;
    QTextBrowser* RichTextBox1;
    QLabel* Picture1;
    QPushButton* Mostra;
    QPushButton* esci;
    QPushButton* Audiobut;
    QPushButton* Stopaudiobut;
    QPushButton* testo;
    WavePlayer* MMControl1 = nullptr;

    std::string m_topicText;
    QString m_topicWaveFile;
};

}  // namespace orvo
