#pragma once
// Playback of the atlas recordings (wave files). A window owns its player:
// one recording at a time, played in the background while the window stays
// usable. The program plays through the sound module beside it (see
// WaveOutput.hpp), loaded at the first play; tests use the fake, which
// records what it was asked and finishes when told to.

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

namespace orvo {

class WaveOutput;

class WavePlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Plays the wave file at path, first stopping what plays. False, with
    // nothing playing, when the file is not a readable regular file.
    virtual bool play(const QString& path) = 0;
    // Stops the playback; nothing happens when nothing plays. Emits no finished.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

signals:
    // The playback has ended by itself: the end of the file was reached, the
    // file turned out unplayable, or there is no sound device (then at
    // once). Not emitted by stop() or by a play() that replaces the recording.
    void finished();
};

class QtWavePlayer final : public WavePlayer {
    Q_OBJECT

public:
    // moduleFolder holds the sound module (the program's own folder).
    explicit QtWavePlayer(QString moduleFolder, QObject* parent = nullptr);
    ~QtWavePlayer() override;

    bool play(const QString& path) override;
    void stop() override;
    bool isPlaying() const override { return m_playing; }

private:
    // The output of the module, loaded at the first call; null when the
    // module cannot be loaded (then nothing is ever heard).
    WaveOutput* output();
    void ended(unsigned playback);

    QString m_moduleFolder;
    std::unique_ptr<WaveOutput> m_output;
    bool m_moduleTried = false;
    bool m_playing = false;
    unsigned m_playback = 0;  // counts the plays: the end of a replaced one is ignored
};

// The player of the tests: play() succeeds for an existing regular file and
// records its path; finish() ends the playback as the end of the file would.
class FakeWavePlayer final : public WavePlayer {
    Q_OBJECT

public:
    using WavePlayer::WavePlayer;

    bool play(const QString& path) override;
    void stop() override;
    bool isPlaying() const override { return m_playing; }

    // Ends a playback that is running, emitting finished.
    void finish();

    QStringList played;   // every path play() was given, in order
    int stops = 0;        // calls of stop() that ended a playback

private:
    bool m_playing = false;
};

}  // namespace orvo
