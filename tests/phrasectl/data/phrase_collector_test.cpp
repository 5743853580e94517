/*
 * Checks how phrases are gathered from the database, finished, ordered and limited. The fixture
 * writes the tables, builds a menu with one section and one found title, and runs each planned
 * query through one collector, so the results of several queries mix. ByKey asks for general
 * phrases alone, while Mixed adds those of an occupation, whose number also decides which general
 * phrases fit and how they are ordered.
 */
#include "phrasectl/data/phrase_collector.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/phrase_folder.h"

namespace {

using Phrases = std::vector<std::string>;

// A memo of the phrases "g0", "g1" and so on.
std::string Numbered(const std::string& stem, int count) {
    std::string memo;
    // The break goes between phrases, not after the last, because a closing line break would add
    // an empty phrase.
    for (int i = 0; i < count; ++i) memo += (i > 0 ? "\n" : "") + stem + std::to_string(i);
    return memo;
}

class Collecting : public testing::Test {
protected:
    // The tables are written again on each call, so rows that a test adds between two calls are
    // found by the second.
    PhraseCollector Collect(const CPhraseMenuItem& section, uint32_t occupation = 0) {
        folder_.Write();
        CPhraseMenuData menu;
        menu.SetSectionCount(1);
        menu.SetSection(0, section);
        menu.Sticky().SetFoundTitles(0, {{"Title", occupation}});

        PhraseCollector collector;
        for (const PhraseQuery& query : PlanPhraseQueries(menu, 0, 0))
            EXPECT_TRUE(collector.Collect(folder_.Path(), query, texts_));
        return collector;
    }
    PhraseCollector ByKey(const std::string& key) {
        return Collect({.ZEMDatabas = kPhraseTable, .ZEMKey = key});
    }
    PhraseCollector Mixed(uint32_t occupation) {
        return Collect({.ZEMDatabas = kPhraseTable,
                        .ZEMKey = "K",
                        .TWDatabase = kOccupationTable,
                        .TWSearchDa = "Jobs"},
                       occupation);
    }

