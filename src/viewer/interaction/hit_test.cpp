/*
 * Finds what lies under a point of the display. The y coordinate picks an FC, a pass over its
 * frames gives both the frame hit and the nearest one with a text position, and from these
 * InfoAtPoint fills in the character, style, selection and kind. Last, it looks for a hotspot,
 * asking an embedded window first and the frame's own data after that.
 */
#include "viewer/interaction/hit_test.h"

#include <algorithm>

#include "viewer/frame/text_position.h"
#include "viewer/interaction/hotspot_target.h"
#include "viewer/winlayer/font_format.h"

namespace {

// A narrower gap above a line of text counts as part of that line.
constexpr int kLineGap = 15;

// Reading order: a frame comes before the point if it ends above it, or if its row has been
// reached and it starts no further right.
bool BeginsBefore(const RECT& rect, POINT point) {
    return rect.bottom <= point.y || (rect.top <= point.y && rect.left <= point.x);
}

bool OnRowOf(const RECT& rect, POINT point) { return rect.top <= point.y && point.y < rect.bottom; }

// Left of a line that does not start at the left edge, as a right-justified or centred one, its
// first frame is nearer than the end of the line above.
bool IsNearer(const RECT& rect, const RECT* nearest, POINT point) {
    // Frames are visited in order, so each one that begins before the point replaces the last, and
    // the final one wins. The first frame with a position is taken whatever its place.
    return !nearest || BeginsBefore(rect, point) ||
           (OnRowOf(rect, point) && !OnRowOf(*nearest, point));
}

int StyleOf(Viewer& viewer, const FrameRecord& frame) {
    FontRecord format;
    const bool known =
        frame.kind == FrameKind::kText && FontGetAttrs(viewer, frame.text.fontId, format, nullptr);
    // Font style 1 becomes 0; -1 stands for frames that are not text or whose font is unknown.
    return known ? format.styleId - 1 : -1;
}

bool PointInSelection(const Viewer& viewer, const PointInfo& info) {
    return SelectionContains(viewer.selection, {info.fcAddress, info.charOffset});
}

bool AskWindowAtPoint(const Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame,
                      POINT point, HotspotInfo& hotspot) {
    const RECT rect = viewer.ClientRect(fc, frame);
    // The rectangle's corner carries the question: a point at x 120 over a frame that starts at
    // 100 is sent as 20.
    hotspot.rect.left = point.x - rect.left;
    hotspot.rect.top = point.y - rect.top;
    hotspot.kind = HotspotKind::kUnanswered;
    return HotAskWindow(viewer, fc, frame, kEmbedHotspotAtPoint, hotspot);
}

// Sets the kind and its flag; returns the frame whose hotspot the point would be on.
const FrameRecord* Classify(const FramesAtPoint& found, PointInfo& info) {
    switch (found.hit->kind) {
        case FrameKind::kPicture:
        case FrameKind::kPictureHotspot:
        case FrameKind::kPictureRegion: info.kind = PointKind::kObject; return found.hit;
        case FrameKind::kWindow:
            info.kind = PointKind::kWindow;
            info.flags |= kPointOnWindow;
            info.window = found.hit->embed.window;
            return found.hit;
        default:
            if (found.nearest) {
                info.kind = PointKind::kText;
                info.flags |= kPointOnText;
            }
            // A border also ends up here, so the nearest frame, not the border, is searched for a
            // hotspot. With no nearest frame the kind stays kNothing.
            return found.nearest;
    }
}

}  // namespace

const LayoutFcRecord* LayoutFcAtY(const Viewer& viewer, int y) {
    for (const LayoutFcRecord& fc : viewer.fcs) {
        // FCs without characters are passed over. A point above the first of the others gets that
        // one, and a point below them all gets the last FC of the display.
        if (fc.charCount != 0 && viewer.display.top + fc.Bottom() >= y) return &fc;
    }
    return viewer.fcs.empty() ? nullptr : &viewer.fcs.back();
}

FramesAtPoint FrameAtPoint(const Viewer& viewer, POINT point, const LayoutFcRecord& fc) {
    const FrameRecord* nearest = nullptr;
    RECT nearestRect{};
    // These two lie under other frames, which take precedence.
    const FrameRecord* picture = nullptr;
    // Remembered while the search goes on, since a later frame at the same point may lie on top.
    const FrameRecord* border = nullptr;
    LONG textBottom = viewer.ClientOrigin(fc).y;  // of the text so far in the point's column

    for (const FrameRecord& frame : fc.frames) {
        if (frame.height <= 0 || viewer.IsClippedLine(fc, frame)) continue;
        const RECT rect = viewer.ClientRect(fc, frame);
        // This comes before the column test, so that a point beside the text still gets a nearest
        // frame.
        if (frame.HasPosition() && IsNearer(rect, nearest ? &nearestRect : nullptr, point)) {
            nearest = &frame;
            nearestRect = rect;
        }
        if (frame.width <= 0 || point.x < rect.left || point.x > rect.right) continue;

        const bool isText = frame.kind == FrameKind::kText;
        // With text so far down to 100, a line at 110 is hit from 101 on, so a point at 105
        // belongs to it. A line at 120 is too far below and keeps its own top. Where lines
        // overlap, the upper one keeps the shared rows.
        const LONG top = isText && rect.top - kLineGap < textBottom ? textBottom + 1 : rect.top;
        if (point.y < top || point.y > rect.bottom) {
            if (isText) textBottom = std::max(textBottom, rect.bottom);
        } else if (frame.kind == FrameKind::kPicture) {
            picture = &frame;
        } else if (frame.kind == FrameKind::kBorder) {
            border = &frame;
        } else {
            // The nearest frame returned here takes account of frames up to and including this
            // one, not those after it.
            return {&frame, nearest};
        }
    }
    return {picture ? picture : border, nearest};
}

// The result tells whether the point is on a hotspot, not whether `info` was filled in. Flags,
// kind and neededSize are reset before the first return; the character offset and the style are
// set once a frame is hit.
bool InfoAtPoint(Viewer& viewer, POINT point, PointInfo& info, HotspotInfo& hotspot) {
    info.flags = 0;
    info.kind = PointKind::kNothing;
    hotspot.neededSize = 0;
    const LayoutFcRecord* fc = LayoutFcAtY(viewer, point.y);
    if (!fc) return false;
    info.fcAddress = fc->Address();
    const FramesAtPoint found = FrameAtPoint(viewer, point, *fc);
    if (!found.hit) return false;

    const FrameRecord& frame = *found.hit;
    info.charOffset = FrameCharAtX(viewer, point.x, *fc, frame, Rounding::kDown);
    info.style = StyleOf(viewer, frame);
    // Needs the FC address and character offset set above.
    if (PointInSelection(viewer, info)) info.flags |= kPointInSelection;
    const FrameRecord* candidate = Classify(found, info);

    const RECT rect = viewer.ClientRect(*fc, frame);
    // FrameAtPoint also accepts the gap above a line and the right and bottom edges, which
    // PtInRect leaves out. Such points keep their text information but are on no hotspot.
    if (!candidate || !PtInRect(&rect, point)) return false;
    const bool onHotspot = (frame.kind == FrameKind::kWindow &&
                            AskWindowAtPoint(viewer, *fc, frame, point, hotspot)) ||
                           HotFillInfo(viewer, *fc, *candidate, hotspot);
    if (onHotspot) info.flags |= kPointOnHotspot;
    return onHotspot;
}
