// Turns the enciphered memos that queries select into the list of phrases that the user sees.
#pragma once

#include <string>
#include <vector>

#include "phrasectl/data/phrase_query.h"
#include "phrasectl/data/replace_texts.h"

class PhraseCollector {
public:
    // Adds the phrases of one query; `folder` is ready to have a file name appended. False when the
    // table is missing or damaged. One that merely lacks the query's fields has no phrases.
    bool Collect(const std::string& folder, const PhraseQuery& query, const ReplaceTexts& texts);

    // Shortens the list for inserting it whole: the occupation's own phrases with those between
    // them remain, and no fewer than 13.
    void Cap();

    const std::vector<std::string>& Phrases() const { return phrases_; }

private:
    void AddRow(std::string_view plainText, Placement placement, const ReplaceTexts& texts);
    size_t NextPlace(Placement placement, size_t indexInRow);
    size_t RandomUpTo(size_t limit);

    std::vector<std::string> phrases_;
    size_t addedByQuery_ = 0;
    size_t interleaved_ = 0;
    uint32_t randomState_ = 0;
};
