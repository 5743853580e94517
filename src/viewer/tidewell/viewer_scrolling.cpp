/*
 * Turns scroll-bar codes and text addresses into movements of the laid-out topic. Line and page
 * codes become pixel distances for FrameScroll, while thumb positions go to LayoutScrollTo.
 * RunScroll wraps both kinds: it checks that the axis can scroll, holds the layout scope and
 * decides whether a thumb position can be reported. Distances are those of the content, so going
 * forward is negative.
 */
#include "viewer/tidewell/viewer_scrolling.h"

#include "viewer/frame/layout_engine.h"
#include "viewer/frame/locate.h"
#include "viewer/frame/scroll_estimate.h"
#include "viewer/tidewell/layout_scope.h"
#include "viewer/tidewell/viewer_reserved.h"

namespace {

constexpr int kLineStep = 16;
constexpr int kPageGrid = 8;

// A page keeps one line of the previous one in view, when it has room for more than that.
int PageStep(int extent) {
    // Rounds down to the grid, then keeps a line back: 405 gives 400 and a step of 384. An extent
    // of 30 gives 24, which is under two lines and is used whole.
    const int step = extent / kPageGrid * kPageGrid;
    return step >= 2 * kLineStep ? step - kLineStep : step;
}

// Relies on the line and page codes being consecutive, 0 to 3; the horizontal codes share these
// values.
bool IsStep(int code) { return code >= SB_LINEUP && code <= SB_PAGEDOWN; }

bool GoesBack(int code) { return code == SB_LINEUP || code == SB_PAGEUP; }

int StepDistance(int code, int pageExtent) {
    const int step = code == SB_LINEUP || code == SB_LINEDOWN ? kLineStep : PageStep(pageExtent);
    // Line down gives -16, and page down over an extent of 400 gives -384.
    return GoesBack(code) ? step : -step;
}

POINT Step(Viewer& viewer, int dx, int dy, Status& error) {
    const POINT moved = FrameScroll(viewer, dx, dy, error);
    // Tells a scroll that hit the end of the topic from one that moved; RunScroll still reports a
    // thumb for it.
    if (error == kOk && moved.x == 0 && moved.y == 0) error = kErrNothingMoved;
    return moved;
}

// The line that the edge ahead cuts is not drawn, so a page must stop short of it.
POINT StepWithClipping(Viewer& viewer, int code, int& topCut, int& bottomCut, Status& error) {
    const bool back = GoesBack(code);
    const int cutAhead = back ? FrameTopCut(viewer) : FrameBottomCut(viewer);
    const int shown = viewer.DisplayHeight() - cutAhead;
    // Under 8 pixels the page would round to a step of 0, so the full height is used instead.
    const int page = shown >= kPageGrid ? shown : viewer.DisplayHeight();
    const POINT moved = Step(viewer, 0, StepDistance(code, page), error);
    if (moved.y != 0) {
        // The line cut at the edge ahead moves with the content, and its undrawn part has to be
        // drawn as well. With a cut of 10 and a move of 368, the strip at that edge is 378 high.
        // The opposite edge is measured after the move, as it now cuts another line.
        topCut = back ? cutAhead + moved.y : FrameTopCut(viewer);
        bottomCut = back ? FrameBottomCut(viewer) : cutAhead - moved.y;
    }
    return moved;
}

POINT StepVertically(Viewer& viewer, int code, int& topCut, int& bottomCut, Status& error) {
    if (viewer.flags.clipLines) return StepWithClipping(viewer, code, topCut, bottomCut, error);
    // Without clipping the cuts are input: the caller's value for the edge being left behind
    // shortens the page. Going forward that is the top, going back the bottom.
    const int page = viewer.DisplayHeight() - (GoesBack(code) ? bottomCut : topCut);
    return Step(viewer, 0, StepDistance(code, page), error);
}

void ScrollToThumb(Viewer& viewer, int code, int position, Axis axis, Status& error) {
    if (code == SB_THUMBPOSITION) {
        LayoutScrollTo(viewer, position, axis, error);
    } else if (code == SB_TOP || code == SB_BOTTOM) {
        LayoutScrollTo(viewer, code == SB_TOP ? 0 : kMaxThumb, axis, error);
    } else {
        // Codes such as SB_THUMBTRACK and SB_ENDSCROLL end here, and the caller then gets
        // kNoThumb.
        error = kErrBadArgument;
    }
}

// Runs `scroll` when the axis can scroll; true when there is a thumb to report afterwards.
template <typename Scroll>
bool RunScroll(Viewer& viewer, bool canScroll, Status& error, Scroll scroll) {
    if (!viewer.laidOut || !canScroll) {
        error = viewer.laidOut ? kErrNothingMoved : kErrNoLayout;
        return false;
    }
    if (const LayoutScope scope(viewer, error); scope) scroll();
    // A layout that failed or a scroll that moved nothing still leaves a position to report.
    return error == kOk || error == kErrLayoutFailed || error == kErrNothingMoved;
}

}  // namespace

