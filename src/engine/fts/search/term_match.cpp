/*
 * Decides for an index entry whether a term matches it and whether the scan can end. The verdicts
 * rest on entries ascending by word and then by field: those below the start word are skipped, and
 * the first one out of reach ends the scan. Words for a wildcard term go on to the pattern
 * matcher, which goes back to the last star alone.
 */
#include "engine/fts/search/term_match.h"

#include <algorithm>

#include "engine/fts/common/fts_bytes.h"

TermMatcher::TermMatcher(const QueryTerm& term, bool indexHasFields)
    : term_(term),
      start_(term.key),
      field_(indexHasFields ? term.field : kAnyField),
      oneEntryAtMost_(term.match == MatchKind::kPlain && (!indexHasFields || field_ != kAnyField)) {
    // ca*t starts at ca. A leading wildcard leaves an empty start word, so no word is ruled out by
    // it.
    if (term.match == MatchKind::kWildcard)
        start_ = start_.substr(0, start_.find_first_of(kWildcards));
}

TermMatcher::Verdict TermMatcher::FtsMatchTerm(std::string_view word, uint32_t field) const {
    if (StartsAfter(FtsComparePascal(word, start_), field)) return Verdict::kSkip;
    const bool inField = field_ == kAnyField || field == field_;
    switch (term_.match) {
        case MatchKind::kPlain:
            // Lower fields of the same word were skipped above, so a different field here is a
            // higher one.
            if (word != term_.key || !inField) return Verdict::kPast;
            return oneEntryAtMost_ ? Verdict::kLastMatch : Verdict::kMatch;
        case MatchKind::kWildcard:
            if (!word.starts_with(start_)) return Verdict::kPast;
            if (!FtsMatchPattern(term_.key, word)) return Verdict::kSkip;
            break;
        case MatchKind::kRange:
            if (word > term_.upperBound) return Verdict::kPast;
            break;
    }
    // Another field does not end the scan, since a later word may be in the right one.
    return inField ? Verdict::kMatch : Verdict::kSkip;
}

bool FtsMatchPattern(std::string_view pattern, std::string_view word) {
    if (pattern.find_first_of(kWildcards) == 0) {
        const size_t stars = std::count(pattern.begin(), pattern.end(), '*');
        if (word.size() < pattern.size() - stars) return false;
    }
    // On a mismatch the last star takes one more character; earlier stars need never change.
    size_t afterStar = pattern.npos;
    size_t starEnd = 0;
    for (size_t p = 0, w = 0; p < pattern.size() || w < word.size();) {
        if (p < pattern.size() && pattern[p] == '*') {
            p = afterStar = pattern.find_first_not_of(kWildcards, p);
            if (afterStar == pattern.npos) return true;
            starEnd = w;
        } else if (p < pattern.size() && w < word.size() &&
                   (pattern[p] == '?' || pattern[p] == word[w])) {
            ++p;
            ++w;
        } else if (afterStar != pattern.npos && starEnd < word.size()) {
            // For a*bc on abbc, c fails against the second b, so the star takes the first b and bc
            // is tried again from there.
            p = afterStar;
            w = ++starEnd;
        } else {
            return false;
        }
    }
    return true;
}
