/*
 * Turns a row-selecting expression into a list of comparisons and tests raw rows against them.
 * Parse runs a Scanner once over the text, resolving each name to a field and checking that the
 * constant suits it, so Matches can go straight to the field's bytes. The comparisons own their
 * constants but point into the caller's field list, and a row is selected only when all of them
 * hold.
 */
#include "dbase/db_query.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char kQuote = '\'';
constexpr std::string_view kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_0123456789";
constexpr std::string_view kDigits = "0123456789";

// Takes the pieces of an expression from the front. Blanks between them mean nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool AtEnd() {
        SkipBlanks();
        return rest_.empty();
    }

    // On a mismatch nothing but leading blanks is consumed, so a caller can try one token after
    // another.
    bool Accept(std::string_view token) {
        SkipBlanks();
        if (!DbSameName(rest_.substr(0, token.size()), token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    std::string_view Name() {
        SkipBlanks();
        return TakeAll(kNameCharacters);
    }

    // A whole number: a full stop behind it belongs to ".AND.".
    std::optional<double> Number() {
        // For "-12.AND." this takes the sign, then "12", gives -12 and leaves ".AND.". Blanks are
        // not skipped after the sign, so "- 12" is no number.
        const double sign = Accept("-") ? -1 : 1;
        const std::string_view digits = TakeAll(kDigits);
        return digits.empty() ? std::nullopt : std::optional{sign * DbNumber(digits)};
    }

    // A doubled quote inside the constant stands for one.
    std::optional<std::string> Text() {
        SkipBlanks();
        std::string text;
        // Each turn takes one piece up to the next quote. For 'It''s' the first adds "It" and a
        // quote, the second adds "s" and returns "It's". A constant that never closes leaves its
        // quote in front, so Number() fails on it as well.
        while (rest_.starts_with(kQuote)) {
            const size_t closing = rest_.find(kQuote, 1);
            if (closing == std::string_view::npos) break;
            text += rest_.substr(1, closing - 1);
            rest_.remove_prefix(closing + 1);
            if (!rest_.starts_with(kQuote)) return text;
            text += kQuote;
        }
        return std::nullopt;
    }

private:
    void SkipBlanks() { TakeAll(" "); }

    std::string_view TakeAll(std::string_view characters) {
        // When the run reaches the end of the text, the search gives npos and substr takes all
        // that is left.
        const std::string_view run = rest_.substr(0, rest_.find_first_not_of(characters));
        rest_.remove_prefix(run.size());
        return run;
    }

    std::string_view rest_;
};

DbError ParseConstant(Scanner& in, DbQuery::Comparison& comparison) {
    const DbField& field = *comparison.field;
    // Text() is tried first because it consumes only blanks when no quote is in front, which
    // leaves a number intact for the next attempt.
    if (const std::optional<std::string> text = in.Text()) {
        comparison.text = DbUnpadded(*text);
        return field.IsNumber() || field.IsMemo() ? DbError::kTypeMismatch : DbError::kNone;
    }
    if (const std::optional<double> number = in.Number()) {
        comparison.number = *number;
        return field.IsNumber() ? DbError::kNone : DbError::kTypeMismatch;
    }
    return DbError::kBadQuery;
}

DbError ParseComparison(Scanner& in, std::span<const DbField> fields,
                        DbQuery::Comparison& comparison) {
    const std::string_view name = in.Name();
    comparison.orGreater = in.Accept(">=");
    if (name.empty() || !(comparison.orGreater || in.Accept("="))) return DbError::kBadQuery;
    comparison.field = DbFindField(fields, name);
    return comparison.field ? ParseConstant(in, comparison) : DbError::kUnknownField;
}

bool Holds(const DbQuery::Comparison& comparison, ByteSpan row) {
    const auto compare = [&](const auto& value, const auto& constant) {
        // Texts are ordered as characters even when they hold digits: '9' >= '10' is true for a
        // character field and false for a numeric one.
        return comparison.orGreater ? value >= constant : value == constant;
    };
    const std::string_view stored = comparison.field->In(row);
    return comparison.field->IsNumber() ? compare(DbNumber(stored), comparison.number)
                                        : compare(DbUnpadded(stored), comparison.text);
}

}  // namespace

std::string DbLiteral(std::string_view text) {
    std::string literal(1, kQuote);
    // Doubling is what Scanner::Text undoes: it's becomes 'it''s'.
    for (const char c : text) literal.append(c == kQuote ? 2 : 1, c);
    return literal + kQuote;
}

DbError DbQuery::Parse(std::string_view expression, std::span<const DbField> fields) {
    // A reused query must not keep its old conditions. After an error the list holds only the
    // comparisons before the failing one, so callers must go by the returned code.
    comparisons_.clear();
    Scanner in(expression);
    if (in.AtEnd()) return DbError::kNone;
    // Every ".AND." demands another comparison, so one at the very end is a bad query, and so is
    // text left over after the last comparison.
    do {
        Comparison comparison;
        if (const DbError error = ParseComparison(in, fields, comparison); error != DbError::kNone)
            return error;
        comparisons_.push_back(std::move(comparison));
    } while (in.Accept(".AND."));
    return in.AtEnd() ? DbError::kNone : DbError::kBadQuery;
}

bool DbQuery::Matches(ByteSpan row) const {
    return std::all_of(comparisons_.begin(), comparisons_.end(),
                       [row](const Comparison& comparison) { return Holds(comparison, row); });
}
