#include "engine/fts/search/hit_combine.h"

#include <algorithm>

namespace {

using OccurrenceList = std::vector<Occurrence>;

// Appends both lists in order. An occurrence that is in both is appended once.
void AppendMerged(Occurrences first, Occurrences second, OccurrenceList& out) {
    auto other = second.begin();
    for (Occurrence occurrence : first) {
        while (other != second.end() && other->Place() < occurrence.Place())
            out.push_back(*other++);
        if (other != second.end() && other->Place() == occurrence.Place()) {
            occurrence.nearOperands |= other->nearOperands;
            occurrence.insidePhrase &= other->insidePhrase;
            ++other;
        }
        out.push_back(occurrence);
    }
    while (other != second.end()) out.push_back(*other++);
}

// Calls visit(a topic's occurrences in first, those in second, the result's list) for each topic
// of either set. The result has the topics for which `visit` appends to the list.
template <typename Visit>
HitSet Combine(const HitSet& first, const HitSet& second, Visit visit) {
    HitSet result{.phraseLength = std::max(first.phraseLength, second.phraseLength)};
    result.occurrences.reserve(first.occurrences.size() + second.occurrences.size());
    auto a = first.topics.begin();
    auto b = second.topics.begin();
    while (a != first.topics.end() || b != second.topics.end()) {
        const bool inFirst =
            b == second.topics.end() || (a != first.topics.end() && a->number <= b->number);
        const int32_t topic = inFirst ? a->number : b->number;
        const bool inSecond = b != second.topics.end() && b->number == topic;
        visit(inFirst ? first.OccurrencesOf(*a++) : Occurrences(),
              inSecond ? second.OccurrencesOf(*b++) : Occurrences(), result.occurrences);
        result.CloseTopic(topic);
    }
    return result;
}

// As Combine, for the topics that are in both sets.
template <typename Visit>
HitSet CombineCommon(const HitSet& first, const HitSet& second, Visit visit) {
    return Combine(first, second, [&](Occurrences a, Occurrences b, OccurrenceList& out) {
        if (!a.empty() && !b.empty()) visit(a, b, out);
    });
}

// The word numbers of some of a topic's occurrences.
class WordSet {
public:
    template <typename Predicate>
    void Assign(Occurrences occurrences, Predicate wanted) {
        words_.clear();
        for (const Occurrence& occurrence : occurrences) {
            if (wanted(occurrence)) words_.push_back(occurrence.word);
        }
    }

    // Whether one of them lies from `low` to `high` words after the occurrence.
    bool AnyAfter(const Occurrence& occurrence, int64_t low, int64_t high) const {
        const auto word = std::lower_bound(words_.begin(), words_.end(), occurrence.word + low);
        return word != words_.end() && *word <= occurrence.word + high;
    }

    bool AnyNear(const Occurrence& occurrence, int64_t distance) const {
        return AnyAfter(occurrence, -distance, -1) || AnyAfter(occurrence, 1, distance);
    }

private:
    std::vector<uint32_t> words_;
};

// Extends the phrases of one topic by a word. The members are scratch space.
class PhraseStep {
public:
    explicit PhraseStep(uint32_t lengthSoFar) : lengthSoFar_(lengthSoFar) {}

    void operator()(Occurrences phrases, Occurrences next, OccurrenceList& out) {
        ends_.Assign(phrases, [](const Occurrence& word) { return !word.insidePhrase; });
        newEnds_.clear();
        for (const Occurrence& word : next) {
            if (ends_.AnyAfter(word, -1, -1)) newEnds_.push_back(word);
        }
        if (newEnds_.empty()) return;

        ends_.Assign(newEnds_, [](const Occurrence&) { return true; });
        earlier_.clear();
        for (Occurrence word : phrases) {
            word.insidePhrase = true;
            if (ends_.AnyAfter(word, 1, lengthSoFar_)) earlier_.push_back(word);
        }
        AppendMerged(earlier_, newEnds_, out);
    }

private:
    const uint32_t lengthSoFar_;
    WordSet ends_;
    OccurrenceList newEnds_;
    OccurrenceList earlier_;
};

// Extends the NEAR chains of one topic by an operand.
class NearStep {
public:
    explicit NearStep(uint16_t distance) : distance_(distance) {}

    void operator()(Occurrences chain, Occurrences next, OccurrenceList& out) {
        SelectOperand(chain, Occurrence::kLastOperand);
        added_.clear();
        for (Occurrence word : next) {
            word.nearOperands = Occurrence::kLastOperand;
            if (partners_.AnyNear(word, distance_)) added_.push_back(word);
        }
        if (added_.empty()) return;

        earlier_.assign(chain.begin(), chain.end());
        for (Occurrence& word : earlier_)
            word.nearOperands = word.nearOperands << 1 | (word.nearOperands & kDistantOperands);
        SelectOperand(added_, Occurrence::kLastOperand);
        PruneEarlierOperands();
        AppendMerged(earlier_, added_, out);
    }

private:
    // Stands for all operands too far back to have a bit of their own. They are left as they are.
    static constexpr uint32_t kDistantOperands = 1u << 31;

    void SelectOperand(Occurrences words, uint32_t operand) {
        partners_.Assign(words,
                         [=](const Occurrence& word) { return word.nearOperands & operand; });
    }

    // Walks back along the chain, dropping words whose partners are gone, until none is dropped.
    void PruneEarlierOperands() {
        bool dropped = true;
        for (uint32_t operand = Occurrence::kLastOperand << 1;
             dropped && operand != kDistantOperands; operand <<= 1) {
            dropped = false;
            for (Occurrence& word : earlier_) {
                if (!(word.nearOperands & operand) || partners_.AnyNear(word, distance_)) continue;
                word.nearOperands &= ~operand;
                dropped = true;
            }
            SelectOperand(earlier_, operand);
        }
        std::erase_if(earlier_, [](const Occurrence& word) { return word.nearOperands == 0; });
    }

    const uint16_t distance_;
    WordSet partners_;
    OccurrenceList added_;
    OccurrenceList earlier_;
};

}  // namespace

HitSet FtsCombineAnd(const HitSet& first, const HitSet& second) {
    return CombineCommon(first, second, AppendMerged);
}

HitSet FtsCombineOr(const HitSet& first, const HitSet& second) {
    return Combine(first, second, AppendMerged);
}

HitSet FtsCombineNot(const HitSet& first, const HitSet& second) {
    return Combine(first, second, [](Occurrences kept, Occurrences unwanted, OccurrenceList& out) {
        if (unwanted.empty()) AppendMerged(kept, {}, out);
    });
}

HitSet FtsCombinePhrase(const HitSet& first, const HitSet& second) {
    HitSet result = CombineCommon(first, second, PhraseStep(first.phraseLength));
    result.phraseLength = first.phraseLength + 1;
    return result;
}

HitSet FtsCombineNear(const HitSet& first, const HitSet& second, uint16_t distance) {
    return CombineCommon(first, second, NearStep(distance));
}
