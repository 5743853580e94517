// A chain of operators is read from its rarest word, and only where the other words can still
// matter. It must find exactly what reading every operand in full, from left to right, finds.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/adt/group.h"
#include "engine/fts/random_corpus.h"
#include "engine/fts/search/evaluator.h"
#include "engine/fts/search/word_lookup.h"
#include "support/sweep.h"
#include "support/test_index.h"

namespace {

// Every operand in full, combined from the left.
class LeftToRight {
public:
    LeftToRight(FtsIndex& index, const QueryTree& tree, bool weighted)
        : index_(index),
          tree_(tree),
          scope_{.filter = tree.filter,
                 .occurrenceLimit = tree.occurrenceLimit,
                 .weighted = weighted} {}

    HitSet Evaluate(const QueryNode& node) {
        HitSet result;
        if (node.IsTerm()) {
            EXPECT_EQ(FtsLookupWord(index_, node.term, scope_, result), kOk);
        }
        if (!node.IsOperator()) return result;
        HitSet first = Evaluate(*node.first);
        return FtsCombine(node, std::move(first), Evaluate(*node.second), tree_.nearDistance);
    }

private:
    FtsIndex& index_;
    const QueryTree& tree_;
    const LookupScope scope_;
};

// Each occurrence of each topic in order, with its topic and all that it carries.
using Flat =
    std::vector<std::tuple<int32_t, uint32_t, uint32_t, uint32_t, uint16_t, uint8_t, bool>>;

Flat Flatten(const HitSet& hits) {
    Flat flat;
    for (const HitTopic& topic : hits.topics) {
        for (const Occurrence& o : hits.OccurrencesOf(topic))
            flat.emplace_back(topic.number, o.word, o.offset, o.nearOperands, o.weight, o.length,
                              o.insidePhrase);
    }
    return flat;
}

// What users type: words, phrases from the text and prefixes, joined by operators that bind from
// the left, and now and then a part in brackets.
class QueryDrawer {
public:
    explicit QueryDrawer(RandomCorpus& corpus) : corpus_(corpus) {}

    std::string Next(int depth = 2) {
        constexpr const char* kJoints[] = {" AND ", " OR ", " NOT ", " NEAR ", " "};
        std::string query = Operand(depth);
        for (uint32_t more = 1 + corpus_.Below(4); more > 0; --more)
            query += kJoints[corpus_.Below(std::size(kJoints))] + Operand(depth);
        return query;
    }

private:
    std::string Operand(int depth) {
        const uint32_t kind = corpus_.Below(12);
        if (kind < 6) return Words(1)[0];
        if (kind < 9) {
            std::string phrase;
            for (const std::string& word : Words(2 + corpus_.Below(2))) phrase += ' ' + word;
            return '"' + phrase.substr(1) + '"';
        }
        if (kind == 9) return Words(1)[0].substr(0, 1 + corpus_.Below(3)) + '*';
        if (kind == 10 && depth > 0) return '(' + Next(depth - 1) + ')';
        return "zebra";  // in no topic
    }

    // Words that follow each other in a random document, so frequent words come up often.
    std::vector<std::string> Words(size_t count) {
        const std::vector<DocumentWord>& text =
            corpus_.Documents()[corpus_.Below(corpus_.Documents().size())].words;
        std::vector<std::string> words;
        for (size_t at = corpus_.Below(text.size() + 1); words.size() < count; ++at)
            words.push_back(at < text.size() ? text[at].word : "care");
        return words;
    }

    RandomCorpus& corpus_;
};

TEST(EvaluationOrder, FindsWhatReadingEveryOperandFindsInEveryRespect) {
    for (Sweep sweep(6); sweep.Next();) {
        RandomCorpus corpus(sweep.Seed(), 900);
        IndexOptions options{.version = static_cast<uint16_t>(7 + sweep.Seed() % 2),
                             .weighted = sweep.Seed() % 2 == 0};
        if (sweep.Seed() % 3 == 0) options.contents |= kIndexFields;
        IndexWriter writer(options);
        for (size_t topic = 0; topic < corpus.Documents().size(); ++topic) {
            const Document& document = corpus.Documents()[topic];
            for (const DocumentWord& word : document.words)
                writer.AddText(static_cast<int32_t>(topic),
                               document.text.substr(word.offset, word.word.size()),
                               {word.offset, word.field});
        }
        TestIndex index(writer.Build());
        QueryDrawer queries(corpus);
        for (int i = 0; i < 100; ++i) {
            const std::string query = queries.Next();
            index.request.text = query;
            index.request.nearDistance = static_cast<uint16_t>(1 + corpus.Below(9));
            SCOPED_TRACE(query);
            const std::unique_ptr<QueryTree> tree = FtsParseQuery(index.request, &index.error);
            ASSERT_TRUE(tree) << index.error.code;

            HitSet fast;
            ASSERT_EQ(FtsEvaluate(*index.index, *tree, options.weighted, fast), kOk);
            const HitSet plain =
                LeftToRight(*index.index, *tree, options.weighted).Evaluate(*tree->root);
            ASSERT_EQ(Flatten(fast), Flatten(plain));

            const auto topics = static_cast<uint32_t>(corpus.Documents().size());
            const GroupPtr group = GroupNew(topics, nullptr);
            ASSERT_TRUE(FtsSearch(*index.index, *tree,
                                  kSearchWeighted | kSearchMarkGroup | kSearchInMemory,
                                  group.get()));
            TopicCursor found(plain);
            for (uint32_t topic = 0; topic < topics; ++topic)
                ASSERT_EQ(group->Contains(topic),
                          found.Find(static_cast<int32_t>(topic)) != nullptr);
        }
    }
}

}  // namespace
