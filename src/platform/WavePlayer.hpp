#pragma once
// The sound device of the atlas windows: plays one wave file at a time while
// the window stays usable. A window owns its player and closes it when it
// closes, by whatever means.

#include <filesystem>
#include <functional>
#include <memory>

namespace orvo {

class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Closes the device, opens file and plays it from its beginning; returns
    // at once. A file that is missing or cannot be played stays silent.
    virtual void play(const std::filesystem::path& file) = 0;
    // Stops any playback and closes the device; harmless when it is closed.
    virtual void close() = 0;
};

// Makes one player for a window.
using WavePlayerFactory = std::function<std::unique_ptr<WavePlayer>()>;

}  // namespace orvo
