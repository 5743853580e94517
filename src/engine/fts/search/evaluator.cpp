#include "engine/fts/search/evaluator.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/fts/search/hit_combine.h"
#include "engine/fts/search/word_lookup.h"

namespace {

// A stop by the host or at the limit of occurrences.
bool HasResult(LookupStatus status) {
    return status == kOk || status == kFtsInterrupted || status == kFtsOccurrenceLimit;
}

size_t RoomLeft(size_t room, const HitSet& held) {
    return room - std::min(room, held.occurrences.size());
}

// In words, of the longest phrase that the result of `node` can end with.
uint32_t PhraseLength(const QueryNode& node) {
    if (!node.IsOperator()) return 1;
    const uint32_t first = PhraseLength(*node.first);
    switch (node.op) {
        case OpCode::kPhrase: return first + 1;
        case OpCode::kNot: return first;
        default: return std::max(first, PhraseLength(*node.second));
    }
}

// A guess at how many topics a part of a query matches, from the counts in the index.
constexpr uint64_t kUnknown = UINT64_MAX;

uint64_t SumOf(uint64_t a, uint64_t b) { return a > kUnknown - b ? kUnknown : a + b; }

// Operators down the first operands, none of them an OR, so that the result of each lies in the
// topics of its first operand: the chain's result lies in those of every operand that it needs.
struct Chain {
    explicit Chain(const QueryNode& top) {
        const QueryNode* node = &top;
        for (; node->IsOperator() && node->op != OpCode::kOr; node = node->first.get())
            operators.push_back(node);
        operands.push_back(node);
        std::reverse(operators.begin(), operators.end());
        for (const QueryNode* op : operators) operands.push_back(op->second.get());
    }

    // Every topic of the result holds the first operand, and the second of all but a NOT.
    bool Needs(size_t operand) const {
        return operand == 0 || operators[operand - 1]->op != OpCode::kNot;
    }

    // A phrase that goes on with anything but a word fails, when it is reached.
    bool CanReorder() const {
        return std::none_of(operators.begin(), operators.end(), [](const QueryNode* node) {
            return node->op == OpCode::kPhrase && !node->second->IsTerm();
        });
    }

    std::vector<const QueryNode*> operators;  // in the order of evaluation
    std::vector<const QueryNode*> operands;   // the first, then the second of each operator
};

class Evaluator {
public:
    Evaluator(FtsIndex& index, const QueryTree& tree, bool weighted)
        : index_(index), tree_(tree), weighted_(weighted) {}

    // The result of `node` in the topics of `within`, or in all of them. `room` is for
    // occurrences. After 2008, `result` is that of the node that was being worked on.
    LookupStatus Evaluate(const QueryNode& node, const HitSet* within, size_t room,
                          HitSet& result) {
        if (node.IsEmpty()) return kOk;
        if (node.IsTerm()) return Lookup(node, within, room, result);
        if (node.op != OpCode::kOr) return EvaluateChain(Chain(node), within, room, result);

        if (const LookupStatus status = Evaluate(*node.first, within, room, result)) return status;
        return ApplyOperator(node, within, RoomLeft(room, result), result);
    }

private:
    LookupScope Scope(const HitSet* within, size_t room, bool topicsOnly) const {
        return {.filter = tree_.filter,
                .within = within,
                .outside = outside_,
                .occurrenceLimit = room,
                .weighted = weighted_,
                .topicsOnly = topicsOnly};
    }

    // A word whose lookup began when its count was asked for goes on from there. Once a read has
    // failed, nothing more is read.
    LookupStatus Lookup(const QueryNode& node, const HitSet* within, size_t room, HitSet& result,
                        bool topicsOnly = false) {
        if (failed_ != kOk) return failed_;
        const LookupScope scope = Scope(within, room, topicsOnly);
        auto lookup = begun_.extract(&node);
        const LookupStatus status = lookup ? lookup.mapped()->Read(scope, result)
                                           : FtsLookupWord(index_, node.term, scope, result);
        if (status != kFtsOccurrenceLimit) failed_ = status;
        return status;
    }

