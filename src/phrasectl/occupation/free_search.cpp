/*
 * Runs full-text queries on an open title and copies what they find into a list that is read by
 * index. A single query keeps the engine's order. A search word by word runs single queries on a
 * second searcher over the same title, then merges and ranks their hits by occupation number. Open
 * must have succeeded before a search.
 */
#include "phrasectl/occupation/free_search.h"

#include <algorithm>
#include <unordered_map>

#include "phrasectl/data/field_text.h"
#include "phrasectl/occupation/title_score.h"
#include "viewer/tidewell/viewer_lifecycle.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_title.h"
#include "winkit/cursor.h"
#include "winkit/message_loop.h"

namespace {

constexpr uint32_t kUsualNearDistance = 0;
constexpr int kResultsBetweenPumps = 20;
// A heading of this length may have been cut, and is left out. A context string is simply cut.
constexpr size_t kTextLimit = kTopicTitleBufferSize - 1;

CFreeSearchResult ReadResult(TitleRecord* title, Viewer& viewer, int32_t topic) {
    Status error;
    const RecordAddress record = ViewerTopicNumberToRecord(title, topic);
    // The context string is later read from the viewer, not by topic number, so the jump must come
    // first. If it fails, the result stays empty with number 0.
    if (!ViewerJumpToAddress(viewer, record, Region::kNonScrolling, 0, error)) return {};

    char heading[kTopicTitleBufferSize] = "";
    ViewerTitleGetInfo(title, kInfoTopicTitle, topic, heading);
    const std::string context = ViewerCopyTopicContext(viewer).value_or("");
    // The number is taken from the whole context string, before the cut.
    return {.heading = std::string_view(heading).size() < kTextLimit ? heading : "",
            .data = context.substr(0, kTextLimit),
            .number = LeadingNumber(context)};
}

// One occupation, however many words and topics led to it.
struct CFreeSearchHit {
    CFreeSearchResult result;
    int finds = 0;
    double weight = 0;
};

class HitRanking {
public:
    void Add(const CFreeSearchResult& result) {
        // The map holds an occupation's index in hits_, and try_emplace leaves a known one as it
        // is. Numbers 7, 9, 7 get places 0, 1, 0, so the hit for 7 ends with two finds and the
        // heading it had first.
        const auto [place, isNew] = placeOfNumber_.try_emplace(result.number, hits_.size());
        if (isNew) hits_.push_back({result});
        mostFinds_ = std::max(mostFinds_, ++hits_[place->second].finds);
    }

    // Heaviest first, then by heading, then in the order of finding.
    std::vector<CFreeSearchResult> Rank(const std::string& query) && {
        // Weights wait until here because each depends on mostFinds_, which is final only after
        // the last Add.
        for (CFreeSearchHit& hit : hits_) {
            const double score = ScoreTitleQuery(hit.result.heading, query);
            hit.weight = HitWeight(hit.finds, mostFinds_, score);
        }
        std::ranges::stable_sort(hits_, [](const CFreeSearchHit& a, const CFreeSearchHit& b) {
            return a.weight != b.weight ? a.weight > b.weight : a.result.heading < b.result.heading;
        });
        std::vector<CFreeSearchResult> ranked;
        for (CFreeSearchHit& hit : hits_) ranked.push_back(std::move(hit.result));
        return ranked;
    }

private:
    std::vector<CFreeSearchHit> hits_;
    std::unordered_map<int32_t, size_t> placeOfNumber_;
    int mostFinds_ = 1;
};

}  // namespace

bool CTWFreeSearch::Open(const std::string& path) {
    Close();
    title_ = TitlePtr(ViewerTitleOpen(path, nullptr, 0));
    return title_ != nullptr;
}

void CTWFreeSearch::Close() {
    group_.reset();
    title_.reset();
}

int CTWFreeSearch::Search(const std::string& query, bool allWords, bool perWord) {
    return perWord ? SearchPerWord(query, allWords) : SearchOnce(query, allWords);
}

int CTWFreeSearch::SearchOnce(const std::string& query, bool allWords) {
    ViewerGroupPtr group =
        ViewerFullTextSearch(title_.get(), allWords ? kQueryAllWords : kQueryAnyWord, query,
                             nullptr, kUsualNearDistance, nullptr, nullptr);
    const int count = std::min(ViewerGroupCount(group.get()), kMaxResults);
    // Leaving before group_ and results_ are touched is what keeps the previous search intact.
    if (count <= 0) return 0;
    group_ = std::move(group);
    // FetchSearchResults loops over the size of this list, so it must be sized first. Entries that
    // cannot be read stay empty but still count.
    results_.assign(count, {});
    FetchSearchResults();
    return count;
}

void CTWFreeSearch::FetchSearchResults() {
    if (!group_) return;
    Status error;
    const ViewerPtr viewer = ViewerCreate(title_.get(), error);
    if (!viewer) return;
    for (int i = 0; i < std::ssize(results_); ++i) {
        // Lets messages through at results 0, 20, 40 and so on. Their handlers may change the
        // cursor, so the wait cursor is put back.
        if (i % kResultsBetweenPumps == 0 && winkit::PumpPendingMessages())
            winkit::WaitCursor::Restore();
        results_[i] = ReadResult(title_.get(), *viewer, ViewerGroupTopic(group_.get(), i));
    }
}

int CTWFreeSearch::SearchPerWord(const std::string& query, bool allWords) {
    std::vector<std::string> words;
    SplitWords(query, words);

    CTWFreeSearch single;
    // Sharing the title avoids opening it again, while the group and results of each word stay
    // apart from this object's own.
    single.title_ = title_;
    HitRanking ranking;
    for (const std::string& word : words) {
        // The limit holds for each word: three words can bring 1500 hits before equal numbers
        // merge.
        const int count = single.SearchOnce(word, allWords);
        for (int i = 0; i < count; ++i) ranking.Add(single.ResultAt(i));
    }

    std::vector<CFreeSearchResult> ranked = std::move(ranking).Rank(query);
    if (ranked.empty()) return 0;
    group_.reset();  // It would no longer match the results.
    results_ = std::move(ranked);
    return static_cast<int>(results_.size());
}

const CFreeSearchResult& CTWFreeSearch::ResultAt(int index) const {
    // Static because a reference to it is returned.
    static const CFreeSearchResult kNoResult;
    return index >= 0 && index < std::ssize(results_) ? results_[index] : kNoResult;
}
