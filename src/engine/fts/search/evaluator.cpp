#include "engine/fts/search/evaluator.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/fts/search/hit_combine.h"
#include "engine/fts/search/word_lookup.h"

namespace {

bool HasResult(Status status) { return status == kOk || status == kFtsInterrupted; }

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
    Status Evaluate(const QueryNode& node, const HitSet* within, size_t room, HitSet& result) {
        if (node.IsEmpty()) return kOk;
        if (node.IsTerm()) return Lookup(node, within, room, result);
        if (node.op != OpCode::kOr) return EvaluateChain(Chain(node), within, room, result);

        if (const Status status = Evaluate(*node.first, within, room, result)) return status;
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

    // A word whose lookup began when its count was asked for goes on from there.
    Status Lookup(const QueryNode& node, const HitSet* within, size_t room, HitSet& result,
                  bool topicsOnly = false) {
        const LookupScope scope = Scope(within, room, topicsOnly);
        if (auto lookup = begun_.extract(&node)) return lookup.mapped()->Read(scope, result);
        return FtsLookupWord(index_, node.term, scope, result);
    }

    // Works out the operands that every result holds first, the fewest topics first, each only in
    // the topics of those before it; then combines all from left to right. Each operator keeps to
    // topics that its operands share and treats each topic alone, so this finds what reading every
    // operand in full would.
    //
    // A NOT of a word that has no more topics than the rarest of those operands is read before
    // them, and they are read only outside its topics, which it would remove.
    Status EvaluateChain(const Chain& chain, const HitSet* within, size_t room, HitSet& result) {
        if (!chain.CanReorder()) return EvaluateFromLeft(chain, within, room, result);
        std::vector<HitSet> done(chain.operands.size());
        const std::optional<size_t> removal = RemovalToReadFirst(chain);
        bool matchesNothing = false;
        const Status status = ReadFirstOperands(chain, removal, within, room, done, matchesNothing);
        // Stopped by the limit, the chain may yet fit when it goes from left to right.
        if (status == kFtsInterrupted) return EvaluateFromLeft(chain, within, room, result);
        if (status != kOk || matchesNothing) return status;
        return CombineFromLeft(chain, room, removal, done, result);
    }

    // The topics of the removal, if there is one, then the needed operands outside them.
    Status ReadFirstOperands(const Chain& chain, std::optional<size_t> removal,
                             const HitSet* within, size_t room, std::vector<HitSet>& done,
                             bool& matchesNothing) {
        if (!removal) return ReadNeededOperands(chain, within, room, done, matchesNothing);
        HitSet& removed = done[*removal];
        if (const Status status = Lookup(*chain.operands[*removal], within, room, removed, true))
            return status;
        outside_ = &removed;  // a removal is chosen only while none is in force
        const Status status = ReadNeededOperands(chain, within, room, done, matchesNothing);
        outside_ = nullptr;
        return status;
    }

    // The NOT whose word to read first, if any. Only one at a time, also in the operands.
    std::optional<size_t> RemovalToReadFirst(const Chain& chain) {
        if (outside_) return std::nullopt;
        uint64_t rarestNeeded = kUnknown;
        for (size_t operand = 0; operand < chain.operands.size(); ++operand) {
            if (chain.Needs(operand))
                rarestNeeded = std::min(rarestNeeded, Estimate(*chain.operands[operand]));
        }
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

    // Into `done`, by operand, rarest first. `matchesNothing` when one of them matches nothing.
    Status ReadNeededOperands(const Chain& chain, const HitSet* within, size_t room,
                              std::vector<HitSet>& done, bool& matchesNothing) {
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
            HitSet& hits = done[operand];
            const Status status =
                Evaluate(*chain.operands[operand], narrowed, room - std::min(room, held), hits);
            if (status != kOk) return status;
            matchesNothing = hits.topics.empty();
            if (matchesNothing) return kOk;
            narrowed = &hits;
            held += hits.occurrences.size();
        }
        return kOk;
    }

    // The operands that were read are combined as they are; those after a NOT are read now, in the
    // topics left, unless it is the removal that was read first.
    Status CombineFromLeft(const Chain& chain, size_t room, std::optional<size_t> removal,
                           std::vector<HitSet>& done, HitSet& result) {
        result = std::move(done[0]);
        for (size_t operand = 1; operand < chain.operands.size(); ++operand) {
            if (result.topics.empty()) return kOk;
            const QueryNode& node = *chain.operators[operand - 1];
            if (operand == removal) continue;
            if (!chain.Needs(operand)) {
                const Status status = ApplyOperator(node, &result, RoomLeft(room, result), result);
                if (status != kOk) return status;
            } else {
                result = Combine(node, std::move(result), done[operand]);
            }
        }
        return kOk;
    }

    Status EvaluateFromLeft(const Chain& chain, const HitSet* within, size_t room, HitSet& result) {
        result = {};
        if (const Status status = Evaluate(*chain.operands[0], within, room, result)) return status;
        for (const QueryNode* node : chain.operators) {
            if (result.topics.empty()) return kOk;
            const Status status = ApplyOperator(*node, &result, RoomLeft(room, result), result);
            if (status != kOk) return status;
        }
        return kOk;
    }

    // 0 only when the node surely matches nothing. A plain word's lookup begins here, for it is
    // where its count is.
    uint64_t Estimate(const QueryNode& node) {
        if (node.IsEmpty()) return 0;
        if (node.IsTerm()) {
            if (node.term.match != MatchKind::kPlain) return kUnknown;
            std::unique_ptr<WordLookup>& lookup = begun_[&node];
            if (!lookup) lookup = std::make_unique<WordLookup>(index_, node.term);
            if (lookup->MatchesNothing()) return 0;
            return lookup->TopicCount() != 0 ? lookup->TopicCount() : kUnknown;
        }
        if (node.op == OpCode::kOr) return SumOf(Estimate(*node.first), Estimate(*node.second));
        const Chain chain(node);
        uint64_t fewest = kUnknown;
        for (size_t operand = 0; operand < chain.operands.size(); ++operand) {
            if (chain.Needs(operand)) fewest = std::min(fewest, Estimate(*chain.operands[operand]));
        }
        return fewest;
    }

    // `result` comes in as that of the first operand, and the second is needed only in the topics
    // of `within`.
    Status ApplyOperator(const QueryNode& node, const HitSet* within, size_t room, HitSet& result) {
        HitSet second;
        Status status = kOk;
        if (node.second->IsTerm() && node.op == OpCode::kNot) {
            // NOT only asks which topics hold the word.
            status = Lookup(*node.second, within, room, second, true);
        } else if (node.second->IsTerm()) {
            status = Lookup(*node.second, within, room, second);
        } else if (node.op == OpCode::kPhrase) {
            return kFtsInconsistent;
        } else if (status = Evaluate(*node.second, within, room, second); status != kOk) {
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
    // While the operands of a chain are read, the topics of the NOT that was read first.
    const HitSet* outside_ = nullptr;
};

}  // namespace

Status FtsEvaluate(FtsIndex& index, const QueryTree& tree, bool weighted, HitSet& result) {
    return Evaluator(index, tree, weighted)
        .Evaluate(*tree.root, nullptr, tree.occurrenceLimit, result);
}

HitSet FtsCombine(const QueryNode& node, HitSet first, const HitSet& second,
                  uint16_t nearDistance) {
    switch (node.op) {
        case OpCode::kOr: return FtsCombineOr(first, second);
        case OpCode::kNot: return FtsCombineNot(std::move(first), second);
        case OpCode::kPhrase: return FtsCombinePhrase(first, second, PhraseLength(*node.first));
        case OpCode::kNear: return FtsCombineNear(first, second, nearDistance);
        default: return FtsCombineAnd(first, second);
    }
}
