/*
 * Tick does the periodic work, with a deadline each for the hover check and the cache, while
 * object timers run on every tick unless kSubPassive is set. Deadlines that were never set count
 * as passed, so the first tick does both jobs.
 */
#include "skin/clock.h"

#include "skin/core/environment.h"
#include "skin/core/free_resources.h"
#include "skin/core/window_util.h"
#include "skin/drawing/gdi_cache.h"
#include "skin/objects/registry.h"
#include "skin/tip/popup_window.h"

namespace {

constexpr DWORD kHoverCheckMs = 1000;
constexpr DWORD kPurgeMs = 60 * 1000;
constexpr DWORD kCacheLifeMs = 5 * 60 * 1000;
constexpr int kAmpleResourcesPercent = 20;

HWND WindowUnderCursor() {
    POINT cursor{};
    GetCursorPos(&cursor);
    const HWND window = WindowFromPoint(cursor);
    // WindowFromPoint passes over disabled windows, so the children are searched as well. That
    // search expects client coordinates, hence the mapping.
    const HWND child =
        ChildWindowFromPointEx(window, MapPoint(cursor, nullptr, window), CWP_SKIPINVISIBLE);
    return child ? child : window;
}

// The mouse hook hears nothing when the mouse leaves for a window of another thread.
void EndStaleHover() {
    if (SubObjects().Find(WindowUnderCursor())) return;
    SubObjects().SetHoverObject(nullptr);
    SubSharedTip().Hide();
}

void RunObjectTimers(DWORD now) {
    for (const HWND window : SubObjects().TimedWindows()) {
        // Each window is looked up just before its turn and skipped if it has no object by then.
        if (const SubWndPtr object = SubObjects().Find(window)) object->RunTimers(now);
    }
}

}  // namespace

void SubClock::Tick(DWORD now) {
    if (hoverCheck_.HasPassed(now)) {
        hoverCheck_.Set(now, kHoverCheckMs);
        EndStaleHover();
    }
    if (purge_.HasPassed(now)) {
        purge_.Set(now, kPurgeMs);
        SubAgeCache(now, SubGetFreeResources());
    }
    if (!SubHasOption(kSubPassive)) RunObjectTimers(now);
}

void SubAgeCache(DWORD now, int freeResourcesPercent) {
    SubPurgeGdiCache(freeResourcesPercent >= kAmpleResourcesPercent ? now - kCacheLifeMs : 0);
}
