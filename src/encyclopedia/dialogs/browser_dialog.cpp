/*
 * Opens titles for the derived windows and keeps their panes and buttons in place when the size
 * changes. OnInitDialog measures the untouched layout, after which derived classes register panes
 * through PlacePane, and OnSize moves all of them. OnDestroy clears this state so that the same
 * object can create its window again.
 */
#include "encyclopedia/dialogs/browser_dialog.h"

#include <utility>

#include "viewer/tidewell/viewer_title.h"
#include "winkit/cursor.h"
#include "winkit/geometry.h"

namespace {

constexpr POINT kMaximizedSize{512, 512};

// Searches are over too soon for anyone to cancel them.
Status OpenCancelCallback(uintptr_t, ErrorRecord*) { return kOk; }

}  // namespace

CDOTBrowserDialog::CDOTBrowserDialog(int templateId, HWND parent, std::vector<int> buttonIds)
    : CDialog(templateId, parent), buttonIds_(std::move(buttonIds)) {
    search_.SetPane(mainPane_);
}

void CDOTBrowserDialog::ShowMessage(const std::string& text, const char* caption) const {
    MessageBoxA(Handle(), text.c_str(), caption, MB_OK | MB_ICONINFORMATION);
}

bool CDOTBrowserDialog::OpenTitleFile(SharedTitle& title, const std::string& path) const {
    if (title) return false;
    const winkit::WaitCursor wait;
    if (TitleRecord* const opened = ViewerTitleOpen(path, OpenCancelCallback, 0)) {
        // The title is closed when its last holder lets go, so every copy of the pointer keeps it
        // open.
        title.reset(opened, ViewerTitleClose);
        return true;
    }
    ShowMessage(path, "Could not open file");
    return false;
}

bool CDOTBrowserDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    const RECT window = WindowRect();
    minimumSize_ = {winkit::Width(window), winkit::Height(window) / 2};
    // With a client height of 400 and buttons at 370 the depth is 30, so at a height of 500 they
    // move to 470.
    buttonRowDepth_ = ClientRect().bottom - winkit::RectInParent(Item(IDOK)).top;
    CenterWindow();
    ready_ = true;
    return true;
}

RECT CDOTBrowserDialog::PlacePane(CDOTViewPane& pane, int placeId) {
    const RECT place = winkit::RectInParent(Item(placeId));
    pane.SetPlacement(place);
    pane.ComputeMargins(ClientRect());
    panes_.push_back(&pane);
    return place;
}

void CDOTBrowserDialog::OnSearch() {
    // Each new search window has a new edit control, so the pane is told of it on creation only.
    if (!search_.Exists() && search_.Create(mainPane_.Handle())) {
        mainPane_.SetSearchEdit(search_.QueryEdit());
        OnSearchWindowCreated();
    }
    search_.Show();
    search_.Focus();
}

void CDOTBrowserDialog::OnDestroy() {
    ready_ = false;
    // PlacePane adds the panes again for the next window, so leftovers would be listed twice.
    panes_.clear();
    Default();
}

void CDOTBrowserDialog::OnSize(UINT kind, SIZE) {
    Default();
    // Sizes can arrive before the layout has been measured, and a minimized window has no useful
    // client area.
    if (!ready_ || kind == SIZE_MINIMIZED) return;
    const RECT client = ClientRect();
    for (CDOTViewPane* pane : panes_) pane->Reposition(client);
    MoveButtons(client.bottom - buttonRowDepth_);
}

void CDOTBrowserDialog::MoveButtons(LONG top) const {
    // A pane may have been drawn over a button by now, so its old pixels are of no use.
    for (const int id : buttonIds_) {
        SetWindowPos(Item(id), nullptr, winkit::RectInParent(Item(id)).left, top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
}

void CDOTBrowserDialog::OnGetMinMaxInfo(MINMAXINFO& limits) {
    limits.ptMaxSize = kMaximizedSize;
    limits.ptMinTrackSize = minimumSize_;
}
