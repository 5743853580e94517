/*
 * Runs one full-text search over a title and turns its matches into topic titles, addresses and
 * entries for the host. Find does the search and the object keeps the group it produced. The other
 * methods ask that group for a match's topic number and look the topic up in the title. Match
 * numbers run from 0 to Count() - 1.
 */
#include "encyclopedia/dialogs/search_result.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "viewer/tidewell/viewer_lifecycle.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_title.h"
#include "winkit/message_loop.h"

namespace {

constexpr int kUsualNearDistance = 0;
constexpr int kEntriesBetweenPumps = 20;

// A title of this length may have been cut, and is not handed to the host.
constexpr size_t kCutTitleLength = kTopicTitleBufferSize - 1;

// Cuts the text to fit: with N = 10, a text of 15 characters gives its first 9 and a NUL at index
// 9.
template <size_t N>
void CopyText(char (&field)[N], const std::string& text) {
    field[text.copy(field, N - 1)] = '\0';
}

}  // namespace

std::shared_ptr<const SearchResult> SearchResult::Find(SharedTitle title, const std::string& query,
                                                       bool allWords) {
    HiliteHandle* hitSource = nullptr;
    ErrorRecord error;
    ViewerGroupPtr group = ViewerFullTextSearch(title.get(), allWords ? 0 : kQueryAnyWord, query,
                                                nullptr, kUsualNearDistance, &hitSource, &error);
    if (!group) return nullptr;
    return std::make_shared<SearchResult>(std::move(title), std::move(group), hitSource);
}

// Members are initialised in declaration order, so foundCount_ reads group_ after the move into
// it. A negative count becomes 0.
SearchResult::SearchResult(SharedTitle title, ViewerGroupPtr group, HiliteHandle* hitSource)
    : title_(std::move(title)),
      group_(std::move(group)),
      hitSource_(hitSource),
      foundCount_(std::max(ViewerGroupCount(group_.get()), 0)) {}

int SearchResult::Count() const { return std::min(foundCount_, kMaxMatches); }

int32_t SearchResult::TopicNumber(int match) const { return ViewerGroupTopic(group_.get(), match); }

std::string SearchResult::TopicTitle(int match) const {
    char title[kTopicTitleBufferSize] = "";
    ViewerTitleGetInfo(title_.get(), kInfoTopicTitle, TopicNumber(match), title);
    return title;
}

TextAddress SearchResult::TopicAddress(int match) const {
    return ViewerTopicNumberToAddress(title_.get(), TopicNumber(match));
}

void SearchResult::Fill(DOTSearchResults buffer) const {
    if (buffer.capacity < Count() || !buffer.entries) return;
    Status error;
    const ViewerPtr viewer = ViewerCreate(title_.get(), error);
    if (!viewer) return;
    for (int match = 0; match < Count(); ++match) {
        Describe(match, *viewer, buffer.entries[match]);
        // Runs after matches 0, 20, 40 and so on.
        if (match % kEntriesBetweenPumps == 0) winkit::PumpPendingMessages();
    }
}

void SearchResult::Describe(int match, Viewer& viewer, DOTSearchResult& entry) const {
    const RecordAddress record = ViewerTopicNumberToRecord(title_.get(), TopicNumber(match));
    Status error;
    if (!ViewerJumpToAddress(viewer, record, Region::kNonScrolling, 0, error)) {
        // A match that cannot be shown still takes its entry, so entries and matches keep the same
        // index.
        entry = {};
        return;
    }
    const std::string title = TopicTitle(match);
    if (title.size() < kCutTitleLength) CopyText(entry.title, title);
    CopyText(entry.context, ViewerCopyTopicContext(viewer).value_or(""));
    // Reads the leading digits of the context: "120b" gives 120, and a context that starts with no
    // number gives 0.
    entry.number = std::strtol(entry.context, nullptr, 10);
}