    // Works out the operands that every result holds first, the fewest topics first, each only in
    // the topics of those before it, and a word that stands more than once only the first time;
    // then combines all from left to right. Each operator keeps to topics that its operands share
    // and treats each topic alone, so this finds what reading every operand in full would.
    //
    // A NOT of a word that has no more topics than the rarest of those operands is read before
    // them, and they are read only outside its topics, which it would remove.
    //
    // When no operand is much rarer than where reading from the left begins, the chain is read
    // from the left, which holds less at once and stops as soon as no topic is left.
    LookupStatus EvaluateChain(const Chain& chain, const HitSet* within, size_t room,
                               HitSet& result) {
        if (!chain.CanReorder()) return EvaluateFromLeft(chain, within, room, result);
        const std::optional<size_t> removal = RemovalToReadFirst(chain);
        if (failed_ != kOk) return failed_;  // on the way to a word whose count was asked for
        if (!removal && !PaysToStartFromRarest(chain))
            return EvaluateFromLeft(chain, within, room, result);

        OperandSets sets(chain.operands.size());
        bool matchesNothing = false;
        size_t reading = 0;  // the operand read last
        LookupStatus status =
            ReadFirstOperands(chain, removal, within, room, sets, matchesNothing, reading);
        if (status == kOk) status = failed_;
        // Stopped by the limit, the chain may yet fit when it goes from left to right.
        if (status == kFtsOccurrenceLimit) return EvaluateFromLeft(chain, within, room, result);
        // Stopped in the word of a NOT that was read first, the chain has no topics yet for it to
        // remove; those that it was reading are the very ones that the query leaves out.
        if (status != kOk && chain.Needs(reading)) result = std::move(sets.sets[reading]);
        if (status != kOk || matchesNothing) return status;
        return CombineFromLeft(chain, room, removal, sets, result);
    }

    // The sets of a chain's operands as they are read. An operand that repeats a word read before
    // shares that word's set.
    struct OperandSets {
        explicit OperandSets(size_t operands) : sets(operands), source(operands), read(operands) {
            std::iota(source.begin(), source.end(), size_t{0});
        }

        const HitSet& Of(size_t operand) const { return sets[source[operand]]; }

        bool IsShared(size_t operand) const {
            return std::count(source.begin(), source.end(), source[operand]) > 1;
        }

        std::vector<HitSet> sets;
        std::vector<size_t> source;  // the operand whose set it is
        std::vector<bool> read;
    };

    // The rarest of the operands that every result holds, against the topics that reading from the
    // left starts with. A chain that needs only one word, however often, has it read once; with
    // more words, reading from the left holds less at once.
    bool PaysToStartFromRarest(const Chain& chain) {
        if (NeedsOnlyOneWord(chain)) return true;
        uint64_t rarest = kUnknown;
        for (size_t operand = 0; operand < chain.operands.size() && rarest != 0; ++operand) {
            if (chain.Needs(operand)) rarest = std::min(rarest, Estimate(*chain.operands[operand]));
        }
        if (rarest == 0 || rarest == kUnknown) return rarest == 0;
        uint64_t start = Estimate(*chain.operands[0]);
        if (LeadsWithTwoWords(chain)) start = std::min(start, Estimate(*chain.operands[1]));
        return start == kUnknown || rarest <= start / 2;
    }

    static bool NeedsOnlyOneWord(const Chain& chain) {
        for (size_t operand = 1; operand < chain.operands.size(); ++operand) {
            if (chain.Needs(operand) && !SameWord(*chain.operands[operand], *chain.operands[0]))
                return false;
        }
        return true;
    }

    static bool SameWord(const QueryNode& one, const QueryNode& other) {
        return one.IsTerm() && other.IsTerm() && one.term.SameAs(other.term) &&
               one.term.weight == other.term.weight;
    }

