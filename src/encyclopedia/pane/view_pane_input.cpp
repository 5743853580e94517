// A pane's mouse and keyboard.

#include <utility>

#include "encyclopedia/pane/cursors.h"
#include "encyclopedia/pane/view_pane.h"
#include "viewer/tidewell/hotspots.h"
#include "viewer/tidewell/selection.h"

// No buffer is offered for a target's text: the hotspots that a pane follows carry a hash.
std::optional<HotspotInfo> CDOTViewPane::HotspotAt(POINT point) {
    HotspotInfo hotspot;
    Status error;
    // No viewer and a failed lookup look the same to the callers: either way there is no hotspot
    // here.
    if (!viewer_ || !ViewerInfoAtPoint(*viewer_, point.x, point.y, nullptr, &hotspot, error))
        return std::nullopt;
    return hotspot;
}

// Without a viewer the caller gets a default-constructed PointInfo. A failed lookup is not
// reported either.
PointInfo CDOTViewPane::InfoAt(POINT point) {
    PointInfo info;
    Status error;
    if (viewer_) ViewerInfoAtPoint(*viewer_, point.x, point.y, &info, nullptr, error);
    return info;
}

void CDOTViewPane::Select(SelectKind kind, POINT point, SelectPhase phase) {
    Status error;
    if (viewer_) ViewerSelectByMouse(*viewer_, kind, point.x, point.y, phase, error);
}

// A press starts either a hotspot click or a selection, and OnLButtonUp finishes whichever was
// started. Any popup that this pane has open is closed first.
void CDOTViewPane::OnLButtonDown(UINT, POINT point) {
    ClosePopup();
    // With the capture, moves and the release still reach this pane when the pointer is outside
    // it, which ScrollTowards depends on.
    SetCapture(Handle());
    if (const std::optional<HotspotInfo> hotspot = HotspotAt(point)) {
        pressedHotspot_ = hotspot->rect;
    } else {
        selecting_ = true;
        Select(SelectKind::kPoint, point, SelectPhase::kStart);
    }
}

void CDOTViewPane::OnMouseMove(UINT, POINT point) {
    if (selecting_) {
        // Scrolling comes first, so that the selection is extended to the text that is under the
        // pointer afterwards.
        ScrollTowards(point);
        Select(SelectKind::kPoint, point, SelectPhase::kExtend);
    } else {
        const PointInfo info = InfoAt(point);
        SetCursor(PaneCursor(info.kind, info.flags & kPointOnHotspot));
    }
}

// Scrolls one line for each mouse move outside the client area, on both axes if the pointer is
// past a corner. In a client area 300 high, y = -5 scrolls up and y = 301 down, while y = 300 does
// nothing.
void CDOTViewPane::ScrollTowards(POINT point) {
    const RECT client = ClientRect();
    if (point.y < client.top) Scroll(SB_VERT, SB_LINEUP);
    if (point.y > client.bottom) Scroll(SB_VERT, SB_LINEDOWN);
    if (point.x < client.left) Scroll(SB_HORZ, SB_LINELEFT);
    if (point.x > client.right) Scroll(SB_HORZ, SB_LINERIGHT);
    // The selection is marked by inverting what is on the screen, which must be up to date.
    UpdateWindow(Handle());
}

void CDOTViewPane::OnLButtonUp(UINT, POINT point) {
    // The state is moved into locals before ReleaseCapture, because losing the capture clears both
    // members in OnCaptureLost.
    const bool wasSelecting = std::exchange(selecting_, false);
    const std::optional<RECT> pressed = std::exchange(pressedHotspot_, std::nullopt);
    // A release with no press on record is ignored. That includes the one that ends a double
    // click: OnLButtonDblClk sets neither member, so its paragraph selection is not extended again
    // by point.
    if (!wasSelecting && !pressed) return;
    ReleaseCapture();
    if (wasSelecting) {
        FinishSelection(point);
    } else if (PtInRect(&*pressed, point)) {
        if (const std::optional<HotspotInfo> hotspot = HotspotAt(point)) ActivateHotspot(*hotspot);
    }
}

void CDOTViewPane::FinishSelection(POINT point) {
    Select(SelectKind::kPoint, point, SelectPhase::kExtend);
    // A drag that selected something ends here. Without a selection it was a plain click, which
    // closes a popup of the close-on-click kind and otherwise calls Focus().
    if (viewer_ && ViewerHasSelection(*viewer_)) return;
    if (closeOnClick_) {
        CloseIfPopup();
    } else {
        Focus();
    }
}

// Another window took the mouse, so the release of the button will never arrive.
void CDOTViewPane::OnCaptureLost() {
    selecting_ = false;
    pressedHotspot_.reset();
}

void CDOTViewPane::OnLButtonDblClk(UINT, POINT point) {
    const PointInfo info = InfoAt(point);
    if (info.kind != PointKind::kText || (info.flags & kPointOnHotspot)) return;
    // Start and extension at the same point take in the one paragraph that was clicked.
    Select(SelectKind::kParagraph, point, SelectPhase::kStart);
    Select(SelectKind::kParagraph, point, SelectPhase::kExtend);
}

void CDOTViewPane::OnKeyDown(UINT key) {
    // ScrollByKey, OnSidewaysKey and OnSpaceKey dereference `viewer_` unchecked and rely on this
    // test.
    if (!viewer_) return;
    switch (key) {
        // Until OnKeyUp sees Shift released, the scrolling keys work on the horizontal bar, and
        // left and right scroll instead of moving the hotspot focus.
        case VK_SHIFT: horizontalMode_ = true; break;
        case VK_ESCAPE: CloseIfPopup(); break;
        case VK_SPACE: OnSpaceKey(); break;
        case VK_PRIOR: ScrollByKey(SB_PAGEUP); break;
        case VK_NEXT: ScrollByKey(SB_PAGEDOWN); break;
        case VK_HOME: ScrollByKey(SB_TOP); break;
        case VK_END: ScrollByKey(SB_BOTTOM); break;
        case VK_UP: ScrollByKey(SB_LINEUP); break;
        case VK_DOWN: ScrollByKey(SB_LINEDOWN); break;
        case VK_LEFT: OnSidewaysKey(false); break;
        case VK_RIGHT: OnSidewaysKey(true); break;
        default: Default();
    }
}

void CDOTViewPane::OnKeyUp(UINT key) {
    if (key == VK_SHIFT) horizontalMode_ = false;
    Default();
}

// The codes for up and down are also those for left and right.
void CDOTViewPane::ScrollByKey(UINT code) {
    Status error;
    ViewerShowAllHotspots(*viewer_, false, error);
    // Shift with Page Down, for example, sends SB_PAGEDOWN to the horizontal bar, where the same
    // value means SB_PAGERIGHT.
    Scroll(horizontalMode_ ? SB_HORZ : SB_VERT, code);
}

void CDOTViewPane::OnSidewaysKey(bool forward) {
    Status error;
    if (horizontalMode_) {
        Scroll(SB_HORZ, forward ? SB_LINERIGHT : SB_LINELEFT);
    } else {
        ViewerMoveHotspotFocus(*viewer_, forward, error);
    }
}

void CDOTViewPane::OnSpaceKey() {
    HotspotInfo hotspot;
    Status error;
    if (ViewerGetFocusedHotspot(*viewer_, hotspot, error)) {
        ActivateHotspot(hotspot);
    } else {
        // Does nothing in a pane that no other pane has opened as a popup.
        CloseIfPopup();
    }
}
