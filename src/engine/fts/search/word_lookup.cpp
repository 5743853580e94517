#include "engine/fts/search/word_lookup.h"

#include <algorithm>
#include <optional>

#include "engine/adt/group.h"
#include "engine/fts/common/fts_bytes.h"
#include "engine/fts/search/occurrence_stream.h"
#include "engine/fts/search/term_match.h"

namespace {

using Verdict = TermMatcher::Verdict;

bool FtsGroupHas(const Group& group, uint32_t topic) {
    return group.count != 0 && topic >= group.lowest && topic <= group.highest &&
           group.Contains(topic);
}

// Answers whether a set holds topics that are asked for in ascending order.
class TopicCursor {
public:
    explicit TopicCursor(const HitSet* set) : everything_(!set) {
        if (set) rest_ = set->topics;
    }

    bool Holds(int32_t topic) {
        if (everything_) return true;
        // Strides that double, so that a rare word pays little for a long list.
        while (!rest_.empty() && rest_.front().number < topic) {
            size_t stride = 1;
            while (stride * 2 <= rest_.size() && rest_[stride * 2 - 1].number < topic) stride *= 2;
            rest_ = rest_.subspan(stride);
        }
        return !rest_.empty() && rest_.front().number == topic;
    }

    bool Exhausted() const { return !everything_ && rest_.empty(); }

private:
    const bool everything_;
    std::span<const HitTopic> rest_;
};

// Turns the topic lists of several entries, one after another, into one list.
void MergeEntries(HitSet& hits) {
    std::stable_sort(hits.topics.begin(), hits.topics.end(),
                     [](const HitTopic& a, const HitTopic& b) { return a.number < b.number; });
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
        merged.CloseTopic(number);
    }
    hits = std::move(merged);
}

class WordLookup {
public:
    WordLookup(FtsIndex& index, const QueryTerm& term, const LookupScope& scope, HitSet& found)
        : index_(index),
          matcher_(term, index.header.Has(kIndexFields)),
          termWeight_(term.weight),
          scope_(scope),
          found_(found) {}

    Status Run() {
        const IndexNode* node = &index_.root;
        for (int level = 1; level < index_.header.levels; ++level) {
            std::optional<uint32_t> child;
            if (const Status status = FindChild(*node, child)) return status;
            if (!child) return kOk;
            if (const Status status = FtsReadNode(index_, *child, index_.current)) return status;
            node = &index_.current;
        }
        return ScanLeaves(*node);
    }

private:
    // Each entry names the highest word below its child. No child: all words are too low.
    Status FindChild(const IndexNode& node, std::optional<uint32_t>& child) const {
        ByteReader in(node);
        in.Seek(in.U16());
        FrontCodedWord word;
        while (!child && !AtEndOfEntries(in)) {
            word.Decode(in);
            const uint32_t field = index_.header.Has(kIndexFields) ? FtsReadVarint(in) : 0;
            const uint32_t number = FtsReadVarint(in);
            if (!matcher_.StartsAfter(word.Text(), field)) child = number;
        }
        return in.Ok() ? kOk : kFtsInconsistent;
    }

    Status ScanLeaves(const IndexNode& leaf) {
        LeafReader in(index_, leaf);
        size_t matches = 0;
        while (in.NextEntry()) {
            const Verdict verdict = matcher_.Test(in.Word(), in.Field());
            if (verdict == Verdict::kPast) break;
            if (verdict == Verdict::kSkip) {
                if (!in.CanSkipEntry()) OccurrenceStream(in, index_.header).SkipToEnd();
                continue;
            }
            ++matches;
            ReadEntry(in, /*mayLeaveUnread=*/verdict == Verdict::kLastMatch || in.CanSkipEntry());
            if (verdict == Verdict::kLastMatch) break;
        }
        if (matches > 1) MergeEntries(found_);
        return in.GetStatus();
    }

    void ReadEntry(LeafReader& in, bool mayLeaveUnread) {
        OccurrenceStream stream(in, index_.header);
        TopicCursor within(scope_.within);
        while (stream.NextTopic()) {
            const int32_t topic = stream.Topic();
            if (within.Holds(topic) && (!scope_.filter || FtsGroupHas(*scope_.filter, topic))) {
                const size_t room = scope_.occurrenceLimit - found_.occurrences.size();
                if (!stream.ReadOccurrences(OccurrenceWeight(stream), room, found_.occurrences))
                    return in.Fail(kFtsInterrupted);
                found_.CloseTopic(topic);
            } else if (mayLeaveUnread && within.Exhausted()) {
                return;
            } else {
                stream.SkipOccurrences();
            }
        }
    }

    // The topic's weight, scaled by the term's, is shared among its occurrences.
    uint16_t OccurrenceWeight(const OccurrenceStream& stream) const {
        if (!scope_.weighted) return 0;
        const uint32_t scaled = uint32_t{stream.TopicWeight()} * termWeight_ / UINT16_MAX;
        return static_cast<uint16_t>(scaled / stream.OccurrenceCount());
    }

    FtsIndex& index_;
    const TermMatcher matcher_;
    const uint16_t termWeight_;
    const LookupScope& scope_;
    HitSet& found_;
};

}  // namespace

Status FtsLookupWord(FtsIndex& index, const QueryTerm& term, const LookupScope& scope,
                     HitSet& found) {
    return WordLookup(index, term, scope, found).Run();
}
