#include "skin/module.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "skin/clock.h"
#include "skin/core/defaults.h"
#include "skin/core/environment.h"
#include "skin/core/free_resources.h"
#include "skin/core/window_util.h"
#include "skin/drawing/gdi_cache.h"
#include "skin/drawing/palette.h"
#include "skin/hooks.h"
#include "skin/objects/attach.h"
#include "skin/objects/registry.h"
#include "skin/tip/popup_window.h"
#include "winkit/guard.h"

namespace {

HHOOK callWndHook = nullptr;
HHOOK mouseHook = nullptr;
UINT_PTR timerId = 0;
SubClock moduleClock;

void CALLBACK SubTimerProc(HWND, UINT, UINT_PTR id, DWORD time) {
    if (id == timerId) winkit::Guarded([time] { moduleClock.Tick(time); });
}

HHOOK HookThread(int kind, HOOKPROC procedure) {
    return SetWindowsHookEx(kind, procedure, nullptr, GetCurrentThreadId());
}

void Unhook(HHOOK& hook) {
    if (hook) UnhookWindowsHookEx(std::exchange(hook, nullptr));
}

// The hook on sent messages sees every window's end, also where another subclasser has cut the
// skin's procedure out of the window's way.
void StartListening() {
    callWndHook = HookThread(WH_CALLWNDPROC, SubCallWndHookProc);
    mouseHook = HookThread(WH_MOUSE, SubMouseHookProc);
    moduleClock = {};
    timerId = SetTimer(nullptr, 0, SubClock::kPeriodMs, SubTimerProc);
}

void StopListening() {
    Unhook(callWndHook);
    Unhook(mouseHook);
    if (timerId) KillTimer(nullptr, std::exchange(timerId, 0));
}

// Dialogs come last: they put their controls back in place once those have their own size again.
void DetachAll() {
    std::vector<HWND> windows = SubObjects().Windows();
    std::partition(windows.begin(), windows.end(), std::not_fn(IsDialogWindow));
    for (const HWND window : windows) SubDetachWindow(window);
}

// No hook or window procedure may be left pointing into an unloaded library.
struct StopAtUnload {
    ~StopAtUnload() { winkit::Guarded(SubTerminate); }
};

}  // namespace

bool SubInitialize(int paletteBitmapId, HINSTANCE resourceModule) {
    // Made here, after all of the module's state, so that it is destroyed before any of it.
    static const StopAtUnload stopAtUnload;

    if (SubObjects().IsOpen()) return false;
    SubSetResourceModule(resourceModule);
    SubSetPaletteBitmap(paletteBitmapId);
    SubCreatePalette();
    SubReadSystemColors();
    SubObjects().SetOpen(true);
    StartListening();
    return true;
}

bool SubTerminate() {
    if (!SubObjects().IsOpen()) return false;
    SubObjects().SetOpen(false);
    StopListening();
    SubSharedTip().Hide();
    DetachAll();

    SubPurgeCache();
    SubSetPaletteBitmap(0);
    SubSetResourceModule(nullptr);
    SubSystem().slowMachine = true;
    SubReleaseFreeResourcesLibrary();
    return true;
}

void SubBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    for (const HWND window : SubObjects().Windows()) {
        if (SubFromHandle(window)) SendMessage(window, message, wParam, lParam);
    }
}

void SubPaletteChanged(HWND changer) {
    SubBroadcastMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(changer), 0);
}

void SubQueryNewPalette() { SubBroadcastMessage(WM_QUERYNEWPALETTE, 0, 0); }

void SubSysColorChange() {
    SubPurgeCache();
    SubReadSystemColors();
    SubBroadcastMessage(WM_WININICHANGE, 0, 0);
}

void SubPurgeCache() { SubPurgeGdiCache(0); }
