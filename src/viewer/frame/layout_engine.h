// Keeps just enough of a topic laid out to cover the viewer's display, and moves that window over
// the topic. All calls expect the device context to be acquired, and set `error` only on failure.
// A positive vertical distance moves the text down, a positive horizontal one to the right.
#pragma once

#include <windows.h>

#include <tuple>

#include "engine/common/status.h"
#include "viewer/records/viewer.h"

enum class Axis { kHorizontal, kVertical };

// Lays the topic out anew at Viewer::position. False with 1017, 1018, 1005, 1001 (the first FC
// cannot be laid out) or the code of a failed read. When a later FC fails, the layout stands and
// the result is true, with 1016.
bool LayoutTopic(Viewer& viewer, bool keepHorizontalOffset, Status& error);

// Moves the layout by `delta`, adding the FCs that come into view and discarding those that leave
// it. Returns the distance moved, which the region's ends cut short. 1005 without a layout, 1016
// when an FC cannot be added, and while printing 1011 once nothing is left.
int LayoutFill(Viewer& viewer, int delta, Status& error);

// Moves to a thumb position; false when the view stays as it was.
bool LayoutScrollTo(Viewer& viewer, int thumb, Axis axis, Status& error);

// Returns the distances moved.
POINT FrameScroll(Viewer& viewer, int dx, int dy, Status& error);

// Undoes moves of the layout that came to `moved` in all, for a call that fails after them.
void LayoutPutBack(Viewer& viewer, POINT moved);

// What a host can ask or see of a layout, taken before work that may have to be undone. Putting
// the layout back, by moving it back or by laying it out again at the same place, lays out anew the
// FCs that were discarded, which loses their hotspot focus, and it keeps FCs and widths that the
// work came across. While the mark lives, the embedded windows of discarded FCs keep their own
// focus and stay shown; at its end, those that are not laid out again are hidden.
class LayoutMark {
public:
    explicit LayoutMark(Viewer& viewer);
    ~LayoutMark();
    LayoutMark(const LayoutMark&) = delete;
    LayoutMark& operator=(const LayoutMark&) = delete;

    // Once the layout is back in its place: the FCs beyond those marked go, and the focus and the
    // scrolling state are as they were.
    void Restore(Viewer& viewer) const;

private:
    Viewer& viewer_;
    bool holdsWindows_ = false;
    HWND focusWindow_ = nullptr;  // the embedded window that holds the focus
    RecordAddress first_ = kNoAddress;
    RecordAddress last_ = kNoAddress;
    RecordAddress focusFc_ = kNoAddress;  // kNoAddress without a focus
    int focusFrame_ = 0;
    bool focusInWindow_ = false;
    // The ends reached, the axes that scroll, the widths seen, the estimate and the position.
    std::tuple<bool, bool, bool, bool, HorizontalState, ScrollEstimate, ViewerPosition> state_;
};

// How much can be seen of the text line that the display's top, or its bottom, cuts; 0 for none.
int FrameTopCut(const Viewer& viewer);
int FrameBottomCut(const Viewer& viewer);
