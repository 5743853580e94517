/*
 * Rates how well a job title fits a query, ignoring case. ScoreTitleQuery cuts the query into
 * words, gives fillers 0 and passes the others to ScoreTitleWord, which counts the matches in the
 * title and weighs the longest by where it stands. HitWeight turns such a score and the number of
 * finds into a rank. No state is kept between calls.
 */
#include "phrasectl/occupation/title_score.h"

#include <algorithm>
#include <cmath>

#include "engine/common/ascii.h"

namespace {

constexpr size_t kShortestScored = 3;
// So many characters of a word count as a match; a shorter word must match whole.
constexpr size_t kShortestMatch = 4;
constexpr double kNegligibleScore = 0.01;

constexpr double kWholeWordFactor = 1.5;
constexpr double kWordStartFactor = 1.2;
constexpr double kWordEndFactor = 0.6;
constexpr double kInsideWordFactor = 0.4;

constexpr std::string_view kFillerWords[] = {"and", "in", "or", "on", "with", "the", "are"};

struct Matches {
    int count = 0;
    size_t longestStart = 0;
    size_t longestLength = 0;
};

// The words are views into `text`, whose characters must outlive them. Runs of separators yield no
// empty words.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start; (start = text.find_first_not_of(separators)) != text.npos;) {
        text.remove_prefix(start);
        words.push_back(text.substr(0, text.find_first_of(separators)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

size_t CommonStart(std::string_view a, std::string_view b) {
    const size_t limit = std::min(a.size(), b.size());
    size_t length = 0;
    while (length < limit && AsciiUpper(a[length]) == AsciiUpper(b[length])) ++length;
    return length;
}

// `count` takes in shorter matches too, while the other fields describe the first of the longest.
// For example, "nursing" matches "nurse" by "nurs".
Matches FindMatches(std::string_view title, std::string_view word) {
    const size_t shortest = std::min(word.size(), kShortestMatch);
    Matches matches;
    for (size_t at = 0; at < title.size(); ++at) {
        const size_t length = CommonStart(title.substr(at), word);
        if (length < shortest) continue;
        ++matches.count;
        if (length <= matches.longestLength) continue;
        matches.longestStart = at;
        matches.longestLength = length;
        at += length;
    }
    return matches;
}

// Just a blank or the edge of the title bounds a word; a hyphen does not. The edge tests come
// first because they keep the index in range.
double PlaceFactor(std::string_view title, size_t start, size_t end) {
    const bool startsWord = start == 0 || title[start - 1] == ' ';
    const bool endsWord = end == title.size() || title[end] == ' ';
    if (startsWord) return endsWord ? kWholeWordFactor : kWordStartFactor;
    return endsWord ? kWordEndFactor : kInsideWordFactor;
}

bool IsFiller(std::string_view word) {
    return std::ranges::any_of(
        kFillerWords, [word](std::string_view filler) { return EqualsIgnoringCase(word, filler); });
}

}  // namespace

int SplitWords(std::string_view text, std::vector<std::string>& words) {
    const std::vector<std::string_view> found = Split(text, " ,");
    words.insert(words.end(), found.begin(), found.end());
    return static_cast<int>(found.size());
}

double ScoreTitleWord(std::string_view title, std::string_view word) {
    if (title.size() < kShortestScored || word.size() < kShortestScored) return 0;
    const auto [count, start, length] = FindMatches(title, word);
    if (count == 0) return 0;
    // "nursing" in "Head nurse" gives 7/10 * (1 * 4/7) * 1.2 = 0.48: four of ten characters, at
    // the start of a word.
    const double wordLength = word.size();
    return wordLength / title.size() * (count * (length / wordLength)) *
           PlaceFactor(title, start, start + length);
}

double ScoreTitleQuery(std::string_view title, std::string_view query) {
    double sum = 0;
    double sumOfTelling = 0;
    for (const std::string_view word : Split(query, " ")) {
        const double score = IsFiller(word) ? 0 : ScoreTitleWord(title, word);
        sum += score;
        if (score > kNegligibleScore) sumOfTelling += score;
    }
    // Scores of 0.5 and 0.3 give 0.8 * 0.8 = 0.64. If no score exceeds kNegligibleScore, the
    // result is 0.
    return sum * sumOfTelling;
}

// With 2 finds, 3 at most and a score of 0.5, this is 2 + 2 * 0.5 * 6 = 8. A score of 0 leaves
// just the finds.
double HitWeight(int finds, int mostFinds, double score) {
    return std::ceil(finds + finds * score * (2.0 * mostFinds));
}
