/*
 * Runs queries against small indexes built inside each test and compares the topics, matched
 * words, scores or error codes with expected ones. Most tests go through TestIndex, whose Search
 * and Topics take the query as text. Those about the limit of occurrences parse first and call
 * FtsSearch themselves, because the limit is set on the parsed tree. The texts are short enough to
 * work out each expected result by hand.
 */
#include <gtest/gtest.h>

#include "engine/adt/group.h"
#include "engine/fts/search/term_match.h"
#include "support/test_index.h"

namespace {

// The text with its matched words in capitals; empty when the query does not match it.
std::string Matched(std::string text, std::string_view query, uint16_t nearDistance = 0) {
    // The text is the sole topic, number 0, and must be in lower case for the capitals to mean a
    // match.
    TestIndex index(IndexOfTexts({text}));
    index.request.nearDistance = nearDistance;
    const HitListPtr list = index.Search(query);
    EXPECT_TRUE(list) << query;
    if (FtsHitListTopicCount(list.get()) == 0) return "";
    // Toggled, as the viewer inverts them, so that a word listed twice shows.
    for (const HitOccurrence& hit : OccurrencesOf(list.get(), 0)) {
        // The XOR flips the one bit in which ASCII capitals and small letters differ, and at()
        // throws if an occurrence reaches beyond the text.
        for (size_t i = 0; i < hit.length; ++i) text.at(hit.offset + i) ^= 'a' ^ 'A';
    }
    return text;
}

TEST(Search, KeepsTheWordsThatMadeTheMatch) {
    // The distance of 0 used here lets NEAR reach eight words: with seven words between them a and
    // b match, with eight they do not. Occurrences found by two routes must be listed once, as "a"
    // is by "a OR a*" and the middle "bora" by two overlapping phrases.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a b x c", "a AND b AND c", "A B x C"},
        {"a b x", "a AND b AND c", ""},
        {"a b ab", "a OR a*", "A b AB"},
        {"a b", "a NOT b", ""},
        {"x y", "x AND (y NOT x)", ""},
        {"a b x c", "\"a b c\"", ""},
        {"a b a b c c", "\"a b c\"", "a b A B C c"},
        {"a c", "\"a b c\"", ""},
        {"a b c", "\"a b b\"", ""},
        {"bora x bora bora bora", "\"bora bora\"", "bora x BORA BORA BORA"},
        {"a a a b", "\"a a b\"", "a A A B"},
        {"a x x x x x x x b", "b NEAR a", "A x x x x x x x B"},
        {"a x x x x x x x x b", "a NEAR b", ""},
        {"a", "a NEAR a", ""},
        {"a x a", "a NEAR a", "A x A"}};
    for (const auto& [text, query, matched] : cases)
        EXPECT_EQ(Matched(text, query), matched) << query;
}

TEST(Search, EachOperandOfANearChainIsNearTheOneBefore) {
    // With a distance of 1, "c a b" fails because c is next to a but not to b, the operand before
    // it. In "a b x a b c" the first pair is dropped for having no c beside its b. An AND ends the
    // chain, so its c may stand anywhere.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a b x a b c", "a NEAR b NEAR c", "a b x A B C"},
        {"c a b", "a NEAR b NEAR c", ""},
        {"a b c x a b c d", "a NEAR b NEAR c NEAR d", "a b c x A B C D"},
        {"a b x x c", "a NEAR b AND c", "A B x x C"},
        {"a c x b d", "(a OR b) NEAR (c OR e)", "A C x b d"}};
    for (const auto& [text, query, matched] : cases)
        EXPECT_EQ(Matched(text, query, 1), matched) << query;

    // The chain has 82 operands over four words, so the same c and d must serve again and again.
    std::string longChain = "a NEAR b";
    for (int i = 0; i < 40; ++i) longChain += " NEAR c NEAR d";
    EXPECT_EQ(Matched("a b c d", longChain, 1), "A B C D");
}

TEST(Search, APhraseCannotEndInAnExpression) {
    TestIndex index(IndexOfTexts({"a b"}));
    // Brackets inside quotes do not group, so the phrase is written with an operator byte instead.
    // The search gives no list at all, not an empty one.
    EXPECT_FALSE(index.Search("a \x05 (b OR c)"));
    EXPECT_EQ(index.error.code, kFtsInconsistent);
}

