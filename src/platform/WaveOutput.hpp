#pragma once
// The sound output of the program, in a module of its own beside the
// programs (orvo_sound): the program loads it, and with it the sound
// libraries, only when a recording is first played. Only this header is
// shared between the two, so that nothing of the program is linked twice.

#include <functional>
#include <memory>

#include <QString>
#include <QtPlugin>

namespace orvo {

// Plays one wave file at a time.
class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    // Starts path, replacing what plays. ended is called once, from the
    // event loop, when the playback has ended by itself: the end of the file
    // was reached, the file turned out unplayable, or there is no sound
    // device to play it on (then at once).
    virtual void play(const QString& path, std::function<void()> ended) = 0;
    // Stops the playback; its ended is not called.
    virtual void stop() = 0;
};

// What the module gives.
class WaveOutputModule {
public:
    virtual ~WaveOutputModule() = default;
    virtual std::unique_ptr<WaveOutput> makeOutput() = 0;
};

// The module's file name, without its suffix.
inline constexpr const char* kWaveModuleName = "orvo_sound";

}  // namespace orvo

#define ORVO_WAVE_OUTPUT_MODULE_IID "org.orvo.WaveOutputModule/1"
Q_DECLARE_INTERFACE(orvo::WaveOutputModule, ORVO_WAVE_OUTPUT_MODULE_IID)
