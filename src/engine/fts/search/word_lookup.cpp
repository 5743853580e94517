#include "engine/fts/search/word_lookup.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include "engine/fts/common/fts_bytes.h"

namespace {

using Verdict = TermMatcher::Verdict;

size_t CommonLength(std::string_view a, std::string_view b) {
    return std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
}

// A radix sort, which is several times as fast as comparing.
void SortByNumber(std::vector<HitTopic>& topics) {
    constexpr int kDigitBits = 8;
    constexpr uint32_t kDigitMask = (1 << kDigitBits) - 1;
    int64_t usedBits = 0;
    for (const HitTopic& topic : topics) usedBits |= topic.number;

    std::vector<HitTopic> sorted(topics.size());
    for (int shift = 0; usedBits >> shift != 0; shift += kDigitBits) {
        std::array<size_t, kDigitMask + 1> places{};
        for (const HitTopic& topic : topics) ++places[topic.number >> shift & kDigitMask];
        std::exclusive_scan(places.begin(), places.end(), places.begin(), size_t{0});
        for (const HitTopic& topic : topics)
            sorted[places[topic.number >> shift & kDigitMask]++] = topic;
        topics.swap(sorted);
    }
}

// Turns the topic lists of several entries, one after another, into one list.
void MergeEntries(HitSet& hits) {
    SortByNumber(hits.topics);
    HitSet merged;
    std::vector<Occurrence>& out = merged.occurrences;
    out.reserve(hits.occurrences.size());
    merged.topics.reserve(hits.topics.size());
    for (auto topic = hits.topics.begin(); topic != hits.topics.end();) {
        const int32_t number = topic->number;
        const size_t start = out.size();
        for (; topic != hits.topics.end() && topic->number == number; ++topic) {
            for (const Occurrence& occurrence : hits.OccurrencesOf(*topic))
                out.push_back(occurrence);
        }
        const auto first = out.begin() + start;
        std::sort(first, out.end(), [](auto& a, auto& b) { return a.Place() < b.Place(); });
        out.erase(
            std::unique(first, out.end(), [](auto& a, auto& b) { return a.Place() == b.Place(); }),
            out.end());
        merged.CloseTopic(number, start);
    }
    hits = std::move(merged);
}

}  // namespace

WordLookup::WordLookup(FtsIndex& index, const QueryTerm& term)
    : index_(index), matcher_(term, index.header.Has(kIndexFields)), termWeight_(term.weight) {
    descent_ = Descend();
    if (leaves_) FindNextMatch();
}

Status WordLookup::Descend() {
    auto number = static_cast<uint32_t>(index_.header.root);
    const IndexNode* node = index_.root.get();
    for (int level = 1; level < index_.header.levels; ++level) {
        std::optional<uint32_t> child;
        if (const Status status = FindChild(*node, child)) return status;
        if (!child) return kOk;
        if (const Status status = FtsNextNode(index_, *child, buffer_)) return status;
        number = *child;
        node = &buffer_;
    }
    leaves_.emplace(index_, number, *node, buffer_);
    return kOk;
}

// Each entry names the highest word below its child. No child: all words are too low.
Status WordLookup::FindChild(const IndexNode& node, std::optional<uint32_t>& child) const {
    ByteReader in(node);
    in.Seek(in.U16());
    // Nodes have hundreds of entries, so their words are compared without being put together.
    const std::string_view start = matcher_.StartWord();
    size_t length = 0;  // of the word before
    size_t agreed = 0;  // how many of its characters are those of `start`
    while (!AtEndOfEntries(in)) {
        const auto [shared, suffix] = FtsDecodeWord(in, length);
        const uint32_t field = index_.header.Has(kIndexFields) ? FtsReadVarint(in) : 0;
        const uint32_t number = FtsReadVarint(in);
        if (shared > agreed) continue;  // it shares the character that was too low

        const std::string_view rest = start.substr(shared);
        if (!matcher_.StartsAfter(FtsComparePascal(suffix, rest), field)) {
            child = number;
            break;
        }
        agreed = shared + CommonLength(suffix, rest);
    }
    return in.Ok() ? kOk : kFtsInconsistent;
}

void WordLookup::FindNextMatch() {
    entry_.reset();
    LeafReader& in = *leaves_;
    while (!isLastMatch_ && in.NextEntry()) {
        const Verdict verdict = matcher_.FtsMatchTerm(in.Word(), in.Field());
        if (verdict == Verdict::kPast) return;
        if (verdict != Verdict::kSkip) {
            isLastMatch_ = verdict == Verdict::kLastMatch;
            const EntryHead head = FtsReadEntryHead(in, index_);
            if (in.Ok()) entry_ = head;
            return;
        }
        if (!in.CanSkipEntry()) FtsSkipOccurrences(in, index_, FtsReadEntryHead(in, index_));
    }
}

LookupStatus WordLookup::Read(const LookupScope& scope, HitSet& found) {
    if (!leaves_) return descent_;
    size_t matches = 0;
    for (; entry_; FindNextMatch()) {
        ++matches;
        const bool mayStopEarly = isLastMatch_ || leaves_->CanSkipEntry();
        FtsReadOccurrences(*leaves_, index_, *entry_, scope, termWeight_, mayStopEarly, found);
    }
    if (matches > 1 && scope.topicsOnly) {
        SortByNumber(found.topics);
        found.topics.erase(std::unique(found.topics.begin(), found.topics.end(),
                                       [](auto& a, auto& b) { return a.number == b.number; }),
                           found.topics.end());
    } else if (matches > 1) {
        MergeEntries(found);
    }
    return leaves_->GetStatus();
}

LookupStatus FtsLookupWord(FtsIndex& index, const QueryTerm& term, const LookupScope& scope,
                           HitSet& found) {
    return std::make_unique<WordLookup>(index, term)->Read(scope, found);
}
