/*
 * Routes the bookmark window's buttons and removes bookmarks, using one line number for both the
 * pane and the list box, so the two must keep the same order.
 */
#include "encyclopedia/dialogs/bookmark_dialog.h"

#include <algorithm>

#include "encyclopedia/resources/resource.h"

CDOTBookmarkDialog::CDOTBookmarkDialog(HWND parent)
    : CDOTTopicListDialog(IDD_BOOKMARKS, IDC_BOOKMARK_LIST, parent) {}

bool CDOTBookmarkDialog::RouteMessage(winkit::MessageKey key) {
    static constexpr winkit::MapEntry<CDOTBookmarkDialog> kMap[] = {
        // This button has the id of Cancel, so Esc and the close box press it too.
        {winkit::Command(IDC_GO_TO_BOOKMARK), &CDOTBookmarkDialog::OnGoToTopic},
        {winkit::Command(IDC_REMOVE_BOOKMARK), &CDOTBookmarkDialog::OnRemoveTopic},
    };
    return winkit::Route(*this, kMap, key) || CDOTTopicListDialog::RouteMessage(key);
}

void CDOTBookmarkDialog::OnRemoveTopic() {
    const int line = List().GetCurSel();
    if (!Pane() || line == LB_ERR) return;
    Pane()->RemoveBookmark(line);
    List().DeleteString(line);
    List().SetCurSel(std::max(line - 1, 0));
}
