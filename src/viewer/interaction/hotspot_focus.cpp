/*
 * Moves the keyboard focus among the visible hotspots and inverts the frames that show it. In
 * viewer.focus, a set FC with serial 0 means that an embedded window has the focus and looks after
 * its own hotspots. HotTab lets such a window move on within itself first, then drops the focus
 * and walks the frames until one takes it. HotShowAll marks with the same inversion, so each of
 * the two begins by ending what the other left.
 */
#include "viewer/interaction/hotspot_focus.h"

#include <algorithm>
#include <utility>

#include "viewer/frame/frame_paint.h"
#include "viewer/interaction/frame_walk.h"
#include "viewer/interaction/hotspot_target.h"
#include "viewer/winlayer/embed_window.h"

namespace {

FramePlace FocusPlace(const Viewer& viewer) { return {viewer.focus.fc, viewer.focus.frame}; }

// The embedded window that has the focus on one of its own hotspots, if any.
HWND FocusedWindow(const Viewer& viewer) {
    const bool inWindow = viewer.focus.fc && viewer.focus.serial == 0;
    return inWindow ? FocusPlace(viewer).Frame().embed.window : nullptr;
}

// Edges that merely touch do not count: a frame whose bottom equals display.top is not visible.
// Embedded windows pass without being hotspots, since they may hold some.
bool HotIsVisible(const Viewer& viewer, FramePlace place) {
    const FrameRecord& frame = place.Frame();
    if (!viewer.window || (!frame.isHotspot && frame.kind != FrameKind::kWindow)) return false;
    const RECT rect = viewer.ClientRect(*place.fc, frame);
    const RECT& display = viewer.display;
    return rect.top < display.bottom && rect.bottom > display.top && rect.left < display.right &&
           rect.right > display.left && !viewer.IsClippedLine(*place.fc, frame);
}

// Inverts, so a second call takes the mark off again. A window's highlight is set from
// viewer.focus instead, which must be up to date before the call.
void ToggleMark(Viewer& viewer, FramePlace place) {
    const FrameRecord& frame = place.Frame();
    if (frame.kind == FrameKind::kWindow) {
        EmbedHighlight(frame.embed.window, frame.hotspotSerial == viewer.focus.serial, 0);
    }
    DrawFcFrames(viewer, *place.fc, viewer.ClientOrigin(*place.fc).x, viewer.display.top, nullptr,
                 place.index, place.index + 1, DrawMode::kInvertOnly);
}

bool BelongsTo(const FrameRecord& frame, int32_t serial) {
    return frame.isHotspot && frame.hotspotSerial == serial;
}

// Toggles the mark of all frames of one hotspot.
void HotRedraw(Viewer& viewer, LayoutFcRecord& fc, int32_t serial) {
    for (int i = 0; i < std::ssize(fc.frames); ++i) {
        if (BelongsTo(fc.frames[i], serial)) ToggleMark(viewer, {&fc, i});
    }
}

// Returns the serial of the hotspot that had the focus, or 0.
int32_t DropFocus(Viewer& viewer) {
    // The focus is cleared before the redraw, because ToggleMark compares with viewer.focus to
    // switch a window's highlight off.
    const HotspotFocus old = std::exchange(viewer.focus, {});
    if (!old.fc) return 0;
    HotRedraw(viewer, *old.fc, old.serial);
    return old.serial;
}

bool FocusWindow(Viewer& viewer, FramePlace place, bool forward) {
    const WPARAM request = forward ? kEmbedFocusForward : kEmbedFocusBackward;
    if (!EmbedSend(place.Frame().embed.window, EWIN_FOCUS, request)) return false;
    viewer.focus = {place.fc, place.index, 0};
    return true;
}

bool FocusHotspot(Viewer& viewer, FramePlace place, bool forward, int32_t oldSerial) {
    const int32_t serial = place.Frame().hotspotSerial;
    // A hotspot can span several frames; without the test on oldSerial the walk could stop at
    // another frame of the one just left.
    if (!place.Frame().isHotspot || serial == oldSerial) return false;
    // Going backward, the walk can meet a later frame of the hotspot first, so the index is moved
    // to its first one. The search finds at least the frame itself.
    if (!forward) {
        const std::vector<FrameRecord>& frames = place.fc->frames;
        const auto first = std::ranges::find_if(
            frames, [&](const FrameRecord& frame) { return BelongsTo(frame, serial); });
        place.index = static_cast<int>(first - frames.begin());
    }
    viewer.focus = {place.fc, place.index, serial};
    HotRedraw(viewer, *place.fc, serial);
    return true;
}

}  // namespace

bool HotFocusInfo(const Viewer& viewer, HotspotInfo& info) {
    const FramePlace place = FocusPlace(viewer);
    if (viewer.DisplayIsEmpty() || !place) return false;
    return FocusedWindow(viewer)
               ? HotAskWindow(viewer, *place.fc, place.Frame(), kEmbedFocusedHotspot, info)
               : HotFillInfo(viewer, *place.fc, place.Frame(), info);
}

bool HotTab(Viewer& viewer, bool forward) {
    if (viewer.DisplayIsEmpty()) return false;
    // This drops the focus too, so `from` has to be read after it.
    if (viewer.showAllHotspots) HotShowAll(viewer, false);
    const FramePlace from = FocusPlace(viewer);
    if (FocusedWindow(viewer) && FocusWindow(viewer, from, forward)) return true;

    const int32_t oldSerial = DropFocus(viewer);
    // A window within a hotspot has its own hotspots after that one, in reading order.
    const auto takesFocus = [&](FramePlace place) {
        if (!HotIsVisible(viewer, place)) return false;
        return forward ? FocusHotspot(viewer, place, true, oldSerial) ||
                             FocusWindow(viewer, place, true)
                       : FocusWindow(viewer, place, false) ||
                             FocusHotspot(viewer, place, false, oldSerial);
    };
    return static_cast<bool>(FindFrame(viewer, from, forward, takesFocus));
}

bool HotShowAll(Viewer& viewer, bool on) {
    // The window is told first, as DropFocus clears the field by which FocusedWindow finds it.
    EmbedSend(FocusedWindow(viewer), EWIN_FOCUS, kEmbedFocusLose);
    DropFocus(viewer);
    // Marks are inverted, so a repeated call would turn them the wrong way round. The focus is
    // gone even when this returns false.
    if (viewer.showAllHotspots == on) return false;

    viewer.showAllHotspots = on;
    for (LayoutFcRecord& fc : viewer.fcs) {
        for (int i = 0; i < std::ssize(fc.frames); ++i) {
            if (!HotIsVisible(viewer, {&fc, i})) continue;
            EmbedSend(fc.frames[i].embed.window, EWIN_FOCUS,
                      on ? kEmbedFocusShowAll : kEmbedFocusLose);
            ToggleMark(viewer, {&fc, i});
        }
    }
    return true;
}
