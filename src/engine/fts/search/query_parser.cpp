/*
 * Turns a query's text into a tree. FtsParseQuery checks the request and runs a QueryParser, which
 * marks the operators in its copy of the text and then goes through it token by token. Operators,
 * brackets and quotes go straight to the builder, while runs of word characters pass through the
 * word breaker, whose callback adds each key as a term or operator. Field and data type prefixes
 * set field_ and slot_ for the words after them. Once the builder has its tree, the rewriting
 * steps finish it.
 */
#include "engine/fts/search/query_parser.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/common/error_record.h"
#include "engine/common/fts_status.h"
#include "engine/fts/common/char_table_file.h"
#include "engine/fts/search/query_builder.h"
#include "engine/fts/search/query_rewrite.h"
#include "engine/fts/search/query_text.h"

namespace {

bool HasOperators(const QueryRequest& request) { return (request.flags & kQueryNoOperators) == 0; }

Status CheckRequest(const QueryRequest& request) {
    // Slot 0 must have a breaker because each parse starts with it.
    if (!request.breakers || !request.breakers->slots[0].breaker) return kQueryNoBreakers;
    if (request.text.empty()) return kQueryEmpty;
    return (request.flags & ~kQueryNoOperators) > kQueryAnyWord ? kFtsBadArgument : kOk;
}

// Gives a reference to a static table or to the request's own, so the request must outlive the
// parser. Without operators, the two prefixes still work.
const OpTable& OperatorsOf(const QueryRequest& request) {
    static const OpTable kBuiltIn = *FtsDefaultOpTable();
    static const OpTable kPrefixesOnly{{{"VFLD", OpCode::kField}, {"DTYPE", OpCode::kDataType}}};
    if (!HasOperators(request)) return kPrefixesOnly;
    return request.opTable ? *request.opTable : kBuiltIn;
}

// Scans one query from left to right, and hands its tokens to a QueryBuilder.
class QueryParser {
public:
    explicit QueryParser(const QueryRequest& request)
        : request_(request),
          operators_(OperatorsOf(request)),
          // The blank ends a final number, which would otherwise keep its trailing punctuation.
          text_(std::string(request.text) + ' '),
          builder_(request.flags == kQueryAllWords ? OpCode::kAnd : OpCode::kOr) {
        UseSlot(0);
        // Must follow UseSlot, which sets chars_, and come before the scan, which reads each
        // operator from a single character of text_. Slot 0's table serves here even if a prefix
        // switches slots later.
        FtsParserMarkOperators(text_, operators_, *chars_);
    }

    Status Parse(std::unique_ptr<QueryNode>& root) {
        while (next_ < text_.size()) {
            if (const Status status = FtsParserToken()) return status;
        }
        // What is found wrong at the end is reported at the last character of the request's text,
        // without the added blank. CheckRequest has ruled out an empty text, for which the
        // subtraction would wrap.
        position_ = static_cast<int32_t>(request_.text.size() - 1);
        const Status status = builder_.FtsParserFinish(root);
        return status == kOk ? FtsBuildQueryTree(*root) : status;
    }

    // Where the parse failed.
    int32_t Position() const { return position_; }

private:
    Status FtsBuildQueryTree(QueryNode& root) {
        if (const Status status = FtsMakeRanges(root, position_)) return status;
        // The builder has weighed the terms by now, so the repeats in a plain list of words have
        // already counted towards the weights.
        if (builder_.IsWordList()) FtsDedupTerms(root);
        FtsSimplifyTree(root);
        return kOk;
    }

    QueryToken TokenAt(size_t at) const {
        const QueryToken token = FtsParserClassify(text_[at], builder_.InQuotes(), *chars_);
        return HasOperators(request_) || token == QueryToken::kOperator ? token : QueryToken::kWord;
    }

    Status FtsParserToken() {
        // At least one character is used up here, whatever the token, so the loop in Parse comes
        // to an end.
        const size_t start = next_++;
        position_ = static_cast<int32_t>(start);
        switch (TokenAt(start)) {
            case QueryToken::kOperator: return ScanOperator(OperatorCodeOf(text_[start]));
            case QueryToken::kOpenBracket: return builder_.OpenBracket(position_);
            case QueryToken::kCloseBracket: return builder_.CloseBracket();
            case QueryToken::kQuote: return builder_.Quote(position_);
            case QueryToken::kWord: break;
        }
        return ScanWords(start);
    }

    Status ScanOperator(OpCode op) {
        // Ordinary operators join operands in the tree. The two prefixes add no node, but take the
        // number behind them and change the parser's state.
        if (op != OpCode::kField && op != OpCode::kDataType)
            return builder_.AddOperator(op, position_);
        const std::optional<uint32_t> number = FtsParseDecimal();
        if (!number) return kQueryOutOfRange;
        if (op == OpCode::kField) {
            // Holds for the words that follow, across brackets and quotes, until another field
            // prefix.
            field_ = *number;
            return kOk;
        }
        const auto& slots = request_.breakers->slots;
        if (*number >= slots.size() || !slots[*number].breaker) return kQueryOutOfRange;
        UseSlot(static_cast<uint8_t>(*number));
        return kOk;
    }

