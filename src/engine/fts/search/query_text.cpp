/*
 * Overwrites operator names in a query with one-byte codes, and tells what kind of token a
 * character is. Marking uses the same classification to find where a run ends, so a bracket, a
 * quote or an operator character ends it just as a blank does. The text keeps its length
 * throughout.
 */
#include "engine/fts/search/query_text.h"

#include <string_view>

#include "engine/fts/common/fts_bytes.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

const OpEntry* FtsParserMatchOperator(std::string_view run, const OpTable& operators) {
    for (const OpEntry& entry : operators.entries) {
        if (entry.name.size() == run.size() && !FtsTextCaseDiffers(entry.name, run, run.size()))
            return &entry;
    }
    return nullptr;
}

size_t EndOfRun(std::string_view text, size_t at, const CharTable& chars) {
    while (at < text.size() && !IsBlank(text[at]) &&
           FtsParserClassify(text[at], /*inQuotes=*/false, chars) == QueryToken::kWord) {
        ++at;
    }
    return at;
}

}  // namespace

// Every value from kOr to kThru counts, so the order of OpCode matters here.
bool IsOperatorCode(OpCode code) {
    return (code >= OpCode::kOr && code <= OpCode::kThru) || code == OpCode::kDataType ||
           code == OpCode::kField;
}

QueryToken FtsParserClassify(char c, bool inQuotes, const CharTable& chars) {
    // Tested before inQuotes, or a phrase could not end.
    if (c == '"') return QueryToken::kQuote;
    if (inQuotes) return QueryToken::kWord;
    if (c == '(') return QueryToken::kOpenBracket;
    if (c == ')') return QueryToken::kCloseBracket;

    const CharClass charClass = chars.entries[static_cast<uint8_t>(c)].charClass;
    const bool alphanumeric = charClass >= CharClass::kLetter && charClass <= CharClass::kDigit;
    return !alphanumeric && IsOperatorCode(OperatorCodeOf(c)) ? QueryToken::kOperator
                                                              : QueryToken::kWord;
}

void FtsParserMarkOperators(std::string& text, const OpTable& operators, const CharTable& chars) {
    bool inQuotes = false;
    bool numberFollows = false;
    for (size_t at = 0; at < text.size();) {
        const size_t length = inQuotes ? 0 : EndOfRun(text, at, chars) - at;
        if (length == 0) {
            if (text[at++] == '"') inQuotes = !inQuotes;
            // numberFollows is left alone, so it outlasts the blanks between VFLD and its number.
            continue;
        }
        const std::string_view run = std::string_view(text).substr(at, length);
        const OpEntry* entry = numberFollows ? nullptr : FtsParserMatchOperator(run, operators);
        if (entry) {
            // In cat AND dog the code lands at 4, blanks fill 5 and 6, and dog stays at 8.
            text.replace(at, length, length, ' ');
            text[at] = static_cast<char>(entry->code);
        }
        numberFollows =
            entry && (entry->code == OpCode::kField || entry->code == OpCode::kDataType);
        at += length;
    }
}
