/*
 * Turns a search hit or a text address into a place on the display. A lookup that may move the
 * layout goes through SeekPlace: SeekFc steps the layout until an FC holds the address, and a
 * callback then finds the rectangle or point on that FC. The distance stepped is counted along the
 * way, because a failed lookup hands it to LayoutPutBack to undo the movement. ScrollAfterSeek
 * takes the same distance when a further scroll follows.
 */
#include "viewer/frame/locate.h"

#include "engine/fts/search/highlight_array.h"
#include "viewer/frame/layout_engine.h"
#include "viewer/frame/search_hits.h"
#include "viewer/records/viewer.h"

namespace {

const LayoutFcRecord* LaidOutFcAt(const Viewer& viewer, TextAddress address) {
    for (const LayoutFcRecord& fc : viewer.fcs) {
        if (FcHoldsAddress(fc, address)) return &fc;
    }
    return nullptr;
}

// Compares blocks alone, leaving offsets to the search through the FCs. An end of kNoAddress
// leaves the region open at the bottom.
bool BlockIsInRegion(const Viewer& viewer, TextAddress address) {
    const int32_t block = TextBlock(address);
    return block >= RecordBlock(viewer.RegionStart()) &&
           (viewer.RegionEnd() == kNoAddress || block <= RecordBlock(viewer.RegionEnd()));
}

// Moves the layout one FC towards the address. False when that cannot bring it any nearer.
bool StepTowards(Viewer& viewer, TextAddress address, bool backward, int& moved) {
    // Looked up anew at each use, since LayoutFill can put another FC at the edge.
    const auto edge = [&]() -> const LayoutFcRecord& {
        return backward ? viewer.fcs.front() : viewer.fcs.back();
    };
    const TextAddress start = FrameTextAddress(edge(), 0);
    // The edge FC already starts at or beyond the address, so more layout on that side cannot
    // uncover it.
    if (backward ? address >= start : address < start) return false;

    const RecordAddress before = edge().Address();
    // Brings the edge FC just inside the display, so that a row beyond it has to be filled. Going
    // back from y = -30 gives 31, which puts the top at 1; going forward with a display height of
    // 400 and a bottom at 450 gives -51, which puts the bottom at 399.
    const int delta = backward ? 1 - edge().y : viewer.DisplayHeight() - edge().Bottom() - 1;
    Status error = kOk;
    moved += LayoutFill(viewer, delta, error);
    const RecordAddress after = edge().Address();
    // An edge that has not advanced ends the search; without this test SeekFc could loop forever.
    return error == kOk && (backward ? after < before : after > before);
}

// Lays out until an FC holds the address, adding the distance to `moved`; when none does, the
// layout is put back.
const LayoutFcRecord* SeekFc(Viewer& viewer, TextAddress address, int& moved) {
    if (viewer.fcs.empty() || !BlockIsInRegion(viewer, address)) return nullptr;
    const bool backward = address < FrameTextAddress(viewer.fcs.front(), 0);
    int stepped = 0;
    do {
        if (const LayoutFcRecord* fc = LaidOutFcAt(viewer, address)) {
            moved += stepped;
            return fc;
        }
    } while (StepTowards(viewer, address, backward, stepped));
    LayoutPutBack(viewer, {0, stepped});
    return nullptr;
}

std::optional<RECT> HitRectOn(const Viewer& viewer, const LayoutFcRecord& fc, int n) {
    const POINT origin = viewer.ClientOrigin(fc);
    for (const FrameRecord& frame : fc.frames) {
        for (HitRect hit : frame.hitRects) {
            if (hit.hitIndex != n) continue;
            OffsetRect(&hit.rect, origin.x, origin.y);
            return hit.rect;
        }
    }
    return std::nullopt;
}

std::optional<POINT> PointOn(const Viewer& viewer, const LayoutFcRecord& fc, TextAddress address) {
    const POINT corner{-viewer.horizontal.offset, fc.y};
    const int32_t position = TextOffset(address) - fc.CharBase();
    for (const FrameRecord& frame : fc.frames) {
        // Takes the first frame that ends at or after the position, so a position between two
        // frames lands on the later one.
        if (frame.lastPosition < position) continue;
        // The start of a paragraph is its corner, so that the space before it shows too.
        if (&frame == &fc.frames.front()) return corner;
        return POINT{corner.x + frame.x, corner.y + frame.y};
    }
    return std::nullopt;
}

// Finds the FC that holds the address, and `place` on it; the layout is put back without one.
template <typename Place>
auto SeekPlace(Viewer& viewer, TextAddress address, int& moved, Place place)
    -> decltype(place(viewer.fcs.front())) {
    int sought = 0;
    const LayoutFcRecord* fc = SeekFc(viewer, address, sought);
    if (!fc) return std::nullopt;
    auto found = place(*fc);
    if (!found) {
        LayoutPutBack(viewer, {0, sought});
        return std::nullopt;
    }
    // Written on success only, so the caller's value survives a failed seek.
    moved = sought;
    return found;
}

}  // namespace

std::optional<RECT> HitGetRect(Viewer& viewer, int n, int* moved) {
    // The count is 0 without highlights, so passing this check also means that the pointer below
    // is set.
    if (n < 0 || n >= HitEntryCount(viewer)) return std::nullopt;
    const auto address = static_cast<TextAddress>(viewer.highlights->entries[n].position);
    const auto rect = [&](const LayoutFcRecord& fc) { return HitRectOn(viewer, fc, n); };
    if (moved) return SeekPlace(viewer, address, *moved, rect);
    const LayoutFcRecord* fc = LaidOutFcAt(viewer, address);
    return fc ? rect(*fc) : std::nullopt;
}

std::optional<POINT> LayoutAddressToPoint(Viewer& viewer, int32_t textAddress, int& moved) {
    return SeekPlace(viewer, textAddress, moved,
                     [&](const LayoutFcRecord& fc) { return PointOn(viewer, fc, textAddress); });
}

bool ScrollAfterSeek(Viewer& viewer, POINT delta, int sought, Status& error) {
    const POINT scrolled = FrameScroll(viewer, delta.x, delta.y, error);
    if (error == kOk) return true;
    // Undoes both movements at once: with 120 sought and -20 scrolled before the error, 100 is put
    // back.
    LayoutPutBack(viewer, {scrolled.x, scrolled.y + sought});
    return false;
}
