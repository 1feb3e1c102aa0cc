// The recordings with the program's own player and its sound module (the
// build's). On a machine with a sound device (skipped where there is none) a
// recording plays to its end and one that cannot be read ends each time it is
// played. Without a device a playback ends at once, so that "&Audio" of the
// topics window comes back by itself: there PulseAudio is pointed at a server
// that does not exist, so that no device is found whatever the machine has.

#include <gtest/gtest.h>

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QPluginLoader>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "atlas/F_Dati.hpp"
#include "atlas/atlas_text.hpp"
#include "atlas/moon_topics.hpp"
#include "platform/WaveOutput.hpp"
#include "platform/WavePlayer.hpp"
#include "ui_fakes.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kDelivered = fs::path(ORVO_PROGRAM_DATA_DIR);
const char* kSite = "12.5,41.9,\"Roma\",\"\",1,\"S\",\"C:\\ORVO_4_0_1\"\r\n";
constexpr int kBackWithinMs = 1000;
// With a device: how long a one-second recording may take to be heard to its
// end, and how much earlier than its length the end may be told.
constexpr int kPlayedWithinMs = 10000;
constexpr int kEndToldEarlyMs = 100;

// A wave file of the delivered form: 8-bit PCM at 11 025 Hz, one channel,
// seconds long, a quiet tone.
std::string pcmWave(int seconds)
{
    const std::uint32_t rate = 11025, samples = rate * static_cast<std::uint32_t>(seconds);
    std::string w;
    auto put = [&w](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) w += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    w += "RIFF";
    put(36 + samples, 4);
    w += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate, 4), put(1, 2), put(8, 2);
    w += "data";
    put(samples, 4);
    for (std::uint32_t i = 0; i < samples; ++i) w += static_cast<char>(i % 25 < 12 ? 0x90 : 0x70);
    return w;
}

struct NoDeviceFixture : orvo::test::FrameFixture {
    NoDeviceFixture()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/orvo-no-sound");
        services.makeWavePlayer = [](QObject* parent) -> orvo::WavePlayer* {
            return new orvo::QtWavePlayer(QStringLiteral(ORVO_SOUND_MODULE_DIR), parent);
        };
        program.write("coorDINA.GEO", kSite);
        for (const char* f : {"datilun.txt", "motilun.txt"})
            fs::copy_file(kDelivered / f, program.path() / f);
        const orvo::InfoTopic& first = orvo::kInfoTopics[0];
        const auto text =
            orvo::TopicText(orvo::test::slurp(kDelivered / first.FileName), first.FirstLine, first.LastLine);
        fs::create_directories(program.path() / "ORVO_4_0_1" / "lunawave");
        program.write("ORVO_4_0_1/lunawave/" + *orvo::Windows1252ToUtf8(orvo::RecordingName(text)) + ".wav",
                      pcmWave(120));
        frame().setDataPath(QStringLiteral("C:\\ORVO_4_0_1"));
    }
};

// Lets events run until done() holds or ms have passed; whether it holds.
template <class Done>
bool within(int ms, Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QTest::qWait(10);
    return done();
}

bool hasSoundDevice() { return !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace

// The player without its module is silent and ends every playback at once,
// as without a device: the tests below would pass without it.
TEST(SoundModule, LoadsFromTheProgramFolder)
{
    const QDir folder(QStringLiteral(ORVO_SOUND_MODULE_DIR));
    QPluginLoader loader(folder.filePath(QString::fromLatin1(orvo::kWaveModuleName)));
    EXPECT_NE(qobject_cast<orvo::WaveOutputModule*>(loader.instance()), nullptr) << loader.errorString().toStdString();
}

TEST(SoundWithoutDevice, TheTopicsAudioButtonComesBackWithinASecond)
{
    NoDeviceFixture f;
    auto* w = qobject_cast<orvo::F_Dati*>(f.frame().showWindow(QStringLiteral("F_Dati")));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    auto* audio = f.find<QPushButton>(QStringLiteral("Audiobut"));
    auto* stop = f.find<QPushButton>(QStringLiteral("Stopaudiobut"));
    QTest::mouseClick(audio, Qt::LeftButton);
    EXPECT_TRUE(stop->isVisibleTo(w));  // the playback started
    EXPECT_TRUE(within(kBackWithinMs, [&] { return audio->isVisibleTo(w) && !stop->isVisibleTo(w); }));
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(SoundWithoutDevice, APlaybackEndsByItselfWithinASecond)
{
    NoDeviceFixture f;
    orvo::QtWavePlayer player(QStringLiteral(ORVO_SOUND_MODULE_DIR));
    QSignalSpy finished(&player, &orvo::WavePlayer::finished);
    const fs::path wave = f.program.path() / "lunga.wav";
    f.program.write("lunga.wav", pcmWave(30));
    ASSERT_TRUE(player.play(QString::fromStdString(wave.string())));
    EXPECT_TRUE(within(kBackWithinMs, [&] { return !player.isPlaying(); }));
    EXPECT_EQ(finished.count(), 1);
}

// The tests with a device come last: a test without one points PulseAudio at
// nothing for the rest of its process (ctest runs each test alone).
TEST(SoundWithDevice, ARecordingPlaysToItsEnd)
{
    if (!hasSoundDevice()) GTEST_SKIP() << "no sound device";
    orvo::test::TempDir dir;
    const fs::path wave = dir.write("uno.wav", pcmWave(1));
    orvo::QtWavePlayer player(QStringLiteral(ORVO_SOUND_MODULE_DIR));
    QSignalSpy finished(&player, &orvo::WavePlayer::finished);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(player.play(QString::fromStdString(wave.string())));
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(finished.wait(kPlayedWithinMs));
    EXPECT_GE(clock.elapsed(), 1000 - kEndToldEarlyMs);  // heard, not over at once
    EXPECT_FALSE(player.isPlaying());
}

TEST(SoundWithDevice, AnUnreadableRecordingEndsEachTimeItIsPlayed)
{
    if (!hasSoundDevice()) GTEST_SKIP() << "no sound device";
    orvo::test::TempDir dir;
    const fs::path wave = dir.write("rotta.wav", std::string("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24));
    orvo::QtWavePlayer player(QStringLiteral(ORVO_SOUND_MODULE_DIR));
    QSignalSpy finished(&player, &orvo::WavePlayer::finished);
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(player.play(QString::fromStdString(wave.string())));
        ASSERT_TRUE(finished.count() == time || finished.wait(kPlayedWithinMs));
        EXPECT_EQ(finished.count(), time);
        EXPECT_FALSE(player.isPlaying());
    }
}
