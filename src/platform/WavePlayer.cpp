#include "platform/WavePlayer.hpp"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace orvo {

namespace {

bool playableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

}  // namespace

QtWavePlayer::QtWavePlayer(QObject* parent)
    : WavePlayer(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) ended();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString&) {
        if (error != QMediaPlayer::NoError) ended();
    });
}

bool QtWavePlayer::play(const QString& path)
{
    stop();
    if (!playableFile(path)) return false;
    m_playing = true;
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
    return true;
}

void QtWavePlayer::stop()
{
    if (!m_playing) return;
    m_playing = false;
    m_player->stop();
    m_player->setSource(QUrl());
}

void QtWavePlayer::ended()
{
    if (!m_playing) return;
    m_playing = false;
    emit finished();
}

bool FakeWavePlayer::play(const QString& path)
{
    stop();
    played << path;
    if (!playableFile(path)) return false;
    m_playing = true;
    return true;
}

void FakeWavePlayer::stop()
{
    if (!m_playing) return;
    m_playing = false;
    ++stops;
}

void FakeWavePlayer::finish()
{
    if (!m_playing) return;
    m_playing = false;
    emit finished();
}

}  // namespace orvo
