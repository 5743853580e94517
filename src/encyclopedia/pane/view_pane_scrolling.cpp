// Laying a pane's topic out, and its scroll bars.

#include <algorithm>

#include "encyclopedia/pane/view_pane.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_scrolling.h"

namespace {

LONG Along(int bar, SIZE size) { return bar == SB_HORZ ? size.cx : size.cy; }

// Returns the new thumb. `moved` is set only by a line or a page.
int ScrollViewer(Viewer& viewer, int bar, UINT code, int position, POINT& moved) {
    const int step = code == SB_THUMBTRACK ? SB_THUMBPOSITION : static_cast<int>(code);
    Status error;
    if (bar == SB_HORZ) return ViewerScrollHorizontal(viewer, moved, step, position, error);
    return ViewerScrollVertical(viewer, moved, nullptr, nullptr, step, position, error);
}

}  // namespace

void CDOTViewPane::Relayout() {
    if (!viewer_) return;
    if (region_ == Region::kScrolling) {
        UpdateScrollBars();
    } else {
        ShowScrollBar(Handle(), SB_BOTH, FALSE);
        LayOutTopic();
    }
}

void CDOTViewPane::LayOutTopic() {
    const RECT client = ClientRect();
    Status error;
    ViewerLayoutTopic(*viewer_, &client, error);
}

// Each bar takes room from the topic, which may then need the other one too.
void CDOTViewPane::UpdateScrollBars() {
    for (const int bar : {SB_HORZ, SB_VERT}) SetScrollRange(Handle(), bar, 0, 0, FALSE);
    ShowScrollBar(Handle(), SB_BOTH, FALSE);
    LayOutTopic();
    const bool vertical = FitScrollBar(SB_VERT);
    if (FitScrollBar(SB_HORZ) && !vertical) FitScrollBar(SB_VERT);
    UpdateThumbs();
}

// Shows the bar if the topic needs it, and lays the topic out in the room that is left.
bool CDOTViewPane::FitScrollBar(int bar) {
    const int range = Along(bar, ViewerGetScrollRange(*viewer_));
    if (range == 0) return false;
    ShowScrollBar(Handle(), bar, TRUE);
    SetScrollPage(bar, range);
    LayOutTopic();
    return true;
}

// The thumb travels from 0 to `range`; its own length comes on top of that.
void CDOTViewPane::SetScrollPage(int bar, int range) {
    const RECT client = ClientRect();
    const int64_t shown = Along(bar, {client.right, client.bottom});
    const int64_t content = std::max<LONG>(Along(bar, ViewerGetScrollExtent(*viewer_)), 1);
    const auto page =
        static_cast<int>(std::clamp<int64_t>((shown * range + content - 1) / content, 1, range));
    const SCROLLINFO info{.cbSize = sizeof info,
                          .fMask = SIF_RANGE | SIF_PAGE,
                          .nMin = 0,
                          .nMax = range + page - 1,
                          .nPage = static_cast<UINT>(page)};
    SetScrollInfo(Handle(), bar, &info, TRUE);
}

// The width of a topic is known only as far as it has been laid out, so scrolling down can bring in
// something that needs the horizontal bar. True when that has appeared.
bool CDOTViewPane::FixHorzScrollRange() {
    if ((Style() & WS_HSCROLL) || !FitScrollBar(SB_HORZ)) return false;
    UpdateThumbs();
    Invalidate();
    return true;
}

void CDOTViewPane::UpdateThumbs() {
    if (region_ != Region::kScrolling) return;
    SetScrollPos(Handle(), SB_HORZ, ViewerGetHorzScrollPos(*viewer_), TRUE);
    SetScrollPos(Handle(), SB_VERT, ViewerGetVertScrollPos(*viewer_), TRUE);
}

void CDOTViewPane::Scroll(int bar, UINT code, int position) {
    if (!viewer_ || region_ != Region::kScrolling || code > SB_BOTTOM) return;
    // The focus frame is redrawn both where the scrolling carries it and where it belongs.
    if (HasFocus()) InvalidateFocusFrame();

    POINT moved{};
    const int thumb = ScrollViewer(*viewer_, bar, code, position, moved);
    if (thumb == kNoThumb) return;
    SetScrollPos(Handle(), bar, code == SB_THUMBTRACK ? position : thumb, TRUE);
    if (code <= SB_PAGEDOWN) {
        ScrollWindow(Handle(), moved.x, moved.y, nullptr, nullptr);
    } else {
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }

    if (HasFocus()) InvalidateFocusFrame();
    // A new bar covers the topic's last line, so the end lies a little further on.
    if (bar == SB_VERT && FixHorzScrollRange() && code == SB_BOTTOM) Scroll(bar, code);
}
