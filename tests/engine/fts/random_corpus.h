// Seeded random documents and queries over one small vocabulary, so that most queries match some
// documents and miss others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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
