// Porter's suffix rules. One departure is deliberate, because stored keys depend on it: when a
// suffix matches but its condition fails, shorter suffixes are still tried, so "feed" gives "fe".
#include "engine/fts/breakers/stemmer.h"

#include <cstddef>
#include <span>

namespace {

constexpr size_t kLongestUnstemmedWord = 3;

// Y is a vowel after a consonant, so a run of them alternates. Wildcards count as consonants.
bool IsVowel(std::string_view word, size_t at) {
    constexpr std::string_view kVowels = "aeiou";
    const size_t last = word.find_last_not_of('y', at);
    if (last == word.npos) return at % 2 == 1;
    const bool lastIsVowel = kVowels.find(word[last]) != kVowels.npos;
    return lastIsVowel == ((at - last) % 2 == 0);
}

// The number of runs of vowels that a consonant follows.
int StemMeasure(std::string_view stem) {
    int measure = 0;
    for (size_t i = 1; i < stem.size(); ++i) measure += IsVowel(stem, i - 1) && !IsVowel(stem, i);
    return measure;
}

bool EndsWithOneOf(std::string_view stem, std::string_view letters) {
    return !stem.empty() && letters.find(stem.back()) != letters.npos;
}

bool EndsWithDoubleConsonant(std::string_view stem) {
    const size_t size = stem.size();
    return size >= 3 && stem[size - 1] == stem[size - 2] && !IsVowel(stem, size - 1);
}

bool EndsWithShortSyllable(std::string_view stem) {
    const size_t size = stem.size();
    return size >= 3 && !IsVowel(stem, size - 3) && IsVowel(stem, size - 2) &&
           !IsVowel(stem, size - 1) && !EndsWithOneOf(stem, "wxy");
}

// Conditions on the stem, which is the word without the rule's suffix.
using StemCondition = bool (*)(std::string_view stem);

bool Always(std::string_view) { return true; }
bool HasSyllable(std::string_view stem) { return StemMeasure(stem) > 0; }
bool IsLong(std::string_view stem) { return StemMeasure(stem) > 1; }
bool IsLongAndEndsWithSOrT(std::string_view stem) {
    return IsLong(stem) && EndsWithOneOf(stem, "st");
}

bool HasVowel(std::string_view stem) {
    return !stem.empty() && (IsVowel(stem, stem.size() - 1) || HasSyllable(stem));
}

// As "fil" and "hop" are, which mean something else without a final e.
bool IsOneShortSyllable(std::string_view stem) {
    return StemMeasure(stem) == 1 && EndsWithShortSyllable(stem);
}

bool NeedsNoFinalE(std::string_view stem) { return HasSyllable(stem) && !IsOneShortSyllable(stem); }

struct Rule {
    std::string_view suffix;
    std::string_view replacement;
    StemCondition condition = HasSyllable;
};

constexpr Rule kPlurals[] = {
    {"sses", "ss", Always}, {"ies", "i", Always}, {"ss", "ss", Always}, {"s", "", Always}};
constexpr Rule kPastOfEe[] = {{"eed", "ee"}};
constexpr Rule kParticiples[] = {{"ed", "", HasVowel}, {"ing", "", HasVowel}};
constexpr Rule kLostE[] = {{"at", "ate", Always}, {"bl", "ble", Always}, {"iz", "ize", Always}};
constexpr Rule kFinalY[] = {{"y", "i", HasVowel}};
constexpr Rule kDoubleSuffixes[] = {
    {"ational", "ate"}, {"tional", "tion"}, {"enci", "ence"}, {"anci", "ance"}, {"izer", "ize"},
    {"abli", "able"},   {"alli", "al"},     {"entli", "ent"}, {"eli", "e"},     {"ousli", "ous"},
    {"ization", "ize"}, {"ation", "ate"},   {"ator", "ate"},  {"alism", "al"},  {"iveness", "ive"},
    {"fulness", "ful"}, {"ousness", "ous"}, {"aliti", "al"},  {"iviti", "ive"}, {"biliti", "ble"}};
constexpr Rule kDerivations[] = {{"icate", "ic"}, {"ative", ""}, {"alize", "al"}, {"iciti", "ic"},
                                 {"ical", "ic"},  {"ful", ""},   {"ness", ""}};
constexpr Rule kLastSuffixes[] = {
    {"al", "", IsLong},   {"ance", "", IsLong}, {"ence", "", IsLong},
    {"er", "", IsLong},   {"ic", "", IsLong},   {"able", "", IsLong},
    {"ible", "", IsLong}, {"ant", "", IsLong},  {"ement", "", IsLong},
    {"ment", "", IsLong}, {"ent", "", IsLong},  {"ion", "", IsLongAndEndsWithSOrT},
    {"ou", "", IsLong},   {"ism", "", IsLong},  {"ate", "", IsLong},
    {"iti", "", IsLong},  {"ous", "", IsLong},  {"ive", "", IsLong},
    {"ize", "", IsLong}};
constexpr Rule kFinalE[] = {{"e", "", NeedsNoFinalE}};

// Applies the first rule that fits; false when none does.
bool Apply(std::span<const Rule> rules, std::string& word) {
    for (const Rule& rule : rules) {
        if (!word.ends_with(rule.suffix)) continue;
        const size_t stemLength = word.size() - rule.suffix.size();
        if (!rule.condition(std::string_view(word).substr(0, stemLength))) continue;
        word.resize(stemLength);
        word += rule.replacement;
        return true;
    }
    return false;
}

// Undoes the spelling changes that "ed" and "ing" bring: rating, hopping, filing.
void RestoreSpelling(std::string& word) {
    if (Apply(kLostE, word)) return;
    if (EndsWithDoubleConsonant(word) && !EndsWithOneOf(word, "lsz")) {
        word.pop_back();
    } else if (IsOneShortSyllable(word)) {
        word += 'e';
    }
}

}  // namespace

std::string StemWord(std::string_view word) {
    std::string stem(word);
    if (word.size() <= kLongestUnstemmedWord ||
        word.find_first_not_of("abcdefghijklmnopqrstuvwxyz*?") != word.npos) {
        return stem;
    }
    Apply(kPlurals, stem);
    if (!Apply(kPastOfEe, stem) && Apply(kParticiples, stem)) RestoreSpelling(stem);
    Apply(kFinalY, stem);
    Apply(kDoubleSuffixes, stem);
    Apply(kDerivations, stem);
    Apply(kLastSuffixes, stem);
    Apply(kFinalE, stem);
    if (stem.ends_with("ll") && IsLong(stem)) stem.pop_back();
    return stem;
}