SIZE ViewerGetScrollRange(const Viewer& viewer) {
    return {viewer.canScrollHorizontally ? kMaxThumb : 0,
            viewer.canScrollVertically ? kMaxThumb : 0};
}

int ViewerGetVertScrollPos(const Viewer& viewer) {
    return viewer.laidOut ? LayoutVThumb(viewer) : kNoThumb;
}

int ViewerGetHorzScrollPos(const Viewer& viewer) {
    return viewer.laidOut ? LayoutHThumb(viewer) : kNoThumb;
}

int ViewerScrollVertical(Viewer& viewer, POINT& moved, int* topCut, int* bottomCut, int code,
                         int position, Status& error) {
    int unaskedTop = 0;
    int unaskedBottom = 0;
    int& top = topCut ? *topCut : unaskedTop;
    int& bottom = bottomCut ? *bottomCut : unaskedBottom;
    moved = {};
    // With clipping the cuts are output, so they start at 0 and stay so when nothing moves.
    // Otherwise they are left alone, because StepVertically reads them.
    if (viewer.laidOut && viewer.flags.clipLines) top = bottom = 0;

    const bool hasThumb = RunScroll(viewer, viewer.canScrollVertically, error, [&] {
        ViewerLayoutNotify(viewer.title, viewer.window, 1);
        if (IsStep(code)) {
            moved = StepVertically(viewer, code, top, bottom, error);
        } else {
            ScrollToThumb(viewer, code, position, Axis::kVertical, error);
        }
        ViewerLayoutNotify(viewer.title, viewer.window, 0);
    });
    return hasThumb ? LayoutVThumb(viewer) : kNoThumb;
}

int ViewerScrollHorizontal(Viewer& viewer, POINT& moved, int code, int position, Status& error) {
    moved = {};
    const bool hasThumb = RunScroll(viewer, viewer.canScrollHorizontally, error, [&] {
        if (IsStep(code)) {
            moved = Step(viewer, StepDistance(code, viewer.DisplayWidth()), 0, error);
        } else {
            ScrollToThumb(viewer, code, position, Axis::kHorizontal, error);
        }
    });
    return hasThumb ? LayoutHThumb(viewer) : kNoThumb;
}

bool ViewerScrollToAddress(Viewer& viewer, TextAddress address, Status& error) {
    error = kOk;
    if (!viewer.canScrollHorizontally && !viewer.canScrollVertically) return true;
    if (viewer.DisplayIsEmpty() || !viewer.laidOut) {
        error = kErrNoWindow;
        return false;
    }
    const LayoutScope scope(viewer, error);
    if (!scope) return false;

    // Finding the address may shift the layout; the mark brings the view back when the search or
    // the scroll fails.
    const LayoutMark mark(viewer);
    int sought = 0;
    const std::optional<POINT> point = LayoutAddressToPoint(viewer, address, sought);
    if (!point) {
        mark.Restore(viewer);
        error = kErrNotFound;
        return false;
    }
    // Sideways the view moves only for a point past the right edge: in a display 640 wide, x = 900
    // moves by -900 and x = 300 not at all. Vertically the address is brought to the top, so y =
    // 250 moves by -250.
    const bool outOfView = viewer.canScrollHorizontally && point->x >= viewer.DisplayWidth();
    const POINT delta{outOfView ? -point->x : 0, viewer.canScrollVertically ? -point->y : 0};
    if (ScrollAfterSeek(viewer, delta, sought, error)) return true;
    mark.Restore(viewer);
    return false;
}