    // The topics of the removal, if there is one, then the needed operands outside them.
    LookupStatus ReadFirstOperands(const Chain& chain, std::optional<size_t> removal,
                                   const HitSet* within, size_t room, OperandSets& sets,
                                   bool& matchesNothing, size_t& reading) {
        if (!removal) return ReadNeededOperands(chain, within, room, sets, matchesNothing, reading);
        reading = *removal;
        HitSet& removed = sets.sets[*removal];
        if (const LookupStatus status =
                Lookup(*chain.operands[*removal], within, room, removed, true))
            return status;
        outside_ = &removed;  // a removal is chosen only while none is in force
        const LookupStatus status =
            ReadNeededOperands(chain, within, room, sets, matchesNothing, reading);
        outside_ = nullptr;
        return status;
    }

    // The NOT whose word to read first, if any. Only one at a time, also in the operands.
    std::optional<size_t> RemovalToReadFirst(const Chain& chain) {
        if (outside_) return std::nullopt;
        uint64_t rarestNeeded = kUnknown;
        for (size_t operand = 0; operand < chain.operands.size() && rarestNeeded != 0; ++operand) {
            if (chain.Needs(operand))
                rarestNeeded = std::min(rarestNeeded, Estimate(*chain.operands[operand]));
        }
        if (rarestNeeded == 0) return std::nullopt;  // nothing more is read
        std::optional<size_t> removal;
        uint64_t mostTopics = 0;  // of those that qualify
        for (size_t operand = 1; operand < chain.operands.size(); ++operand) {
            const QueryNode& word = *chain.operands[operand];
            if (chain.Needs(operand) || !word.IsTerm() || word.term.match != MatchKind::kPlain)
                continue;
            const uint64_t topics = Estimate(word);
            if (topics == kUnknown || topics > rarestNeeded || topics < mostTopics) continue;
            removal = operand;
            mostTopics = topics;
        }
        return removal;
    }

    // Into `sets`, by operand, rarest first. `matchesNothing` when one of them matches nothing.
    LookupStatus ReadNeededOperands(const Chain& chain, const HitSet* within, size_t room,
                                    OperandSets& sets, bool& matchesNothing, size_t& reading) {
        std::vector<std::pair<uint64_t, size_t>> order;  // of the needed operands
        for (size_t operand = 0; operand < chain.operands.size(); ++operand) {
            if (!chain.Needs(operand)) continue;
            const uint64_t topics = Estimate(*chain.operands[operand]);
            matchesNothing = topics == 0;
            if (matchesNothing) return kOk;
            order.emplace_back(topics, operand);
        }
        std::stable_sort(order.begin(), order.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });

        const HitSet* narrowed = within;
        size_t held = 0;
        for (const auto& [topics, operand] : order) {
            if (!ShareWordReadBefore(chain, operand, sets)) {
                reading = operand;
                HitSet& hits = sets.sets[operand];
                const LookupStatus status =
                    Evaluate(*chain.operands[operand], narrowed, room - std::min(room, held), hits);
                if (status != kOk) return status;
                narrowed = &hits;
                held += hits.occurrences.size();
            }
            sets.read[operand] = true;
            matchesNothing = sets.Of(operand).topics.empty();
            if (matchesNothing) return kOk;
        }
        return kOk;
    }

    bool ShareWordReadBefore(const Chain& chain, size_t operand, OperandSets& sets) const {
        for (size_t before = 0; before < chain.operands.size(); ++before) {
            if (sets.read[before] && SameWord(*chain.operands[before], *chain.operands[operand])) {
                sets.source[operand] = sets.source[before];
                return true;
            }
        }
        return false;
    }

