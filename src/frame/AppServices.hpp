#pragma once
// What the frame and its windows are given from outside: where the files are,
// the drives, the clock and the platform services. The program fills it from
// the real system; tests give temporary folders and recorders.

#include "platform/Services.hpp"
#include "platform/WavePlayer.hpp"
#include "platform/clock.hpp"
#include "platform/drives.hpp"
#include "platform/files.hpp"

namespace orvo {

struct AppServices {
    ProgramFiles files;
    DriveMap drives;
    Clock* clock = nullptr;
    Messenger* messages = nullptr;
    HelpService* help = nullptr;
    ProcessLauncher* launcher = nullptr;
    SaveDialog* saveDialog = nullptr;
    // Makes the sound device of a window that plays recordings; empty: silent.
    WavePlayerFactory wavePlayers;
    // Twips per pixel of the screen; 0 takes it from the primary screen.
    double twipsPerPixel = 0.0;
};

}  // namespace orvo
