#include "platform/QtWavePlayer.hpp"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace orvo {

QtWavePlayer::QtWavePlayer() = default;

QtWavePlayer::~QtWavePlayer() { close(); }

void QtWavePlayer::play(const std::filesystem::path& file)
{
    close();
    // Without a sound card the media backends fail inside their own threads:
    // the recording is then not played at all.
    if (QMediaDevices::defaultAudioOutput().isNull()) return;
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
