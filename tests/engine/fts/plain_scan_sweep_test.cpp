// Indexes of every shape must find the topics and words that a plain scan of the documents finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/fts/breakers/stemmer.h"
#include "engine/fts/random_corpus.h"
#include "support/sweep.h"
#include "support/test_index.h"

namespace {

using Kind = RandomQuery::Kind;
using WordNumbers = std::set<size_t>;

// A '*' is first tried as empty text, then made to take one byte of the word while it stays in the
// pattern. For "*b" and "ab", the empty try compares "b" with "ab" and fails. The star then takes
// 'a', and "b" fits "b". A '?' takes exactly one byte.
bool FitsPattern(std::string_view pattern, std::string_view word) {
    if (pattern.empty()) return word.empty();
    if (pattern[0] == '*' && FitsPattern(pattern.substr(1), word)) return true;
    // This must come after the empty try, so that "a*" fits "a", and before the lines below, which
    // read or drop the word's first byte.
    if (word.empty()) return false;
    if (pattern[0] == '*') return FitsPattern(pattern, word.substr(1));
    return (pattern[0] == '?' || pattern[0] == word[0]) &&
           FitsPattern(pattern.substr(1), word.substr(1));
}

void StemWords(RandomQuery& query) {
    for (std::string& word : query.words) word = StemWord(word);
    for (RandomQuery& operand : query.operands) StemWords(operand);
}

// False when a word is repeated: simplifying the query may then leave some of its highlights out.
bool HasOnlyNewWords(const RandomQuery& query, std::set<std::string>& seen) {
    // One set goes through the whole tree, so a repeat is found across operands too. The words are
    // already stemmed here in a stemming round, so two forms with one stem count as a repeat.
    return std::all_of(query.words.begin(), query.words.end(),
                       [&](auto& word) { return seen.insert(word).second; }) &&
           std::all_of(query.operands.begin(), query.operands.end(),
                       [&](auto& part) { return HasOnlyNewWords(part, seen); });
}

// Finds the words of one document that make a query match it: none when it does not.
struct PlainScan {
    // An empty set stands for "no match" at every level. A query with operands is taken to have
    // two.
    WordNumbers Match(const RandomQuery& query) const {
        if (query.operands.empty()) return MatchWords(query);
        WordNumbers first = Match(query.operands[0]);
        WordNumbers second = Match(query.operands[1]);
        if (query.kind == Kind::kNot) return second.empty() ? first : WordNumbers{};
        if (query.kind == Kind::kAnd && (first.empty() || second.empty())) return {};
        // AND and OR both highlight the words of both sides; the set drops duplicates and keeps
        // document order.
        first.merge(second);
        return first;
    }

    WordNumbers MatchWords(const RandomQuery& query) const {
        WordNumbers found;
        for (size_t at = 0; at < words.size(); ++at) {
            if (query.kind == Kind::kRange) {
                // The bounds may come in either order, and both belong to the range.
                const auto bounds = std::minmax(query.words[0], query.words[1]);
                if (Fits(query, "*", at) && words[at].word >= bounds.first &&
                    words[at].word <= bounds.second)
                    found.insert(at);
            } else if (query.kind == Kind::kNear) {
                if (!Fits(query, query.words[0], at)) continue;
                // The start is held at 0 because the positions are unsigned: at position 2 with
                // distance 5 the window runs from 0 to 7. Positions past the last word are refused
                // by Fits.
                for (size_t other = at - std::min(at, nearDistance); other <= at + nearDistance;
                     ++other) {
                    // A word that fits both patterns is not near itself.
                    if (other != at && Fits(query, query.words[1], other))
                        found.insert({at, other});
                }
            } else {
                // A single word is a phrase of length one. For "cat dog" in "cat cat dog", the run
                // from 0 stops after one word and adds nothing, while the run from 1 is complete
                // and adds 1 and 2.
                size_t end = at;
                while (end - at < query.words.size() && Fits(query, query.words[end - at], end))
                    ++end;
                for (size_t i = at; end - at == query.words.size() && i < end; ++i) found.insert(i);
            }
        }
        return found;
    }

    // Query field 0 means any field, and an index without fields ignores the field asked for.
    bool Fits(const RandomQuery& query, std::string_view pattern, size_t at) const {
        return at < words.size() &&
               (!fields || query.field == 0 || query.field == words[at].field) &&
               FitsPattern(pattern, words[at].word);
    }