TEST(Search, AQuestionMarkAfterAStarNeedsACharacterOnlyInALeadingWildcard) {
    EXPECT_TRUE(FtsMatchPattern("a*?", "a"));
    EXPECT_FALSE(FtsMatchPattern("*?a", "a"));
    EXPECT_TRUE(FtsMatchPattern("*?a", "ba"));
}

// The highest entry of the first leaf is "b" in field 1, which is below the field asked for.
TEST(Search, TheDescentComparesFieldsOnlyOfEqualWords) {
    // Two entries to a node put a@300 and b@1 in the first leaf, b@300 and c@300 in the second.
    // The search for a@300 must enter the first leaf although 300 is above 1, since a sorts before
    // b. For b@300 the words are equal, so the field decides and leads to the second leaf. Without
    // a field, b has to be collected from both.
    IndexWriter writer({.contents = kIndexFields, .maxEntriesPerNode = 2});
    writer.AddText(0, "a", {.field = 300});
    writer.AddText(1, "b", {.field = 1});
    writer.AddText(2, "b c", {.field = 300});
    TestIndex index(writer.Build());
    EXPECT_EQ(index.Topics("VFLD 300 a"), TopicNumbers{0});
    EXPECT_EQ(index.Topics("VFLD 300 b"), TopicNumbers{2});
    EXPECT_EQ(index.Topics("b"), (TopicNumbers{1, 2}));
}

TEST(Search, RangesOfValuesFollowTheirOrder) {
    const BreakerTable breakers = AllBreakers();
    IndexWriter writer;
    // The count runs on through both loops, so numbers are topics 0 to 6 and dates 7 to 10.
    int32_t topic = 0;
    for (const char* number : {"-300", "-2", "0", "0.5", "9", "10", "1e3"})
        writer.AddText(topic++, number, {}, breakers.slots[1]);
    for (const char* date : {"12/31/1989", "1/1/1990", "10/2/1995", "1/1/2000"})
        writer.AddText(topic++, date, {}, breakers.slots[2]);
    TestIndex index(writer.Build());
    // The bounds are given in reverse and compared as values: -2, 0, 0.5, 9 and 10 lie between -5
    // and 10, though as plain text "10" would sort before "9".
    EXPECT_EQ(index.Topics("DTYPE 1 10 THRU -5"), (TopicNumbers{1, 2, 3, 4, 5}));
    EXPECT_EQ(index.Topics("DTYPE 2 1/1/1990 THRU 12/31/1999"), (TopicNumbers{8, 9}));
}

