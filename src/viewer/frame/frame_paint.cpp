/*
 * Paints laid-out frames by walking from the viewer's FCs to their frames and handing each frame
 * to the routine for its kind. Coordinates gather on the way: the display corner less the sideways
 * scroll, then the FC's y, then the frame's own offset. Rows outside the update rectangle are
 * skipped, first for whole FCs and then for single frames.
 */
#include "viewer/frame/frame_paint.h"

#include <span>

#include "viewer/frame/border.h"
#include "viewer/frame/picture_frames.h"
#include "viewer/frame/search_hits.h"
#include "viewer/frame/window_frames.h"

namespace {

// Both ends are inclusive: with an update from 10 to 20, a frame whose bottom is 10 is still
// drawn. Without an update everything meets it.
bool MeetsRows(const RECT* update, int top, int bottom) {
    return !update || (bottom >= update->top && top <= update->bottom);
}

}  // namespace

void FramePaint(Viewer& viewer, const RECT& update) {
    const int x = viewer.display.left - viewer.horizontal.offset;
    for (const LayoutFcRecord& fc : viewer.fcs) {
        DrawFcFrames(viewer, fc, x, viewer.display.top, &update, 0, fc.frames.size());
    }
}

void DrawFcFrames(Viewer& viewer, const LayoutFcRecord& fc, int x, int y, const RECT* update,
                  int first, int end, DrawMode mode) {
    y += fc.y;
    if (!MeetsRows(update, y, y + fc.height)) return;
    // subspan takes a count, not an end: frames [2, 5) are subspan(2, 3).
    for (const FrameRecord& frame : std::span(fc.frames).subspan(first, end - first)) {
        // A window that has left the display must hear of it, to be hidden.
        const bool wanted =
            frame.kind == FrameKind::kWindow || MeetsRows(update, y + frame.y, y + frame.Bottom());
        if (wanted && !viewer.IsClippedLine(fc, frame)) DrawFrame(viewer, fc, frame, x, y, mode);
    }
}

void DrawFrame(Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame, int x, int y,
               DrawMode mode) {
    const bool invertOnly = mode == DrawMode::kInvertOnly;
    switch (frame.kind) {
        case FrameKind::kText:
            // Only text has a separate way to draw its hits alone; the other kinds treat this mode
            // like the normal one.
            if (mode == DrawMode::kHitsOnly) return HitDrawObjectRects(viewer, frame, x, y);
            return DrawTextFrame(viewer, fc.Text(), frame, x, y, nullptr, invertOnly);
        case FrameKind::kPicture: return DrawBitmapFrame(viewer, frame, x, y, invertOnly);
        case FrameKind::kPictureHotspot: return DrawHotspotFrame(viewer, frame, x, y, invertOnly);
        case FrameKind::kBorder: return DrawBoxBorder(viewer, frame, x, y);
        case FrameKind::kWindow: return DrawWindowFrame(viewer, frame, x, y);
        case FrameKind::kPictureRegion:
            // Hits are drawn by inverting, so doing it while only hotspot marks are toggled could
            // remove hits already on the screen.
            if (!invertOnly) HitInvertObjectRects(viewer, frame, x, y);
            return;
        default: return;
    }
}
