// The skin module gives the dialogs and controls of one thread a painted look without changing
// their code. Start it, set the defaults (core/defaults.h), then skin windows (objects/attach.h).
// Every call must come from the thread that started it.
#pragma once

#include <windows.h>

// Installs the hooks and the timer. Bitmaps, strings and sounds come from `resourceModule`.
// Returns false, and changes nothing, when the module is running already.
bool SubInitialize(int paletteBitmapId, HINSTANCE resourceModule);

// Gives every window its own look back and frees all that the module holds. Returns false when
// the module is not running.
bool SubTerminate();

// Sends a message to every skinned window.
void SubBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam);

// Windows tells only top-level windows of these changes, so the owner passes them on.
void SubPaletteChanged(HWND changer);
void SubQueryNewPalette();
void SubSysColorChange();

// Deletes the cached bitmaps and fonts that are not in use, as after a change of display mode.
void SubPurgeCache();
