// Seeded random documents and queries over one small vocabulary, so that most queries match some
// documents and miss others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "titlebuilder/index_writer.h"

struct DocumentWord {
    std::string word;  // in lower case
    uint32_t offset = 0;
    uint32_t field = 0;
};

struct Document {
    std::string text;
    std::vector<DocumentWord> words;
};

struct RandomQuery {
    enum class Kind { kWord, kPrefix, kPhrase, kNear, kPattern, kRange, kAnd, kOr, kNot };

    // In our language, with every operand in brackets.
    std::string Text() const;

    // "AND", "OR" or "NOT".
    const char* OperatorName() const;

    Kind kind = Kind::kWord;
    std::vector<std::string> words;     // of a query without operands; with their wildcards
    uint32_t field = 0;                 // of those words
    std::vector<RandomQuery> operands;  // none or two
};

class RandomCorpus {
public:
    RandomCorpus(uint32_t seed, size_t documentCount);

    const std::vector<Document>& Documents() const { return documents_; }

    // `basic` leaves out fields, inner wildcards and ranges.
    RandomQuery NextQuery(bool basic, int depth = 3);

    // From 0 to count - 1.
    uint32_t Below(size_t count) { return random_() % count; }

private:
    std::string NextWord();
    Document NextDocument();
    std::vector<std::string> NextWords(RandomQuery::Kind kind);

    std::mt19937 random_;
    std::vector<Document> documents_;
};

// The index of the corpus, its documents being topics 0, 1, 2 and so on, each word in its field.
Bytes IndexOfDocuments(const RandomCorpus& corpus, const IndexOptions& options);

// What users type: words, phrases from the text and prefixes, joined by operators that bind from
// the left, and now and then a part in brackets.
class QueryDrawer {
public:
    explicit QueryDrawer(RandomCorpus& corpus) : corpus_(corpus) {}

    std::string Next(int depth = 2);

private:
    std::string Operand(int depth);

    // Words that follow each other in a random document, so frequent words come up often.
    std::vector<std::string> Words(size_t count);

    RandomCorpus& corpus_;
};
