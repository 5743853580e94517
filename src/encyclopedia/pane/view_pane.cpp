// A pane's life, its links, its place in the dialog and its painting.

#include "encyclopedia/pane/view_pane.h"

#include "encyclopedia/resources/resource.h"
#include "viewer/tidewell/viewer_highlights.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_settings.h"
#include "winkit/geometry.h"
#include "winkit/module.h"

namespace {

constexpr char kPaneClass[] = "VocapaneViewPane";
constexpr int kKerningThresholdPoints = 12;
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Merged into the pixels of a hit, this turns black text red and leaves a light background alone.
constexpr COLORREF kHitColor = RGB(255, 0, 0);
constexpr LONG kFocusFrameInset = 2;

}  // namespace

// Destroys the window while this is still a CDOTViewPane, so that OnDestroy of this class runs and
// its members still exist.
CDOTViewPane::~CDOTViewPane() { CWnd::DestroyWindow(); }

bool CDOTViewPane::CreatePaneWindow(HWND parent, DWORD style, const RECT& rect, const char* text,
                                    DWORD exStyle) {
    // Without CS_DBLCLKS Windows would send no double-click messages.
    const char* const windowClass = winkit::RegisterWindowClass(kPaneClass, CS_DBLCLKS);
    return CreateEx(exStyle, windowClass, text, style, rect, parent);
}

// The bookmarks look their topics up in title_, so CreateViewer has to come first. A failed jump
// to the contents does not change the answer.
bool CDOTViewPane::SetTitle(SharedTitle title) {
    if (!CreateViewer(std::move(title))) return false;
    LoadBookmarks();
    JumpToContents();
    return true;
}

// The old viewer goes before the title it was made from. viewer_ is set only when the new one is
// fully set up, so after a failure the pane has no viewer.
bool CDOTViewPane::CreateViewer(SharedTitle title) {
    viewer_.reset();
    title_ = std::move(title);
    currentRecord_ = kNoAddress;

    Status error;
    ViewerPtr viewer = ViewerCreate(title_.get(), error);
    if (!Exists() || !viewer || !ViewerSetWindow(*viewer, Handle(), error)) return false;
    hitBrush_ = winkit::Brush(kHitColor);
    ViewerSetKerningThreshold(*viewer, kKerningThresholdPoints);
    // R2_MERGEPEN ORs the brush into the pixels: black 000000 becomes FF0000, while pale yellow
    // FFFFE1 stays as it is.
    ViewerSetHighlightBrush(*viewer, hitBrush_.Handle(), R2_MERGEPEN, error);
    viewer_ = std::move(viewer);
    return true;
}

void CDOTViewPane::SetLeftPane(CDOTViewPane& strip) {
    left_ = &strip;
    strip.Follow(*this, Region::kNonScrolling, kWhite);
}

void CDOTViewPane::SetRightPane(CDOTViewPane& companion) {
    right_ = &companion;
    companion.Follow(*this, Region::kScrolling, kPaleYellow);
}

// The region is set before the jump, so a pane that already has a viewer changes to it at once.
void CDOTViewPane::Follow(CDOTViewPane& leader, Region region, COLORREF background) {
    owner_ = &leader;
    background_ = background;
    fixedHeight_ = true;
    region_ = region;
    JumpToContents();
}

std::vector<CDOTViewPane*> CDOTViewPane::LinkedPanes() const {
    std::vector panes{left_, right_};
    std::erase(panes, nullptr);
    return panes;
}

// The bookmarks are saved and the popup closed while the pane is still intact. The viewer then
// goes before the hits and the title it works with.
void CDOTViewPane::OnDestroy() {
    ResetRings();
    ClosePopup();
    viewer_.reset();
    hitSource_.reset();
    title_.reset();
    popupTitle_.reset();
    searchEdit_ = nullptr;
    bookmarkListBox_ = nullptr;
    owner_ = left_ = right_ = nullptr;
    Default();
}

bool CDOTViewPane::RouteMessage(winkit::MessageKey key) {
    static constexpr winkit::MapEntry<CDOTViewPane> kMap[] = {
        {winkit::Command(ID_COPY_SELECTION), &CDOTViewPane::OnCopySelection},
        {winkit::Command(ID_COPY_TO_SEARCH), &CDOTViewPane::OnCopyToSearch},
        {winkit::Command(ID_SET_BOOKMARK), &CDOTViewPane::AddBookmark},
        {winkit::Message(WM_CAPTURECHANGED), &CDOTViewPane::OnCaptureLost},
    };
    return winkit::Route(*this, kMap, key);
}

void CDOTViewPane::SetMargins(LONG left, LONG top, LONG right, LONG bottom) {
    margins_ = {left, top, right, bottom};
}

// In a client area of 600 by 400, a placement of (10, 40, 410, 360) gives the margins 10, 40, 190
// and 40.
void CDOTViewPane::ComputeMargins(const RECT& dialogClient) {
    if (!placement_) return;
    SetMargins(placement_->left - dialogClient.left, placement_->top - dialogClient.top,
               dialogClient.right - placement_->right, dialogClient.bottom - placement_->bottom);
}

// With those margins, a client area of 800 by 500 gives a pane of 600 by 420. With a fixed height
// it keeps the 320 of its placement.
void CDOTViewPane::Reposition(const RECT& dialogClient) {
    if (!placement_) return;
    const LONG width = winkit::Width(dialogClient) - margins_.left - margins_.right;
    const LONG height = fixedHeight_
                            ? winkit::Height(*placement_)
                            : winkit::Height(dialogClient) - margins_.top - margins_.bottom;
    // A pane that has no room left collapses, or it would lie under the buttons.
    const bool fits = width > 0 && height > 0;
    Move(winkit::RectAt({margins_.left, margins_.top}, fits ? SIZE{width, height} : SIZE{}));
    if (!fits) return;
    Relayout();
    Invalidate();
}

bool CDOTViewPane::OnEraseBkgnd(HDC dc) {
    winkit::FillSolid(dc, ClientRect(), background_);
    // Follow can change the colour after the viewer was made, so each erase passes it on.
    if (viewer_) ViewerSetBackColor(*viewer_, background_);
    return false;
}

void CDOTViewPane::OnPaint() {
    const winkit::PaintDc dc(Handle());
    const RECT client = ClientRect();
    if (viewer_) {
        // Undoes the viewer's changes to the DC before the focus frame is drawn.
        const winkit::SavedDc saved(dc.Handle());
        Status error;
        ViewerPaint(*viewer_, dc.Handle(), client, error);
    }
    const RECT frame = winkit::Shrunk(client, kFocusFrameInset);
    if (HasFocus()) DrawFocusRect(dc.Handle(), &frame);
}

void CDOTViewPane::OnFocusChange() {
    // Once the focus is gone, the release of Shift goes to another window, so the mode would
    // stick.
    horizontalMode_ = false;
    InvalidateFocusFrame();
}

// Invalidates only the one-pixel ring that OnPaint draws: in a client area of 100 by 50, (2, 2,
// 98, 48) less (3, 3, 97, 47). DrawFocusRect inverts by XOR, so the old frame must be erased
// first.
void CDOTViewPane::InvalidateFocusFrame() const {
    const RECT frame = winkit::Shrunk(ClientRect(), kFocusFrameInset);
    const winkit::Region edges(frame);
    const winkit::Region inside(winkit::Shrunk(frame, 1));
    CombineRgn(edges.Handle(), edges.Handle(), inside.Handle(), RGN_DIFF);
    InvalidateRgn(Handle(), edges.Handle(), TRUE);
}
