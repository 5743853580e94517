#include "engine/fts/search/hit_combine.h"

#include <algorithm>

namespace {

using OccurrenceList = std::vector<Occurrence>;

// Appends both lists in order. An occurrence that is in both is appended once.
void AppendMerged(Occurrences first, Occurrences second, OccurrenceList& out) {
    auto one = first.begin();
    auto other = second.begin();
    while (one != first.end() && other != second.end()) {
        // Which list comes next is anyone's guess, so it is worked out without a branch.
        const bool takeOne = one->Place() <= other->Place();
        const bool takeOther = other->Place() <= one->Place();
        out.push_back(takeOne ? *one : *other);
        if (takeOne == takeOther) {
            out.back().nearOperands |= other->nearOperands;
            out.back().insidePhrase &= other->insidePhrase;
        }
        one += takeOne;
        other += takeOther;
    }
    const Occurrences rest =
        one != first.end() ? Occurrences(one, first.end()) : Occurrences(other, second.end());
    for (const Occurrence& occurrence : rest) out.push_back(occurrence);
}

HitSet RoomForBoth(const HitSet& first, const HitSet& second) {
    HitSet result;
    result.topics.reserve(first.topics.size() + second.topics.size());
    result.occurrences.reserve(first.occurrences.size() + second.occurrences.size());
    return result;
}

// Calls visit(a topic's occurrences in first, those in second, the result's list) for each topic
// that is in both sets. The result has the topics for which `visit` appends to the list. The set
// with fewer topics is walked and the other searched, so that a few topics pay little for many.
template <typename Visit>
HitSet CombineCommon(const HitSet& first, const HitSet& second, Visit visit) {
    HitSet result = RoomForBoth(first, second);
    const bool walkFirst = first.topics.size() < second.topics.size();
    TopicCursor cursor(walkFirst ? second : first);
    for (const HitTopic& topic : (walkFirst ? first : second).topics) {
        const HitTopic* common = cursor.Find(topic.number);
        if (!common) continue;
        const size_t start = result.occurrences.size();
        visit(first.OccurrencesOf(walkFirst ? topic : *common),
              second.OccurrencesOf(walkFirst ? *common : topic), result.occurrences);
        result.CloseTopic(topic.number, start);
    }
    return result;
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
    HitSet result = RoomForBoth(first, second);
    auto other = second.topics.begin();
    for (const HitTopic& topic : first.topics) {
        for (; other != second.topics.end() && other->number < topic.number; ++other)
            result.AddTopic(other->number, second.OccurrencesOf(*other));
        if (other != second.topics.end() && other->number == topic.number) {
            const size_t start = result.occurrences.size();
            AppendMerged(first.OccurrencesOf(topic), second.OccurrencesOf(*other++),
                         result.occurrences);
            result.CloseTopic(topic.number, start);
        } else {
            result.AddTopic(topic.number, first.OccurrencesOf(topic));
        }
    }
    for (; other != second.topics.end(); ++other)
        result.AddTopic(other->number, second.OccurrencesOf(*other));
    return result;
}

HitSet FtsCombineNot(HitSet first, const HitSet& second) {
    TopicCursor unwanted(second);
    std::erase_if(first.topics, [&](const HitTopic& topic) { return unwanted.Find(topic.number); });
    return first;
}

HitSet FtsCombinePhrase(const HitSet& first, const HitSet& second, uint32_t lengthSoFar) {
    return CombineCommon(first, second, PhraseStep(lengthSoFar));
}

HitSet FtsCombineNear(const HitSet& first, const HitSet& second, uint16_t distance) {
    return CombineCommon(first, second, NearStep(distance));
}
