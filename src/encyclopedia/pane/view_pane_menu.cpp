// A pane's context menu, and copying.

#include <type_traits>

#include "encyclopedia/pane/view_pane.h"
#include "encyclopedia/resources/resource.h"
#include "viewer/tidewell/viewer_copy.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "winkit/clipboard.h"
#include "winkit/cursor.h"

namespace {

struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using Menu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

}  // namespace

void CDOTViewPane::OnRButtonUp(UINT, POINT point) {
    if (!viewer_) return;
    // The menu is destroyed when this goes out of scope, after TrackPopupMenu has returned.
    const Menu menu(CreatePopupMenu());
    AppendMenuA(menu.get(), MF_STRING, ID_COPY_SELECTION, "Copy Selection");
    if (searchEdit_ && searchEdit_->Exists())
        AppendMenuA(menu.get(), MF_STRING, ID_COPY_TO_SEARCH, "Copy to Search");
    // The title itself is not used: a topic without one gets no bookmark command.
    if (bookmarks_ && ViewerCopyTopicTitle(*viewer_)) {
        AppendMenuA(menu.get(), MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu.get(), MF_STRING, ID_SET_BOOKMARK, "Set Bookmark");
    }
    ClientToScreen(Handle(), &point);
    winkit::SetArrowCursor();
    // Without TPM_RETURNCMD the choice is not returned here but reaches this window as a
    // WM_COMMAND message.
    TrackPopupMenu(menu.get(), TPM_CENTERALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, Handle(),
                   nullptr);
}

// True only when there was text and the clipboard took it. OnCopyToSearch needs that answer, or it
// would paste whatever the clipboard held before.
bool CDOTViewPane::CopySelection() {
    if (!viewer_) return false;
    Status error;
    const winkit::GlobalBlock text(ViewerCopySelection(*viewer_, error));
    return text && winkit::SetClipboardText(Handle(), ClipBlockText(text.get()));
}

void CDOTViewPane::OnCopyToSearch() {
    if (!searchEdit_ || !CopySelection()) return;
    // The box is emptied only after a successful copy, so a failure leaves the search text alone.
    searchEdit_->SetText("");
    searchEdit_->Send(WM_PASTE);
}
