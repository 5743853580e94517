// Arranges the tokens of a query into a tree, holding operators back until their operands are
// there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/common/status.h"
#include "engine/fts/search/query_tree.h"

// Each call takes the next token, and gives a parser code when it cannot stand there.
class QueryBuilder {
public:
    // `joiner` is the operator between operands that have none written between them.
    explicit QueryBuilder(OpCode joiner) : joiner_(joiner) {}

    Status AddTerm(QueryTerm term, int32_t position);
    Status AddOperator(OpCode op, int32_t position);
    Status OpenBracket(int32_t position);
    Status CloseBracket();
    Status Quote(int32_t position);  // opens or closes

    // Ends the query, and weighs its terms.
    Status FtsParserFinish(std::unique_ptr<QueryNode>& root);

    bool InQuotes() const { return inQuotes_; }

    // True while there has been no operator, bracket or quote.
    bool IsWordList() const { return isWordList_; }

private:
    // An operator that waits for its second operand, or the start of a bracket or quote.
    struct Pending {
        bool startsGroup = false;
        OpCode op = OpCode::kAnd;
        int32_t position = 0;
    };

    Status JoinToLastOperand(int32_t position);
    Status FtsParserPushOperator(OpCode op, int32_t position);
    Status OpenGroup(int32_t position);
    Status CloseGroup();
    Status Push(const Pending& pending);
    Status FtsLinkQueryTree();
    Status FtsAddQueryNode(QueryNode node);

    const OpCode joiner_;
    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<QueryNode>> operands_;
    std::vector<QueryTerm*> terms_;  // in the nodes under `operands_`
    size_t nodeCount_ = 0;
    int openBrackets_ = 0;
    bool inQuotes_ = false;
    bool afterOperand_ = false;
    bool isWordList_ = true;
};
