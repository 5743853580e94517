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

// Whether the word made of the first `shared` characters of the entry's, which is `before` long,
// and `suffix` comes after it, or is the same with a field that is not lower. Most words tell by
// their first new character.
bool WordLookup::Ascends(const BranchEntry& entry, size_t before, size_t shared,
                         std::string_view suffix, uint32_t field) {
    if (shared == before) return !suffix.empty() || field >= entry.field;
    if (suffix.empty() || suffix[0] != entry.word[shared])
        return !suffix.empty() &&
               static_cast<uint8_t>(suffix[0]) > static_cast<uint8_t>(entry.word[shared]);
    const int order = FtsComparePascal(suffix, {entry.word.data() + shared, before - shared});
    return order > 0 || (order == 0 && field >= entry.field);
}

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
        if (const Status status = FindChild(*node, number, child)) return status;
        if (!child) return CheckLastBranch();  // only the root can have no child
        if (const Status status = FtsNextNode(index_, *child, buffer_)) return status;
        number = *child;
        node = &buffer_;
    }
    reachedLeaf_ = number;
    leaves_.emplace(index_, number, *node, buffer_);
    return kOk;
}

// Each entry names the highest word of its child, with its field, so the entries of a branch
// ascend. Reads them all to their end, into the last entry and its child. A branch that breaks
// this is damage, which must not pass for "no match".
Status WordLookup::ReadBranch(const IndexNode& node, BranchEntry& entry,
                              std::optional<uint32_t>& child) const {
    ByteReader in(node);
    const size_t first = in.U16();
    if (first < kNodeDataStart || first > kIndexNodeSize) return kFtsInconsistent;
    in.Seek(first);
    const bool fields = index_.header.Has(kIndexFields);
    entry = {};
    while (!AtEndOfEntries(in)) {
        const size_t before = entry.length;
        const auto [shared, suffix] = FtsDecodeWord(in, entry.length);
        const uint32_t field = fields ? FtsReadVarint(in) : 0;
        child = FtsReadVarint(in);
        if (!in.Ok() || !Ascends(entry, before, shared, suffix, field)) return kFtsInconsistent;
        std::copy(suffix.begin(), suffix.end(), entry.word.begin() + shared);
        entry.field = field;
    }
    return kOk;
}

// The child whose entry is the first that the word does not start after; none when all words
// are too low, which only the root can say. The chosen entry must not be above the entry that led
// to the branch. A branch is read whole the first time that a lookup passes through it, and
// thereafter only as far as the child.
Status WordLookup::FindChild(const IndexNode& node, uint32_t number,
                             std::optional<uint32_t>& child) {
    std::vector<bool>& ordered = index_.orderedBranches;
    if (ordered.size() != index_.nodeCount) ordered.assign(index_.nodeCount, false);
    if (!ordered[number]) {
        BranchEntry last;
        std::optional<uint32_t> lastChild;
        if (const Status status = ReadBranch(node, last, lastChild)) return status;
        ordered[number] = true;
    }
    ByteReader in(node);
    in.Seek(in.U16());
    const bool fields = index_.header.Has(kIndexFields);
    // Nodes have hundreds of entries, so their words are compared with `start` only as far as
    // they differ from the word before.
    const std::string_view start = matcher_.StartWord();
    size_t length = 0;  // of the word before
    size_t agreed = 0;  // how many of its characters are those of `start`
    while (!AtEndOfEntries(in)) {
        const auto [shared, suffix] = FtsDecodeWord(in, length);
        const uint32_t field = fields ? FtsReadVarint(in) : 0;
        const uint32_t entryChild = FtsReadVarint(in);
        if (shared > agreed) continue;  // it shares the character that was too low

        const std::string_view rest = start.substr(shared);
        if (!matcher_.StartsAfter(FtsComparePascal(suffix, rest), field)) {
            // Its first `shared` characters are those of the word before, and so of `start`.
            BranchEntry entry;
            std::copy_n(start.begin(), shared, entry.word.begin());
            std::copy(suffix.begin(), suffix.end(), entry.word.begin() + shared);
            entry.length = length;
            entry.field = field;
            if (leafBound_ && leafBound_->IsBelow(entry.Word(), entry.field))
                return kFtsInconsistent;
            leafBound_ = entry;
            child = entryChild;
            return kOk;
        }
        agreed = shared + CommonLength(suffix, rest);
    }
    return leafBound_ ? kFtsInconsistent : kOk;
}

// A word above the last entry of the root is in no leaf, as long as that entry leads to the last
// leaf, or to one that only leaves after it continue. Checked once for an open index, so that a
// root whose entries end too soon cannot pass for "no match".
Status WordLookup::CheckLastBranch() {
    if (index_.lastBranchChecked) return kOk;
    const IndexNode* node = index_.root.get();
    std::optional<BranchEntry> above;
    for (int level = 1; level < index_.header.levels; ++level) {
        BranchEntry last;
        std::optional<uint32_t> child;
        if (const Status status = ReadBranch(*node, last, child)) return status;
        if (!child || (above && above->IsBelow(last.Word(), last.field))) return kFtsInconsistent;
        above = last;
        if (const Status status = FtsNextNode(index_, *child, buffer_)) return status;
        node = &buffer_;
    }
    for (uint32_t leavesLeft = index_.nodeCount;; --leavesLeft) {
        const int32_t next = ByteReader(ByteSpan(*node).subspan(kLeafLinkOffset)).I32();
        if (next == kNoNextLeaf) break;
        if (leavesLeft == 0) return kFtsInconsistent;
        if (const Status status = FtsNextNode(index_, next, buffer_)) return status;
        const size_t first = ByteReader(*node).U16();
        if (first < index_.header.LeafDataEnd() && (*node)[first] != kEndOfEntries)
            return kFtsInconsistent;
    }
    index_.lastBranchChecked = true;
    return kOk;
}

void WordLookup::FindNextMatch() {
    entry_.reset();
    LeafReader& in = *leaves_;
    while (!isLastMatch_ && in.NextEntry()) {
        // Nor is the first entry of the leaf that was reached. A leaf where no entry begins, which
        // only goes on with one of the leaf before, has none to say it.
        if (leafBound_ && in.Place().leaf == reachedLeaf_ &&
            leafBound_->IsBelow(in.Word(), in.Field()))
            return in.Fail(kFtsInconsistent);
        leafBound_.reset();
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
