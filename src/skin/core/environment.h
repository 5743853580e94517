// What all skin objects share: the options, the resource module and the system's settings.
#pragma once

#include <windows.h>

#include <string>

enum SubOption : DWORD {
    kSubNoDefaultTracking = 0x01,  // the default button does not follow the focus
    kSubLiveText = 0x02,           // texts are read from the window, not from the cached copy
    kSubNoRescale = 0x04,          // dialogs keep their size
    kSubNoChildRedraw = 0x08,      // a painted parent leaves its unskinned children alone
    kSubNoHover = 0x10,
    kSubPassive = 0x20,     // controls paint themselves, and the objects' timers stop
    kSubReserved = 0x80,    // never stored
    kSubSelfPaint = 0x100,  // each object paints itself, over what is on the screen
};

void SubSetOptions(DWORD options);
DWORD SubGetOptions();
// Whether any of the bits is set.
bool SubHasOption(DWORD bits);

// The module that holds the skin's bitmaps, strings and sounds; null while the skin is stopped.
HINSTANCE SubGetResourceModule();
void SubSetResourceModule(HINSTANCE module);
// A string of the resource module; empty when it is missing.
std::string SubLoadString(int id);

// The user's display settings, as last read.
struct SubSystemLook {
    bool highContrast = false;
    bool slowMachine = false;  // no hover effects, no animation on events
    COLORREF windowText = 0;
    COLORREF window = 0;
    // Blends of the two, for high-contrast mode.
    COLORREF lightGray = 0;
    COLORREF middleGray = 0;
    COLORREF darkGray = 0;
};

SubSystemLook& SubSystem();
void SubReadSystemColors();
// Sets the two colours and their blends.
void SubUseSystemColors(COLORREF windowText, COLORREF window);

// Mixes two colours per channel, `eighths` of 8 parts being `first`. Palette-relative.
COLORREF SubBlendColors(COLORREF first, COLORREF second, int eighths = 4);

// Converts a font's height and width from points to the pixels of `dc`, two points larger in
// high-contrast mode. Does nothing when either argument is null.
void SubPointsToPixels(HDC dc, LOGFONT* font);
