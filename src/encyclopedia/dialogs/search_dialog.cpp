/*
 * Searches one title for both the user and the host and keeps the results as shared, read-only
 * objects. A user's search sets latest_ and listed_, a host's only latest_. FetchResults serves
 * from latest_, while ShowTopic looks up the chosen line in listed_, so a host's search cannot
 * change what the visible lines mean.
 */
#include "encyclopedia/dialogs/search_dialog.h"

#include <utility>

#include "encyclopedia/dialogs/search_message_dialog.h"
#include "encyclopedia/resources/resource.h"
#include "winkit/cursor.h"

CDOTSearchDialog::CDOTSearchDialog(HWND parent)
    : CDOTTopicListDialog(IDD_SEARCH, IDC_MATCH_LIST, parent) {}

void CDOTSearchDialog::SetTitle(SharedTitle title) {
    latest_ = listed_ = nullptr;
    title_ = std::move(title);
}

int CDOTSearchDialog::HostSearch(const std::string& query, bool allWords) {
    std::shared_ptr<const SearchResult> result = SearchResult::Find(title_, query, allWords);
    // A failed search and one without matches both give 0, and neither touches the latest result.
    if (!result || result->Count() == 0) return 0;
    latest_ = std::move(result);
    return latest_->Count();
}

void CDOTSearchDialog::FetchResults(const DOTSearchResults& results) const {
    // Our own reference: a message let through meanwhile may replace or drop the latest result.
    if (const std::shared_ptr<const SearchResult> result = latest_) result->Fill(results);
}

bool CDOTSearchDialog::OnInitDialog() {
    // A new window has an empty list, so its result goes and the button stays disabled until a
    // search fills it. latest_ is kept for the host.
    listed_ = nullptr;
    query_.clear();
    allWords_ = autoClose_ = true;
    EnableWindow(Item(IDC_GO_TO_MATCH), FALSE);
    return CDOTTopicListDialog::OnInitDialog();
}

void CDOTSearchDialog::DoDataExchange(CDataExchange& exchange) {
    CDOTTopicListDialog::DoDataExchange(exchange);
    exchange.Control(IDC_QUERY, queryEdit_);
    exchange.Text(IDC_QUERY, query_);
    exchange.Check(IDC_ALL_WORDS, allWords_);
    exchange.Check(IDC_AUTO_CLOSE, autoClose_);
}

bool CDOTSearchDialog::RouteMessage(winkit::MessageKey key) {
    static constexpr winkit::MapEntry<CDOTSearchDialog> kMap[] = {
        {winkit::Command(IDC_FIND), &CDOTSearchDialog::OnFind},
        {winkit::Command(IDC_GO_TO_MATCH), &CDOTSearchDialog::OnGoToTopic},
    };
    return winkit::Route(*this, kMap, key) || CDOTTopicListDialog::RouteMessage(key);
}

void CDOTSearchDialog::OnFind() {
    UpdateData(true);
    if (query_.empty()) {
        MessageBoxA(Handle(), "Please enter the word(s) you wish to search for",
                    "No Keywords Given", MB_OK);
        queryEdit_.Focus();
        return;
    }
    const winkit::WaitCursor wait;
    const HWND focus = GetFocus();
    // Messages may be let through during the search, and a second Find must not start meanwhile.
    EnableButtons(false);
    RunQuery();
    EnableButtons(true);
    // A button loses the focus when it is disabled, which would leave the keyboard dead.
    if (IsChild(Handle(), focus)) SetFocus(focus);
}

void CDOTSearchDialog::EnableButtons(bool enabled) const {
    EnableWindow(Item(IDC_FIND), enabled);
    EnableWindow(Item(IDOK), enabled);
    // Even after a search this button needs a listed result, or there would be nothing to go to.
    EnableWindow(Item(IDC_GO_TO_MATCH), enabled && listed_);
}

void CDOTSearchDialog::RunQuery() {
    std::shared_ptr<const SearchResult> result = SearchResult::Find(title_, query_, allWords_);
    if (!result) {
        MessageBoxA(Handle(), "An error occurred while searching", "Search Error", MB_OK);
    } else if (result->Count() == 0) {
        MessageBoxA(Handle(), "Could not find text in database", "Text Not Found", MB_OK);
    } else {
        // If 500 topics were found and 200 kept, the notice says 500 and the list shows 200.
        if (result->FoundCount() > result->Count())
            CDOTSearchMsgDialog(result->FoundCount(), Handle()).DoModal();
        // The notice runs its own message loop, in which this window may be destroyed.
        if (Exists()) ListMatches(std::move(result));
    }
}

void CDOTSearchDialog::ListMatches(std::shared_ptr<const SearchResult> result) {
    latest_ = listed_ = std::move(result);
    SetItemText(IDC_MATCH_COUNT, std::to_string(listed_->Count()));
    List().SetRedraw(false);
    List().ResetContent();
    // Line n must stay match n, because ShowTopic uses the line as an index into the result.
    for (int match = 0; match < listed_->Count(); ++match)
        List().AddString(listed_->TopicTitle(match));
    List().SetRedraw(true);
    // Nothing was drawn while redrawing was off, so the whole list is painted once now.
    List().Invalidate();
}

void CDOTSearchDialog::ShowTopic(int line, CDOTViewPane& pane) {
    if (!listed_) return;
    // The pane receives the result together with its hits, so they outlive a later search that
    // replaces listed_.
    pane.SetHitSource({listed_, listed_->HitSource()});
    pane.JumpToTopicAddress(listed_->TopicAddress(line));
    // Fetches the current state of the auto-close box. Hiding instead of destroying keeps the
    // query and the matches for the next time.
    UpdateData(true);
    if (autoClose_) Show(SW_HIDE);
    BringWindowToTop(pane.Handle());
}
