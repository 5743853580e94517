/*
 * Swaps the brush and the search hits of a viewer, looks up where a hit lies and scrolls it into
 * the middle of the display. Hits are drawn and undrawn by the same HitRepaintAll call, so each
 * change is bracketed: off with the old state, then on with the new. A device context is acquired
 * only when there is something on show to redraw.
 */
#include "viewer/tidewell/viewer_highlights.h"

#include <utility>

#include "engine/fts/search/highlight_array.h"
#include "viewer/frame/hit_repaint.h"
#include "viewer/frame/layout_engine.h"
#include "viewer/frame/locate.h"
#include "viewer/frame/search_hits.h"
#include "viewer/tidewell/layout_scope.h"

namespace {

// How far the stretch from `start` to `end` must move to lie in the middle of the other one.
int DistanceToMiddle(int start, int end, int outerStart, int outerEnd) {
    // Half of the room left over goes before the stretch. A hit from 100 to 120 in a display from
    // 0 to 400 gives 0 + (400 - 20) / 2 - 100 = 90, so it moves 90 towards the end.
    return outerStart + ((outerEnd - outerStart) - (end - start)) / 2 - start;
}

}  // namespace

HBRUSH ViewerSetHighlightBrush(Viewer& viewer, HBRUSH brush, int rasterMode, Status& error) {
    error = kOk;
    if (brush == viewer.highlightBrush && rasterMode == viewer.highlightMode) return nullptr;
    std::optional<AcquiredDc> dc;
    // Without a device context the new brush and mode are still stored, but nothing is redrawn.
    const bool shown = viewer.highlights && !viewer.fcs.empty() && dc.emplace(viewer, error);

    // Must come before the change: the hits come off only with the brush and mode they were drawn
    // in.
    if (shown) HitRepaintAll(viewer);
    viewer.highlightMode = rasterMode;
    const HBRUSH previous = std::exchange(viewer.highlightBrush, brush);
    if (shown) HitRepaintAll(viewer);
    return previous;
}

SharedHighlights ViewerSetHighlights(Viewer& viewer, SharedHighlights highlights, bool repaint,
                                     Status& error) {
    error = kOk;
    if (highlights == viewer.highlights) return nullptr;
    std::optional<AcquiredDc> dc;
    const bool shown = !viewer.fcs.empty() && dc.emplace(viewer, error);

    if (shown) HitRepaintAll(viewer);
    // The rectangles belong to the outgoing array, so they go before the swap and are computed
    // anew after it.
    HitFreeRects(viewer);
    // After the swap the parameter holds the array attached before, which is what gets returned.
    viewer.highlights.swap(highlights);
    if (shown) HitComputeRects(viewer);
    if (shown && repaint) HitRepaintAll(viewer);
    return highlights;
}

SharedHighlights ViewerGetHighlights(const Viewer& viewer) { return viewer.highlights; }

bool ViewerGetHitRect(Viewer& viewer, int n, RECT& rect) {
    const std::optional<RECT> hit = HitGetRect(viewer, n);
    rect = hit.value_or(RECT{});
    return hit.has_value();
}

bool ViewerScrollToHit(Viewer& viewer, int n, Status& error) {
    error = kOk;
    // A topic that cannot scroll counts as success, even when `n` is no hit.
    if (!viewer.canScrollHorizontally && !viewer.canScrollVertically) return true;
    if (!viewer.laidOut) {
        error = kErrNoLayout;
        return false;
    }
    const LayoutScope scope(viewer, error);
    if (!scope) return false;

    // Seeking the hit may disturb the layout, so each failure after this point restores the mark.
    const LayoutMark mark(viewer);
    int sought = 0;
    const std::optional<RECT> hit = HitGetRect(viewer, n, &sought);
    if (!hit) {
        mark.Restore(viewer);
        error = kErrHitNotFound;
        return false;
    }
    const RECT& display = viewer.display;
    const int dx = DistanceToMiddle(hit->left, hit->right, display.left, display.right);
    const int dy = DistanceToMiddle(hit->top, hit->bottom, display.top, display.bottom);
    const POINT delta{viewer.canScrollHorizontally ? dx : 0, viewer.canScrollVertically ? dy : 0};
    if (ScrollAfterSeek(viewer, delta, sought, error)) return true;
    mark.Restore(viewer);
    return false;
}

int ViewerHighlightCount(const HighlightArray* highlights) {
    return highlights ? static_cast<int>(highlights->entries.size()) : 0;
}

TextAddress ViewerHighlightAddress(const HighlightArray* highlights, int index) {
    // A null array counts 0 entries, so every index is turned away before the pointer is used.
    if (index < 0 || index >= ViewerHighlightCount(highlights)) return kNoAddress;
    return static_cast<TextAddress>(highlights->entries[index].position);
}
