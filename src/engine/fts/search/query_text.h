// The text of a query, prepared for scanning: each operator's name is replaced by its code and
// blanks, so that an operator is one character and every position stays what it was.
#pragma once

#include <string>

#include "engine/common/char_table.h"
#include "engine/fts/common/op_table.h"

enum class QueryToken { kWord, kOperator, kOpenBracket, kCloseBracket, kQuote };

// Whether an operator table's code, or a character of the marked text, is one that we know.
bool IsOperatorCode(OpCode code);

inline OpCode OperatorCodeOf(char c) { return static_cast<OpCode>(static_cast<uint8_t>(c)); }

// What a character of the marked text is. All that is left to the word breaker counts as kWord.
QueryToken FtsParserClassify(char c, bool inQuotes, const CharTable& chars);

// Names are recognised outside quotes, in any case, as whole blank-separated runs.
void FtsParserMarkOperators(std::string& text, const OpTable& operators, const CharTable& chars);
