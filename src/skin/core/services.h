// The calls by which the skin makes itself heard or starts another program. Tests replace them.
#pragma once

#include <windows.h>

#include <mmsystem.h>

struct SubSystemServices {
    decltype(&waveOutGetNumDevs) countWaveDevices = waveOutGetNumDevs;
    decltype(&sndPlaySoundA) playSound = sndPlaySoundA;
    decltype(&MessageBeep) beep = MessageBeep;
    decltype(&WinHelpA) showHelp = WinHelpA;
};

inline SubSystemServices& SubServices() {
    static SubSystemServices services;
    return services;
}
