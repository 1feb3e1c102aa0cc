#pragma once
// The wave player over Qt Multimedia. The media player and the audio output
// are made at the first playback, so a window that never plays opens no
// audio device; on a system without an audio output nothing is played.

#include <memory>

#include "platform/WavePlayer.hpp"

class QAudioOutput;
class QMediaPlayer;

namespace orvo {

class QtWavePlayer final : public WavePlayer {
public:
    QtWavePlayer();
    ~QtWavePlayer() override;
    QtWavePlayer(const QtWavePlayer&) = delete;
    QtWavePlayer& operator=(const QtWavePlayer&) = delete;

    void play(const std::filesystem::path& file) override;
    void close() override;

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

}  // namespace orvo
