// SQLite's FTS5 indexes the same documents, and must find the same ones.
#include <gtest/gtest.h>

#include "engine/fts/random_corpus.h"
#include "support/fts5_index.h"
#include "support/sweep.h"
#include "support/test_index.h"

namespace {

// Writes the query in FTS5 syntax. Each operand is put in parentheses, so nesting follows the
// query's own tree and not FTS5's operator precedence.
std::string Fts5Text(const RandomQuery& query, int nearDistance) {
    if (!query.operands.empty()) {
        return '(' + Fts5Text(query.operands[0], nearDistance) + ") " + query.OperatorName() +
               " (" + Fts5Text(query.operands[1], nearDistance) + ')';
    }
    // Words outside a phrase or NEAR stay bare, and FTS5 requires all of them.
    std::string words;
    for (const std::string& word : query.words) words += word + ' ';
    if (query.kind == RandomQuery::Kind::kPhrase) return '"' + words + '"';
    // FTS5 counts the words between the two.
    if (query.kind == RandomQuery::Kind::kNear)
        return "NEAR(" + words + ", " + std::to_string(nearDistance - 1) + ')';
    return words;
}

TEST(Fts5Referee, FindsTheSameTopics) {
    constexpr int kQueries = 400;
    for (Sweep sweep(5); sweep.Next();) {
        RandomCorpus corpus(sweep.Seed(), 600);
        IndexWriter writer({.version = static_cast<uint16_t>(7 + sweep.Seed() % 2)});
        std::vector<std::string> texts;
        for (const Document& document : corpus.Documents()) {
            // The topic number is the document's position in "texts", which is also the order in
            // which the referee receives them, so both sides number alike.
            writer.AddText(static_cast<int32_t>(texts.size()), document.text);
            texts.push_back(document.text);
        }
        TestIndex ours(writer.Build());
        Fts5Index referee(":memory:", texts);

        int matching = 0;
        for (int i = 0; i < kQueries; ++i) {
            const RandomQuery query = corpus.NextQuery(/*basic=*/true);
            // The distance is drawn once per query and used on both sides.
            ours.request.nearDistance = 1 + corpus.Below(9);
            const TopicNumbers expected = referee.Match(Fts5Text(query, ours.request.nearDistance));
            ASSERT_EQ(ours.Topics(query.Text()), expected) << query.Text();
            matching += !expected.empty();
        }
        // Two empty results also agree, so more than half of the queries must find something for
        // the comparison to mean much.
        EXPECT_GT(matching, kQueries / 2);
    }
}

}  // namespace
