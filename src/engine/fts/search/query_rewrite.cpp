/*
 * Prunes and reshapes a query tree in place, from the given node downwards. A node gives way to an
 * operand by taking over its contents, or is reset to an empty node, so the address that the
 * caller holds stays good. No state is kept between calls.
 */
#include "engine/fts/search/query_rewrite.h"

#include <utility>

#include "engine/common/fts_status.h"

namespace {

// By value, because `operand` is owned by the node that it replaces.
void ReplaceBy(QueryNode& node, std::unique_ptr<QueryNode> operand) { node = std::move(*operand); }

bool FtsSameTerms(const QueryNode& a, const QueryNode& b) {
    return a.IsTerm() && b.IsTerm() && a.term.SameAs(b.term);
}

Status MakeRange(QueryNode& node, int32_t& position) {
    for (const QueryNode* bound : {node.first.get(), node.second.get()}) {
        position = bound->position;
        if (!bound->IsTerm() || bound->term.match != MatchKind::kPlain) return kQueryBadRangeBound;
    }
    if (node.first->term.breakerSlot != node.second->term.breakerSlot)
        return kQueryRangeTypesDiffer;

    // Taken out first, because the replacement on the next line destroys the second operand.
    std::string otherBound = std::move(node.second->term.key);
    ReplaceBy(node, std::move(node.first));
    QueryTerm& range = node.term;
    range.match = MatchKind::kRange;
    range.upperBound = std::move(otherBound);
    // The bounds may come in either order: m THRU c gives key c and upper bound m.
    if (range.upperBound < range.key) std::swap(range.key, range.upperBound);
    return kOk;
}

// A list of words is a chain of operators, each with a term as its second operand.
bool ListHolds(const QueryNode& list, const QueryNode& term) {
    const QueryNode* rest = &list;
    for (; rest->IsOperator(); rest = rest->first.get()) {
        if (FtsSameTerms(*rest->second, term)) return true;
    }
    return FtsSameTerms(*rest, term);
}

bool FtsDropEmpty(QueryNode& node) {
    if (!node.first->IsEmpty() && !node.second->IsEmpty()) return false;
    if (node.op == OpCode::kOr && node.first->IsEmpty()) {
        ReplaceBy(node, std::move(node.second));
    } else if (node.op == OpCode::kOr || node.op == OpCode::kNot) {
        ReplaceBy(node, std::move(node.first));
    } else {
        node = {};
    }
    return true;
}

// Whether `inner` alone finds the same topics as "`inner` `op` `term`".
bool FtsAbsorbTerm(const QueryNode& inner, OpCode op, const QueryNode& term) {
    if (op != OpCode::kAnd && op != OpCode::kOr) return false;
    if (!inner.IsOperator()) return FtsSameTerms(inner, term);
    // (a OR b) AND a finds what a finds, not what the inner node finds, so OR is not mixed with
    // the others.
    if ((op == OpCode::kOr) != (inner.op == OpCode::kOr)) return false;
    // The second operand of NOT is left out because (a NOT b) AND b finds nothing, while (a NOT b)
    // AND a is just a NOT b.
    return FtsSameTerms(*inner.first, term) ||
           (inner.op != OpCode::kNot && FtsSameTerms(*inner.second, term));
}

bool IsCommutative(OpCode op) {
    return op == OpCode::kAnd || op == OpCode::kOr || op == OpCode::kNear;
}

}  // namespace

Status FtsMakeRanges(QueryNode& node, int32_t& position) {
    if (!node.IsOperator()) return kOk;
    if (node.op == OpCode::kThru) return MakeRange(node, position);
    if (const Status status = FtsMakeRanges(*node.first, position)) return status;
    return FtsMakeRanges(*node.second, position);
}

void FtsDedupTerms(QueryNode& root) {
    for (QueryNode* node = &root; node->IsOperator();) {
        if (ListHolds(*node->first, *node->second)) {
            // No step down here: for a a a the operand moved up is a a, which needs the same
            // check.
            ReplaceBy(*node, std::move(node->first));
        } else {
            node = node->first.get();
        }
    }
}

void FtsSimplifyTree(QueryNode& node) {
    if (!node.IsOperator()) return;
    FtsSimplifyTree(*node.first);
    FtsSimplifyTree(*node.second);
    if (FtsDropEmpty(node)) return;

    // With the term second, a AND (a AND b) becomes (a AND b) AND a, which the next test cuts to a
    // AND b.
    if (IsCommutative(node.op) && node.first->IsTerm() && node.second->IsOperator())
        std::swap(node.first, node.second);

    if (FtsAbsorbTerm(*node.first, node.op, *node.second)) {
        ReplaceBy(node, std::move(node.first));
    } else if (node.op == OpCode::kNot && FtsSameTerms(*node.first, *node.second)) {
        node = {};
    }
}
