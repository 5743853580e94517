// How well a job title fits the key words that found it. Case does not matter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cuts `text` at blanks and commas, appends the words, and returns how many there were.
int SplitWords(std::string_view text, std::vector<std::string>& words);

// The share of `title` that starts of `word` cover, raised when the longest of them begins a word
// of the title and lowered when it does not. 0 when there is none of a useful length.
double ScoreTitleWord(std::string_view title, std::string_view word);

// Grows with the square of the scores of the query's words, so that a title which holds several of
// them stands out. Filler words such as "the" do not count.
double ScoreTitleQuery(std::string_view title, std::string_view query);

// The rank of an occupation that was found `finds` times, where the best was found `mostFinds`
// times and `score` is its ScoreTitleQuery. A whole number; higher is better.
double HitWeight(int finds, int mostFinds, double score);
