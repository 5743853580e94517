// The bookmarks of a pane that has been given a list box for them.

#include "encyclopedia/pane/view_pane.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_title.h"

namespace {

// A viewer without a window looks the topic up, so that the pane shows nothing of it.
std::optional<std::string> TitleOfContext(TitleRecord* title, const std::string& context) {
    Status error;
    const ViewerPtr viewer = ViewerCreate(title, error);
    const RecordAddress record = ViewerContextToRecord(title, context);
    if (!viewer || !ViewerJumpToAddress(*viewer, record, Region::kScrolling, 0, error))
        return std::nullopt;
    // A topic without a title gives an empty one, which keeps its bookmark listed; nullopt would
    // hide it.
    return ViewerCopyTopicTitle(*viewer).value_or("");
}

}  // namespace

// Without a list box the pane keeps no bookmarks. Once loaded, they are not read again until
// ResetRings drops them.
void CDOTViewPane::LoadBookmarks() {
    if (!bookmarkListBox_ || bookmarks_) return;
    bookmarks_.emplace(
        [&](const std::string& context) { return TitleOfContext(title_.get(), context); });
}

void CDOTViewPane::SaveBookmarks() const {
    if (bookmarks_) bookmarks_->Save();
}

void CDOTViewPane::ResetRings() {
    history_.Clear();
    // Must come before the reset, which would lose unsaved changes.
    SaveBookmarks();
    bookmarks_.reset();
}

void CDOTViewPane::AddBookmark() {
    if (!bookmarks_ || !viewer_) return;
    const std::optional<std::string> context = ViewerCopyTopicContext(*viewer_);
    if (!context) return;
    bookmarks_->Add(*context, ViewerCopyTopicTitle(*viewer_).value_or(""));
    FillBookmarkList();
}

void CDOTViewPane::RemoveBookmark(int line) {
    if (bookmarks_) bookmarks_->Remove(line);
}

void CDOTViewPane::GoToBookmark(int line) {
    const std::optional<std::string> context =
        bookmarks_ ? bookmarks_->Context(line) : std::nullopt;
    // Taken before the jump moves the pane, and pushed only if the jump succeeds.
    const ViewPlace left = CurrentPlace();
    if (!context || !ShowRecord(ViewerContextToRecord(title_.get(), *context))) return;
    PushHistory(left);
    // Linked panes get the context string, because a record address belongs to this pane's title
    // alone.
    for (CDOTViewPane* pane : LinkedPanes()) pane->JumpToContext(*context);
}

// bookmarks_ exists only if a list box was set. The list box must not sort, or its lines would no
// longer match those of BookmarkList.
void CDOTViewPane::FillBookmarkList() const {
    if (!bookmarks_) return;
    bookmarkListBox_->ResetContent();
    for (const std::string& title : bookmarks_->Titles()) bookmarkListBox_->AddString(title);
}
