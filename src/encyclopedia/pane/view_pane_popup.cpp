// The popups that a pane's popup hotspots open.

#include "encyclopedia/pane/view_pane.h"
#include "viewer/tidewell/viewer_layout.h"
#include "winkit/cursor.h"
#include "winkit/geometry.h"
#include "winkit/message_loop.h"

namespace {

constexpr SIZE kInitialSize{200, 200};
constexpr SIZE kLargestSize{500, 400};
constexpr LONG kFrame = 10;  // Both sides together.
constexpr LONG kDropBelowAnchor = 20;

// Centred below `anchor`, unless the screen ends there.
POINT PopupOrigin(POINT anchor, SIZE size) {
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    POINT origin{anchor.x - size.cx / 2, anchor.y + kDropBelowAnchor};
    if (origin.x + size.cx > screen.cx) origin.x -= size.cx;
    if (origin.y + size.cy > screen.cy) origin.y -= size.cy;
    if (origin.x < 0) origin.x = (screen.cx - size.cx) / 2;
    if (origin.y < 0) origin.y = (screen.cy - size.cy) / 2;
    return origin;
}

}  // namespace

void CDOTViewPane::ShowPopup(const RECT& hotspot, uint32_t contextHash) {
    const winkit::WaitCursor wait;
    ClosePopup();
    auto popup = std::make_unique<CDOTViewPane>();
    popup->CreatePaneWindow(Handle(), WS_POPUP, winkit::RectAt({}, kInitialSize), "PopData",
                            WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE);
    if (!popup->CreateViewer(popupTitle_ ? popupTitle_ : title_) ||
        !popup->ShowHotspotTarget(contextHash)) {
        return;
    }
    popup->owner_ = &Leader();
    popup->opener_ = this;
    popup->searchEdit_ = searchEdit_;
    popup->SetCloseOnClick(true);

    POINT anchor = winkit::Center(hotspot);
    ClientToScreen(Handle(), &anchor);
    popup_ = std::move(popup);
    popup_->ShowBeside(anchor);
}

// The window shrinks round the text without a new layout, which could break the lines otherwise.
// A text that needs scroll bars keeps the full size.
void CDOTViewPane::ShowBeside(POINT anchor) {
    Move(winkit::RectAt({}, kLargestSize), false);
    Relayout();
    const SIZE content = ViewerGetContentSize(*viewer_);
    const bool scrolls = Style() & (WS_VSCROLL | WS_HSCROLL);
    const SIZE size = scrolls ? kLargestSize : SIZE{content.cx + kFrame, content.cy + kFrame};
    Move(winkit::RectAt(PopupOrigin(anchor, size), size));
    Show();
}

// The popup may be the caller, so it only vanishes now and is destroyed after its message returns.
void CDOTViewPane::ClosePopup() {
    if (!popup_) return;
    std::unique_ptr<CDOTViewPane> popup = std::move(popup_);
    popup->owner_ = popup->opener_ = nullptr;
    popup->searchEdit_ = nullptr;
    popup->ClosePopup();
    popup->Show(SW_HIDE);
    popup->Post(WM_CLOSE);
    winkit::Retire(std::move(popup));
}

void CDOTViewPane::CloseIfPopup() {
    if (closeOnClick_ && opener_) opener_->ClosePopup();
}