TEST(Search, RanksByOccurrencesOrByWeight) {
    IndexWriter writer({.weighted = true});
    writer.AddText(0, "a", {.weight = 30'000});
    writer.AddText(1, "a a a", {.weight = 10});
    writer.AddText(2, "b", {.weight = 32'000});
    writer.AddText(3, "a b", {.weight = 60'000});
    TestIndex index(writer.Build());
    // By occurrences the topics have 3, 2, 1 and 1, and the tie between 0 and 2 goes to the lower
    // number. By weight the 10 of topic 1 puts it last despite its three words.
    EXPECT_EQ(index.Topics("a OR b", 0), (TopicNumbers{1, 3, 0, 2}));
    EXPECT_EQ(index.Topics("a OR b", kSearchWeighted), (TopicNumbers{3, 2, 0, 1}));

    // Asking for "a" twice makes it outweigh "b", so the 30,000 of topic 0 now beats the 32,000 of
    // topic 2. The sum for topic 3 stops at 65,535, the highest 16-bit value.
    const HitListPtr list = index.Search("a OR b OR a", kSearchWeighted | kSearchInMemory);
    std::vector<int> scores;
    // The number of scores so far is also the index of the next topic, and the first call that
    // does not return kOk ends the loop.
    for (HitTopic topic; FtsHitListGetTopic(list.get(), scores.size(), topic) == kOk;)
        scores.push_back(topic.score);
    EXPECT_EQ(scores, (std::vector{65'535, 29'999, 23'999, 27}));
}

TEST(Search, FiltersByOneGroupAndMarksAnother) {
    IndexWriter writer;
    for (const int32_t topic : {1, 2, 5, 900}) writer.AddText(topic, "a");
    TestIndex index(writer.Build());

    // Its count must cover the topic that it had, and leave out the one beyond its bits.
    const GroupPtr marked = GroupNew(8, nullptr);
    GroupSetItem(marked.get(), 7);
    ASSERT_TRUE(index.Search("a", kSearchMarkGroup, marked.get()));
    // Bit n of the byte stands for topic n, counted from the lowest: 1, 2 and 5 from the search
    // and 7 from before.
    EXPECT_EQ(marked->bits, Bytes{0b1010'0110});
    EXPECT_EQ(marked->count, 4u);

    // The marked group now serves as the filter. Topic 2 is cleared, 7 is not in the index and 900
    // lies beyond the group, which leaves 1 and 5.
    GroupClearItem(marked.get(), 2);
    index.request.filter = marked.get();
    EXPECT_EQ(index.Topics("a"), (TopicNumbers{1, 5}));
}

TEST(Search, StopsWithWhatItHasWhenThereAreTooManyOccurrences) {
    TestIndex index(IndexOfTexts({"a a", "b b", "b b", "b"}));
    index.request.text = "a OR b";
    const auto tree = FtsParseQuery(index.request, nullptr);
    // Topics 0 and 1 hold four occurrences and topic 2 would make six, so it is left out whole.
    // The list is still returned, with the interruption recorded in the index's error.
    tree->occurrenceLimit = 5;
    EXPECT_EQ(TopicsOf(FtsSearch(*index.index, *tree, 0, nullptr).get()), (TopicNumbers{0, 1}));
    EXPECT_EQ(index.error.code, kFtsInterrupted);
}

// Reading the chain from the left, the rare "e" first and then "a" only in its topic, fits in the
// limit, so the search must finish too, though "a" stands twice and is common.
TEST(Search, AChainThatFitsTheLimitFromTheLeftFinishes) {
    IndexWriter writer;
    writer.AddText(0, "e a a a a a a a a a a a a");
    for (int32_t topic = 1; topic <= 20; ++topic) writer.AddText(topic, "a a a a a");
    TestIndex index(writer.Build());
    index.request.text = "a NEAR e NEAR a";
    const auto tree = FtsParseQuery(index.request, nullptr);
    // The word "a" occurs 112 times in all, far over this limit, but just 12 times in the topic of
    // "e".
    tree->occurrenceLimit = 22;
    const HitListPtr list = FtsSearch(*index.index, *tree, TestIndex::kPlainSearch, nullptr);
    EXPECT_EQ(index.error.code, kOk);
    ASSERT_EQ(TopicsOf(list.get()), TopicNumbers{0});
    // These are "e" and the eight a's within eight words of it; the other four are too far away.
    EXPECT_EQ(OccurrencesOf(list.get(), 0).size(), 9u);
}

// The NOT's word is read first, and nothing else is read in its topics, so the occurrences that
// it would remove do not count toward the limit.
TEST(Search, AWordThatANotRemovesLeavesTheLimitToWhatIsLeft) {
    IndexWriter writer;
    // These topics alone hold 100 times "end" and 300 times "the", against the limit of 50 set
    // below.
    for (int32_t topic = 0; topic < 100; ++topic) writer.AddText(topic, "end the the the");
    writer.AddText(200, "rare");
    TestIndex index(writer.Build());
    // Operators group from the left, so the last NOT applies to all before it and removes every
    // topic with "the", leaving the one with "rare".
    for (const char* query : {"end AND the OR rare NOT the", "end NOT the OR rare NOT the"}) {
        index.request.text = query;
        const auto tree = FtsParseQuery(index.request, nullptr);
        tree->occurrenceLimit = 50;
        EXPECT_EQ(TopicsOf(FtsSearch(*index.index, *tree, 0, nullptr).get()), TopicNumbers{200})
            << query;
        EXPECT_EQ(index.error.code, kOk) << query;
    }
}

}  // namespace