    const std::vector<DocumentWord>& words;
    size_t nearDistance;
    bool fields;
};

Coder RandomCoder(RandomCorpus& corpus) {
    // A fixed parameter is one less than the width in bits, so 10 to 31 gives 11 to 32 bits.
    const auto kind = static_cast<Coder::Kind>(corpus.Below(3));
    return {kind, static_cast<uint8_t>(kind == Coder::Kind::kFixed ? 10 + corpus.Below(22)
                                                                   : corpus.Below(12))};
}

IndexOptions RandomOptions(RandomCorpus& corpus) {
    // Braced initializers are evaluated left to right, so the draws come in a fixed order for a
    // seed.
    IndexOptions options{.version = static_cast<uint16_t>(7 + corpus.Below(2)),
                         .weighted = corpus.Below(2) == 0,
                         .coders = {RandomCoder(corpus), RandomCoder(corpus), RandomCoder(corpus),
                                    RandomCoder(corpus), RandomCoder(corpus), RandomCoder(corpus)}};
    if (corpus.Below(3) != 0) options.contents |= kIndexFields;
    if (corpus.Below(2) == 0) options.topicStepCoder = RandomCoder(corpus);
    // Two to seven entries a node give even a small corpus several leaves and levels.
    if (corpus.Below(2) == 0) options.maxEntriesPerNode = 2 + corpus.Below(6);
    return options;
}

// Only a large corpus has words frequent enough to be given waypoints.
size_t DocumentCount(uint32_t seed) { return seed % 3 == 0 ? 900 : 150; }

// One random corpus, its index, and its words as the scan sees them.
class Round {
public:
    explicit Round(uint32_t seed)
        : corpus_(seed, DocumentCount(seed)),
          options_(RandomOptions(corpus_)),
          stemmed_(seed % 2 == 0) {
        const BreakerSlot slot{stemmed_ ? FBreakAndStemWords : FBreakWords};
        IndexWriter writer(options_);
        for (const Document& document : corpus_.Documents()) {
            const auto topic = static_cast<int32_t>(keys_.size());
            // The loop works on a copy of the words, so stemming leaves those in the corpus as
            // they were.
            for (DocumentWord& word : keys_.emplace_back(document.words)) {
                writer.AddText(topic, document.text.substr(word.offset, word.word.size()),
                               {word.offset, word.field}, slot);
                // This has to follow AddText, which uses the length of the unstemmed word.
                if (stemmed_) word.word = StemWord(word.word);
            }
        }
        index_.emplace(writer.Build());
        // Queries must be broken as the documents were, or stemmed and unstemmed words would be
        // compared.
        index_->breakers.slots[0] = slot;
    }

    void CheckNextQuery() {
        RandomQuery query = corpus_.NextQuery(/*basic=*/false);
        SCOPED_TRACE(query.Text());
        index_->request.nearDistance = 1 + corpus_.Below(9);
        const HitListPtr list = index_->Search(query.Text());
        ASSERT_TRUE(list) << index_->error.code;

        // The search has already had the unstemmed text, which its own breaker stems; only the
        // scan needs stems here.
        if (stemmed_) StemWords(query);
        TopicNumbers topics;
        std::vector<std::vector<HitOccurrence>> highlights;
        for (size_t topic = 0; topic < keys_.size(); ++topic) {
            std::vector<HitOccurrence> found = Scan(query, topic);
            if (found.empty()) continue;
            topics.push_back(static_cast<int32_t>(topic));
            highlights.push_back(std::move(found));
        }
        // The lists must agree before the highlights are compared, as hit numbers index both.
        ASSERT_EQ(TopicsOf(list.get()), topics);
        if (std::set<std::string> seen; !HasOnlyNewWords(query, seen)) return;
        for (uint32_t hit = 0; hit < topics.size(); ++hit)
            ASSERT_EQ(OccurrencesOf(list.get(), hit), highlights[hit]);
    }

private:
    std::vector<HitOccurrence> Scan(const RandomQuery& query, size_t topic) const {
        const PlainScan scan{keys_[topic], index_->request.nearDistance,
                             (options_.contents & kIndexFields) != 0};
        std::vector<HitOccurrence> found;
        for (const size_t number : scan.Match(query)) {
            // Length comes from the corpus, not from the key: a word of seven letters is
            // highlighted in full even when its stem is shorter.
            const DocumentWord& word = corpus_.Documents()[topic].words[number];
            found.push_back({word.offset, static_cast<uint8_t>(word.word.size())});
        }
        return found;
    }

    // Declared before the options, which are drawn from it during construction.
    RandomCorpus corpus_;
    const IndexOptions options_;
    const bool stemmed_;
    std::vector<std::vector<DocumentWord>> keys_;
    std::optional<TestIndex> index_;
};

TEST(PlainScan, FindsTheSameTopicsAndWords) {
    for (Sweep sweep(16); sweep.Next();) {
        Round round(sweep.Seed());
        // All queries of a round share one open index, so later ones also run over what earlier
        // searches left in memory. A fatal failure only leaves CheckNextQuery, so the macro is
        // needed to end the test.
        for (int i = 0; i < 60; ++i) ASSERT_NO_FATAL_FAILURE(round.CheckNextQuery());
    }
}

}  // namespace
