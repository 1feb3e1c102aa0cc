#include "platform/QtWavePlayer.hpp"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace orvo {

QtWavePlayer::QtWavePlayer() = default;

QtWavePlayer::~QtWavePlayer() { close(); }

void QtWavePlayer::play(const std::filesystem::path& file)
{
    close();
    if (!m_player) {
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
    }
    m_player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    m_player->play();
}

void QtWavePlayer::close()
{
    if (!m_player) return;
    m_player->stop();
    m_player->setSource(QUrl());
}

}  // namespace orvo