    // The operands that were read are combined as they are; those after a NOT are read now, in the
    // topics left, unless it is the removal that was read first.
    LookupStatus CombineFromLeft(const Chain& chain, size_t room, std::optional<size_t> removal,
                                 OperandSets& sets, HitSet& result) {
        // A set that a later operand shares is combined without being taken.
        HitSet& first = sets.sets[sets.source[0]];
        size_t operand = 1;
        if (!sets.IsShared(0)) {
            result = std::move(first);
        } else if (chain.Needs(1)) {
            result = FtsCombineKept(*chain.operators[0], first, sets.Of(1), tree_.nearDistance);
            operand = 2;
        } else {
            result = first;
        }
        for (; operand < chain.operands.size(); ++operand) {
            if (result.topics.empty()) return kOk;
            const QueryNode& node = *chain.operators[operand - 1];
            if (operand == removal) continue;
            if (!chain.Needs(operand)) {
                const LookupStatus status =
                    ApplyOperator(node, &result, RoomLeft(room, result), result);
                if (status != kOk) return status;
            } else {
                result = Combine(node, std::move(result), sets.Of(operand));
            }
        }
        return kOk;
    }

    // From the left, each operand only in the topics found so far, the rarer of two leading words
    // first, and nothing more once no topic is left. A chain that reaches the limit of occurrences
    // while it is read from its rarest operand is read again this way, so that every chain that
    // fits the limit read this way finishes.
    LookupStatus EvaluateFromLeft(const Chain& chain, const HitSet* within, size_t room,
                                  HitSet& result) {
        result = {};
        size_t next = 0;  // the first operator still to apply
        if (LeadsWithTwoWords(chain)) {
            if (const LookupStatus status = ReadLeadingWords(chain, within, room, result))
                return status;
            next = 1;
        } else if (const LookupStatus status = Evaluate(*chain.operands[0], within, room, result)) {
            return status;
        }
        for (; next < chain.operators.size(); ++next) {
            if (result.topics.empty()) return kOk;
            const LookupStatus status =
                ApplyOperator(*chain.operators[next], &result, RoomLeft(room, result), result);
            if (status != kOk) return status;
        }
        return kOk;
    }

    static bool LeadsWithTwoWords(const Chain& chain) {
        const auto plain = [](const QueryNode& node) {
            return node.IsTerm() && node.term.match == MatchKind::kPlain;
        };
        return chain.operators[0]->op != OpCode::kNot && plain(*chain.operands[0]) &&
               plain(*chain.operands[1]);
    }

    // The rarer of the first two words, then the other in its topics. The first alone when the
    // index gives it no topics.
    LookupStatus ReadLeadingWords(const Chain& chain, const HitSet* within, size_t room,
                                  HitSet& result) {
        const auto topicsOf = [&](size_t operand) {
            const uint64_t topics = Estimate(*chain.operands[operand]);
            return topics == kUnknown ? 0 : topics;
        };
        const uint64_t firstTopics = topicsOf(0);
        if (firstTopics == 0) return Lookup(*chain.operands[0], within, room, result);
        const size_t rarer = topicsOf(1) < firstTopics ? 1 : 0;
        HitSet sets[2];
        HitSet& rarerHits = sets[rarer];
        if (const LookupStatus status = Lookup(*chain.operands[rarer], within, room, rarerHits)) {
            result = std::move(rarerHits);
            return status;
        }
        HitSet& other = sets[1 - rarer];
        const LookupStatus status =
            Lookup(*chain.operands[1 - rarer], &rarerHits, RoomLeft(room, rarerHits), other);
        if (status != kOk) {
            result = std::move(other);
            return status;
        }
        result = Combine(*chain.operators[0], std::move(sets[0]), sets[1]);
        return kOk;
    }

