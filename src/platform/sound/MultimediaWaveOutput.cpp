// The module orvo_sound: the wave output over Qt Multimedia's sound effect,
// which reads wave files itself and needs no media pipeline.

#include <utility>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "platform/WaveOutput.hpp"

namespace orvo {

namespace {

class MultimediaWaveOutput final : public WaveOutput {
public:
    MultimediaWaveOutput()
    {
        QObject::connect(&m_effect, &QSoundEffect::playingChanged, &m_context, [this] {
            if (!m_effect.isPlaying() && m_effect.status() != QSoundEffect::Loading) end();
        });
        QObject::connect(&m_effect, &QSoundEffect::statusChanged, &m_context, [this] {
            if (m_effect.status() == QSoundEffect::Error) end();
        });
    }

    void play(const QString& path, std::function<void()> ended) override
    {
        stop();
        m_ended = std::move(ended);
        // Without a device the sound effect would wait for good: the
        // playback ends at once instead.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            QTimer::singleShot(0, &m_context, [this] { end(); });
            return;
        }
        m_effect.setAudioDevice(device);
        // The sound effect keeps a source it could not read as failed and
        // would not try it again: it is dropped, so that the file is read anew.
        if (m_effect.status() == QSoundEffect::Error) m_effect.setSource(QUrl());
        m_effect.setSource(QUrl::fromLocalFile(path));
        m_effect.play();
    }

    void stop() override
    {
        m_ended = nullptr;
        m_effect.stop();
    }

private:
    void end()
    {
        if (auto ended = std::exchange(m_ended, nullptr)) ended();
    }

    std::function<void()> m_ended;  // set while a playback runs
    QSoundEffect m_effect;
    QObject m_context;  // receives the effect's signals and the timer; goes first
};

}  // namespace

class MultimediaWaveModule final : public QObject, public WaveOutputModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVO_WAVE_OUTPUT_MODULE_IID)
    Q_INTERFACES(orvo::WaveOutputModule)

public:
    std::unique_ptr<WaveOutput> makeOutput() override { return std::make_unique<MultimediaWaveOutput>(); }
};

}  // namespace orvo

#include "MultimediaWaveOutput.moc"