    // Skips blanks, then reads digits: from " 12 cat" it takes 12 and leaves next_ at the blank
    // before cat. Without digits, or with a number too large for 32 bits, it gives nothing, and
    // the caller reports kQueryOutOfRange.
    std::optional<uint32_t> FtsParseDecimal() {
        const size_t start = std::min(text_.find_first_not_of(" \t", next_), text_.size());
        uint32_t number = 0;
        const auto read =
            std::from_chars(text_.data() + start, text_.data() + text_.size(), number);
        next_ = read.ptr - text_.data();
        return read.ec == std::errc{} ? std::optional{number} : std::nullopt;
    }

    // A slot without a character table goes on with the one in use.
    void UseSlot(uint8_t slot) {
        slot_ = slot;
        if (const auto& own = request_.breakers->slots[slot].charTable) chars_ = own;
        if (!chars_) chars_ = FtsDefaultCharTable();
        // Marks the wildcards in whichever table is now in use, so that a slot's table need not do
        // so itself.
        for (const char wildcard : kWildcards)
            chars_->entries[wildcard].charClass = CharClass::kWildcard;
    }

    Status ScanWords(size_t start) {
        // Without operators, the first word character takes the whole rest of the text with it, so
        // a prefix is obeyed only ahead of that.
        if (!HasOperators(request_)) next_ = text_.size();
        while (next_ < text_.size() && TokenAt(next_) == QueryToken::kWord) ++next_;

        const BreakerSlot& slot = request_.breakers->slots[slot_];
        BreakContext context;
        position_ = 0;  // what the breaker's own failures report
        // The breaker sees just this run of the text, so baseOffset carries where the run starts
        // in the query.
        return BreakWholeText(slot.breaker,
                              {.context = &context,
                               .text = std::string_view(text_).substr(start, next_ - start),
                               .baseOffset = static_cast<int32_t>(start),
                               .user = this,
                               .callback = FtsParserWordCallback,
                               .stopList = slot.stopList.get(),
                               .charTable = chars_.get(),
                               .wildcards = true});
    }

    static Status FtsParserWordCallback(std::string_view, std::string_view key, int32_t offset,
                                        void* user) {
        auto& parser = *static_cast<QueryParser*>(user);
        const Status status = parser.AddWord(key, offset);
        // Replaces the 0 set before the breaker ran, so that a refused word is reported where it
        // stands.
        if (status != kOk) parser.position_ = offset;
        return status;
    }

    Status AddWord(std::string_view key, int32_t offset) {
        // Within quotes, a key that equals an operator's name is an ordinary term, and one made of
        // wildcards alone is let through.
        if (!builder_.InQuotes()) {
            if (const std::optional<OpCode> op = FtsParserOperatorOf(key)) {
                // A prefix found only by the breaker has lost its number.
                if (*op == OpCode::kField || *op == OpCode::kDataType) return kFtsInconsistent;
                return builder_.AddOperator(*op, offset);
            }
            // Refuses "*" but keeps "ab*". A key of wildcards without any asterisk passes too, and
            // becomes a wildcard term.
            if (key.find_first_not_of(kWildcards) == key.npos && key.find('*') != key.npos)
                return kQueryOnlyWildcards;
        }
        const bool plain = key.find_first_of(kWildcards) == key.npos;
        return builder_.AddTerm({.key = std::string(key),
                                 .match = plain ? MatchKind::kPlain : MatchKind::kWildcard,
                                 .field = field_,
                                 .breakerSlot = slot_},
                                offset);
    }

    // A title may name operators by their keys, which then count wherever the breaker finds them.
    std::optional<OpCode> FtsParserOperatorOf(std::string_view key) const {
        // In a query without operators the table holds just the prefixes, so the name of any other
        // operator is searched for as a word.
        for (const OpEntry& entry : operators_.entries) {
            if (entry.name == key && IsOperatorCode(entry.code)) return entry.code;
        }
        return std::nullopt;
    }

    const QueryRequest& request_;
    const OpTable& operators_;
    std::string text_;
    QueryBuilder builder_;
    std::shared_ptr<CharTable> chars_;
    size_t next_ = 0;
    int32_t position_ = 0;
    uint32_t field_ = kAnyField;
    uint8_t slot_ = 0;
};

}  // namespace

// Gives null on failure, with the status in `error`. A parse failure also records the position; a
// refused request has none.
std::unique_ptr<QueryTree> FtsParseQuery(const QueryRequest& request, ErrorRecord* error) {
    if (const Status status = CheckRequest(request)) {
        ErrorSetHere(error, status);
        return nullptr;
    }
    auto tree = std::make_unique<QueryTree>();
    tree->filter = request.filter;
    // A distance of 0 means that the request sets none, and the tree keeps its default.
    if (request.nearDistance != 0) tree->nearDistance = request.nearDistance;

    QueryParser parser(request);
    if (const Status status = parser.Parse(tree->root)) {
        ErrorSetHere(error, status, parser.Position());
        return nullptr;
    }
    return tree;
}