    // 0 only when the node surely matches nothing, or a read has failed. A plain word's lookup
    // begins here, for it is where its count is; a word that stands again is not looked up again.
    uint64_t Estimate(const QueryNode& node) {
        if (node.IsEmpty() || failed_ != kOk) return 0;
        if (node.IsTerm()) {
            if (node.term.match != MatchKind::kPlain) return kUnknown;
            for (const auto& [term, topics] : counted_) {
                if (term->SameAs(node.term)) return topics;
            }
            std::unique_ptr<WordLookup>& lookup = begun_[&node];
            if (!lookup) lookup = std::make_unique<WordLookup>(index_, node.term);
            failed_ = lookup->Failure();
            if (failed_ != kOk) return 0;
            const uint64_t topics = lookup->MatchesNothing()    ? 0
                                    : lookup->TopicCount() != 0 ? lookup->TopicCount()
                                                                : kUnknown;
            counted_.emplace_back(&node.term, topics);
            return topics;
        }
        if (node.op == OpCode::kOr) return SumOf(Estimate(*node.first), Estimate(*node.second));
        const Chain chain(node);
        uint64_t fewest = kUnknown;
        for (size_t operand = 0; operand < chain.operands.size() && fewest != 0; ++operand) {
            if (chain.Needs(operand)) fewest = std::min(fewest, Estimate(*chain.operands[operand]));
        }
        return fewest;
    }

    // `result` comes in as that of the first operand, and the second is needed only in the topics
    // of `within`.
    LookupStatus ApplyOperator(const QueryNode& node, const HitSet* within, size_t room,
                               HitSet& result) {
        HitSet second;
        LookupStatus status = kOk;
        if (node.second->IsTerm() && node.op == OpCode::kNot) {
            // NOT only asks which topics hold the word.
            status = Lookup(*node.second, within, room, second, true);
        } else if (node.second->IsTerm()) {
            status = Lookup(*node.second, within, room, second);
        } else if (node.op == OpCode::kPhrase) {
            return kFtsInconsistent;
        } else {
            status = Evaluate(*node.second, within, room, second);
        }
        // Stopped while it reads what it removes, a NOT leaves the list that it was thinning as it
        // stood. What it was reading holds the topics that the query leaves out, and a bracket's
        // part may even hold topics that the whole bracket would not.
        if (node.op == OpCode::kNot && status != kOk) return status;
        if (!node.second->IsTerm() && status != kOk) {
            result = std::move(second);
            return status;
        }
        if (HasResult(status)) result = Combine(node, std::move(result), second);
        return status;
    }

    HitSet Combine(const QueryNode& node, HitSet first, const HitSet& second) const {
        return FtsCombine(node, std::move(first), second, tree_.nearDistance);
    }

    FtsIndex& index_;
    const QueryTree& tree_;
    const bool weighted_;
    // Lookups of words whose counts were asked for: each goes on at the first lookup of its node.
    std::unordered_map<const QueryNode*, std::unique_ptr<WordLookup>> begun_;
    // Those counts, by word.
    std::vector<std::pair<const QueryTerm*, uint64_t>> counted_;
    // While the operands of a chain are read, the topics of the NOT that was read first.
    const HitSet* outside_ = nullptr;
    // The code of the first read that failed, which ends the search.
    LookupStatus failed_ = kOk;
};

}  // namespace

Status FtsEvaluate(FtsIndex& index, const QueryTree& tree, bool weighted, HitSet& result) {
    const LookupStatus status = Evaluator(index, tree, weighted)
                                    .Evaluate(*tree.root, nullptr, tree.occurrenceLimit, result);
    return status == kFtsOccurrenceLimit ? kFtsInterrupted : static_cast<Status>(status);
}

HitSet FtsCombine(const QueryNode& node, HitSet first, const HitSet& second,
                  uint16_t nearDistance) {
    if (node.op == OpCode::kNot) return FtsCombineNot(std::move(first), second);
    return FtsCombineKept(node, first, second, nearDistance);
}

HitSet FtsCombineKept(const QueryNode& node, const HitSet& first, const HitSet& second,
                      uint16_t nearDistance) {
    switch (node.op) {
        case OpCode::kOr: return FtsCombineOr(first, second);
        case OpCode::kNot: return FtsCombineNot(first, second);
        case OpCode::kPhrase: return FtsCombinePhrase(first, second, PhraseLength(*node.first));
        case OpCode::kNear: return FtsCombineNear(first, second, nearDistance);
        default: return FtsCombineAnd(first, second);
    }
}
