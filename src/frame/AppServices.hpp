#pragma once
// What the frame and its windows are given from outside: where the files are,
// the drives, the clock and the platform services. The program fills it from
// the real system; tests give temporary folders and recorders.

#include <functional>

#include "platform/Services.hpp"
#include "platform/WavePlayer.hpp"
#include "platform/clock.hpp"
#include "platform/drives.hpp"
#include "platform/files.hpp"

class QObject;

namespace orvo {

class WavePlayer;

struct AppServices {
    ProgramFiles files;
    DriveMap drives;
    Clock* clock = nullptr;
    Messenger* messages = nullptr;
    HelpService* help = nullptr;
    ProcessLauncher* launcher = nullptr;
    SaveDialog* saveDialog = nullptr;
    PrinterService* printer = nullptr;
    // Makes the player of a window that plays recordings, owned by parent;
    // unset: the windows play nothing.
    std::function<WavePlayer*(QObject* parent)> makeWavePlayer;
    // Twips per pixel of the screen; 0 takes it from the primary screen.
    double twipsPerPixel = 0.0;
};

}  // namespace orvo