    PhraseFolder folder_;
    ReplaceTexts texts_;
};

// A phrase with a space in it gets a period unless it already ends in a mark, so "Tidy" stays
// bare. Numbers without a replacement text stay as written. The text put in for %9 isn't searched
// for numbers again, so its "%1" remains, but its "\n" still becomes a line break.
TEST_F(Collecting, FinishesEachLineOfAMemoAsAPhrase) {
    texts_.Set(1, "Ann");
    texts_.Set(9, "%1\\nLtd");
    const std::pair<std::string, Phrases> cases[] = {
        {"Tidy\nVery tidy\nSo tidy!\nIs it?\nIt is.",
         {"Tidy", "Very tidy.", "So tidy!", "Is it?", "It is."}},
        {"a\n\nb\n", {"a", "", "b", ""}},
        {"", {}},
        {"one\\ntwo", {"one\ntwo"}},
        {"%1 and %3 got 5%x, %0 and %%1%", {"Ann and %3 got 5%x, %0 and %Ann%."}},
        {"%9", {"%1\nLtd"}},
    };
    int key = 0;
    for (const auto& [memo, expected] : cases) {
        // Rows pile up in the folder, so each case has a key of its own.
        folder_.AddPhrases(std::to_string(++key), memo);
        EXPECT_EQ(ByKey(std::to_string(key)).Phrases(), expected) << memo;
    }
}

TEST_F(Collecting, AKeyIsAlwaysALiteral) {
    // The quotes and the operator would change the meaning of a condition such as Type = 'K' if
    // they were pasted in as they are. "Men" must not find "Men's" either.
    const Phrases keys = {"Men's", "Men", "a\"b'c]", "'.AND.'"};
    for (const std::string& key : keys) folder_.AddPhrases(key, "<" + key + ">");
    for (const std::string& key : keys) EXPECT_EQ(ByKey(key).Phrases(), Phrases{"<" + key + ">"});
}

TEST_F(Collecting, StopsAfterTheRowThatPasses500) {
    for (const int count : {500, 7, 1}) folder_.AddPhrases("K", Numbered("p", count));
    // After the first row there are exactly 500, which isn't yet past the limit, so the 7 of the
    // second row are added and the third row is left out.
    EXPECT_EQ(ByKey("K").Phrases().size(), 507u);
}

TEST_F(Collecting, GeneralPhrasesMustSuitTheRatingsInTheOccupationNumber) {
    for (const char* ratings : {"456", "999", "356", "446", "455", "000"})
        folder_.AddPhrases("K", ratings, ratings);
    const auto sorted = [](Phrases phrases) { return std::ranges::sort(phrases), phrases; };
    // The digits 4, 5 and 6 in the middle of the number are minimums: 356, 446 and 455 each fall
    // short in one digit. The results are sorted because the order depends on the occupation.
    EXPECT_EQ(sorted(Mixed(123456789).Phrases()), (Phrases{"456", "999"}));
    // A number of only five digits rules nothing out.
    EXPECT_EQ(Mixed(99999).Phrases().size(), 6u);
}

TEST_F(Collecting, EachOccupationHasAnOrderOfItsOwn) {
    // By hand: the seed 1 gives 41, 18467, 6334, 26500, 19169, 15724, 11478 and 29358 of 32767,
    // and so the places 0, 0, 1, 0, 1, 2, 3 and 7.
    folder_.AddPhrases("K", Numbered("g", 8));
    // Put in at these places in turn, g1 goes before g0, g2 between the two and g3 to the front,
    // until g7 lands at the end.
    EXPECT_EQ(Mixed(1).Phrases(), (Phrases{"g3", "g4", "g5", "g6", "g1", "g2", "g0", "g7"}));
    EXPECT_NE(Mixed(2000).Phrases(), Mixed(1).Phrases());
}

TEST_F(Collecting, OccupationPhrasesInterleaveByRowAndNoneIsLost) {
    folder_.AddPhrases("K", "g").AddOccupation(7, Numbered("a", 4)).AddOccupation(8, "other");
    // The phrases of a row go to places 0, 2, 4 and so on, and once the list is too short the rest
    // follow at the end. The later row b does the same to the mixed list, pushing the earlier
    // phrases back.
    EXPECT_EQ(Mixed(7).Phrases(), (Phrases{"a0", "g", "a1", "a2", "a3"}));
    folder_.AddOccupation(7, Numbered("b", 2));
    EXPECT_EQ(Mixed(7).Phrases(), (Phrases{"b0", "a0", "b1", "g", "a1", "a2", "a3"}));
}

TEST_F(Collecting, TheCapLeavesRoomForEveryOccupationPhrase) {
    folder_.AddPhrases("K", Numbered("g", 40)).AddOccupation(7, Numbered("a", 9));
    // With nine occupation phrases at places 0 to 16, a cap of 13 would keep just a0 to a6, while
    // 19 keeps them all.
    for (auto [collector, length] : {std::pair{ByKey("K"), 13u}, {Mixed(7), 19u}}) {
        collector.Cap();
        EXPECT_EQ(collector.Phrases().size(), length);
    }
}

TEST_F(Collecting, TellsDamageFromATableThatLacksTheFields) {
    folder_.AddPhrases("K", "whole").AddPhrases("K", std::string(900, 'x')).Write();
    PhraseCollector collector;
    EXPECT_FALSE(collector.Collect(folder_.Path(), {"Missing", "Type = 'K'"}, texts_));
    // A readable table without the fields asked for isn't an error; it simply adds no phrases.
    EXPECT_TRUE(collector.Collect(folder_.Path(), {kOccupationTable, "Type = 'K'"}, texts_));
    EXPECT_TRUE(collector.Collect(folder_.Path(), {"ZemDat01", "Context = 0"}, texts_));

    const std::string memoFile = folder_.Path() + kPhraseTable + ".dbt";
    Bytes memos = ReadWholeFile(memoFile);
    // The cut falls into the long second memo and spares the first. The phrase read before the
    // damage is kept even though the call reports failure.
    memos.resize(memos.size() - 600);
    WriteWholeFile(memoFile, memos);
    EXPECT_FALSE(collector.Collect(folder_.Path(), {kPhraseTable, "Type = 'K'"}, texts_));
    EXPECT_EQ(collector.Phrases(), Phrases{"whole"});
}

}  // namespace
