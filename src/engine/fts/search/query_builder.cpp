/*
 * Builds the query tree with two stacks: operands_ holds finished subtrees, pending_ the operators
 * and group starts that still wait. A term or group that follows an operand first gets a joining
 * operator, and each new operator, closed group or the end of the query makes FtsLinkQueryTree
 * turn waiting operators into nodes. afterOperand_ tells whether an operand has just ended, which
 * decides what may come next.
 */
#include "engine/fts/search/query_builder.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/common/fts_status.h"

namespace {

constexpr size_t kMaxPending = 15;

// This also bounds the depth of everything that recurses over a tree.
constexpr size_t kMaxNodes = 1023;

// Half of the weight is a term's own; the other half goes by how often the query repeats its word.
void FtsWeighTerms(const std::vector<QueryTerm*>& terms) {
    // With one word twice and another once, the share is 32767 / 2 = 16383: the first weighs 32767
    // + 2 * 16383 = 65533, the second 49150. The sum stays below 65535.
    constexpr int kHalfWeight = 32767;
    std::unordered_map<std::string_view, int> repeats;
    int mostRepeats = 1;
    for (const QueryTerm* term : terms) mostRepeats = std::max(mostRepeats, ++repeats[term->key]);
    for (QueryTerm* term : terms)
        term->weight = kHalfWeight + repeats[term->key] * (kHalfWeight / mostRepeats);
}

}  // namespace

Status QueryBuilder::AddTerm(QueryTerm term, int32_t position) {
    if (const Status status = JoinToLastOperand(position)) return status;
    afterOperand_ = true;
    return FtsAddQueryNode(
        {.kind = QueryNode::Kind::kTerm, .position = position, .term = std::move(term)});
}

Status QueryBuilder::AddOperator(OpCode op, int32_t position) {
    isWordList_ = false;
    return afterOperand_ ? FtsParserPushOperator(op, position) : kQueryTermExpected;
}

Status QueryBuilder::OpenBracket(int32_t position) {
    ++openBrackets_;
    return OpenGroup(position);
}

Status QueryBuilder::CloseBracket() {
    if (openBrackets_ == 0) return kQueryUnopenedParenthesis;
    --openBrackets_;
    return CloseGroup();
}

Status QueryBuilder::Quote(int32_t position) {
    // inQuotes_ changes only afterwards, because OpenGroup joins the quote to the operand before
    // it with joiner_, not as part of a phrase.
    const Status status = inQuotes_ ? CloseGroup() : OpenGroup(position);
    inQuotes_ = !inQuotes_;
    return status;
}

Status QueryBuilder::FtsParserFinish(std::unique_ptr<QueryNode>& root) {
    if (openBrackets_ > 0) return kQueryUnclosedParenthesis;
    // With no operands at all, the check is passed over so that the query can end as kQueryEmpty.
    if (!afterOperand_ && !operands_.empty()) return kQueryTermExpected;
    if (inQuotes_) return kQueryUnclosedQuote;
    if (const Status status = FtsLinkQueryTree()) return status;
    if (operands_.empty()) return kQueryEmpty;
    FtsWeighTerms(terms_);
    root = std::move(operands_.back());
    return kOk;
}

Status QueryBuilder::JoinToLastOperand(int32_t position) {
    return afterOperand_ ? FtsParserPushOperator(inQuotes_ ? OpCode::kPhrase : joiner_, position)
                         : kOk;
}

// All operators bind equally, so the one before this is complete.
Status QueryBuilder::FtsParserPushOperator(OpCode op, int32_t position) {
    // This groups from the left: a AND b OR c becomes (a AND b) OR c. At most one operator thus
    // waits in each group.
    if (const Status status = FtsLinkQueryTree()) return status;
    afterOperand_ = false;
    return Push({.op = op, .position = position});
}

Status QueryBuilder::OpenGroup(int32_t position) {
    isWordList_ = false;
    if (const Status status = JoinToLastOperand(position)) return status;
    return Push({.startsGroup = true});
}

Status QueryBuilder::CloseGroup() {
    // Refuses an empty group as well as one that ends in an operator, since opening a group leaves
    // afterOperand_ false.
    if (!afterOperand_) return kQueryTermExpected;
    if (const Status status = FtsLinkQueryTree()) return status;
    // Linking stopped at the group's start, which goes now. afterOperand_ stays true, as the whole
    // group counts as one operand.
    pending_.pop_back();
    return kOk;
}

Status QueryBuilder::Push(const Pending& pending) {
    if (pending_.size() == kMaxPending) return kQueryTooDeep;
    pending_.push_back(pending);
    return kOk;
}

// Gives the waiting operators of the innermost group their operands.
Status QueryBuilder::FtsLinkQueryTree() {
    for (; !pending_.empty() && !pending_.back().startsGroup; pending_.pop_back()) {
        QueryNode node{.kind = QueryNode::Kind::kOperator,
                       .position = pending_.back().position,
                       .op = pending_.back().op};
        // The second operand was pushed last, so it comes off first.
        for (std::unique_ptr<QueryNode>* operand : {&node.second, &node.first}) {
            *operand = std::move(operands_.back());
            operands_.pop_back();
        }
        if (const Status status = FtsAddQueryNode(std::move(node))) return status;
    }
    return kOk;
}

Status QueryBuilder::FtsAddQueryNode(QueryNode node) {
    if (++nodeCount_ > kMaxNodes) return kFtsTooManyNodes;
    operands_.push_back(std::make_unique<QueryNode>(std::move(node)));
    // Taken after the move into the heap node, so the pointer stays good while operands_ grows and
    // the node passes to a parent.
    if (operands_.back()->IsTerm()) terms_.push_back(&operands_.back()->term);
    return kOk;
}
