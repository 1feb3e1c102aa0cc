#include "platform/WavePlayer.hpp"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace orvo {

namespace {

bool playableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

}  // namespace

QtWavePlayer::QtWavePlayer(QObject* parent) : WavePlayer(parent) {}

bool QtWavePlayer::play(const QString& path)
{
    stop();
    if (!playableFile(path)) return false;
    if (!m_effect) {
        m_effect = new QSoundEffect(this);
        connect(m_effect, &QSoundEffect::playingChanged, this, [this] {
            if (!m_effect->isPlaying() && m_effect->status() != QSoundEffect::Loading) ended();
        });
        connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
            if (m_effect->status() == QSoundEffect::Error) ended();
        });
    }
    m_playing = true;
    m_effect->setSource(QUrl::fromLocalFile(path));
    m_effect->play();
    return true;
}

void QtWavePlayer::stop()
{
    if (!m_playing) return;
    m_playing = false;
    m_effect->stop();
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
