// Reduces English words to their stems, so that a search finds all inflections of a word.
#pragma once

#include <string>
#include <string_view>

// Never longer than the word. Words of up to three letters stay as they are, and so do those with
// any character but a to z and the wildcards.
std::string StemWord(std::string_view word);
