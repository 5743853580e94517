/*
 * Tells boolean queries from plain key words, and shortens a query that found nothing.
 */
#include "phrasectl/occupation/key_words.h"

#include <algorithm>

#include "engine/common/ascii.h"

namespace {

constexpr std::string_view kOperators[] = {" AND ", " OR ", " NOT ", " NEAR ", " THRU "};
constexpr size_t kDroppedCharacters = 3;

}  // namespace

bool IsBooleanQuery(std::string_view keyWords) {
    return std::ranges::any_of(kOperators, [keyWords](std::string_view name) {
        return !std::ranges::search(keyWords, name, {}, AsciiUpper).empty();
    });
}

std::string RelaxQuery(const std::string& query) {
    if (query.size() <= 1) return {};
    // The wildcard counts among the dropped characters: "engineer" becomes "engin*", "eng*", then
    // "e*". That would yield itself again, so the comparison below ends the series.
    const size_t kept = query.size() > kDroppedCharacters ? query.size() - kDroppedCharacters : 1;
    const std::string relaxed = query.substr(0, kept) + '*';
    return relaxed == query ? std::string() : relaxed;
}
