/*
 * Plays one recording at a time through an output that a plugin makes on first use. Each accepted
 * play takes a number, which its end callback carries back to ended() to be checked before
 * finished is emitted. The fake keeps the same playing state without any sound.
 */
#include "platform/WavePlayer.hpp"

#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTimer>

#include "platform/WaveOutput.hpp"

namespace orvo {

namespace {

bool playableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

}  // namespace

QtWavePlayer::QtWavePlayer(QString moduleFolder, QObject* parent)
    : WavePlayer(parent), m_moduleFolder(std::move(moduleFolder))
{
}

QtWavePlayer::~QtWavePlayer() = default;

WaveOutput* QtWavePlayer::output()
{
    if (!m_moduleTried) {
        // Set before loading, so a failed load is not tried again at later plays.
        m_moduleTried = true;
        QPluginLoader loader(QDir(m_moduleFolder).filePath(QString::fromLatin1(kWaveModuleName)));
        if (auto* module = qobject_cast<WaveOutputModule*>(loader.instance())) m_output = module->makeOutput();
    }
    return m_output.get();
}

bool QtWavePlayer::play(const QString& path)
{
    stop();
    if (!playableFile(path)) return false;
    m_playing = true;
    const unsigned playback = ++m_playback;
    auto end = [this, playback] { ended(playback); };
    if (WaveOutput* out = output())
        out->play(path, end);
    else
        QTimer::singleShot(0, this, end);  // no way to play: over at once
    return true;
}

void QtWavePlayer::stop()
{
    if (!m_playing) return;
    m_playing = false;
    if (m_output) m_output->stop();
}

void QtWavePlayer::ended(unsigned playback)
{
    // If play 2 replaces play 1, a late end of 1 finds m_playback at 2 and is dropped; after
    // stop(), m_playing is already false.
    if (!m_playing || playback != m_playback) return;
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
