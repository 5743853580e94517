/*
 * Builds small titles and checks how a word wheel lists, finds, reads, changes and searches the
 * keywords of a list. Jobs stores one keyword set twice, as the indexed list "|" and the unindexed
 * list "PLAIN", so both kinds can be asked the same question. A wheel numbers its keywords from 0
 * in sorted order; prefix lookups return those numbers, and Matches reads them out of the group
 * that a search fills.
 */
#include "engine/title/word_wheel.h"

#include <gtest/gtest.h>

#include "engine/adt/group.h"
#include "engine/common/fts_status.h"
#include "engine/title/title_search.h"
#include "support/test_title.h"

namespace {

using namespace titlebuilder;

// The wheel ignores case and the order given here: baker is 0, nurse 1, Nursery 2, the head nurses
// 3, Welder 4. The inner braces hold topic numbers, in the order their addresses come back.
const std::vector<Keyword> kKeywords = {
    {"Nursery", {1}}, {"baker", {0}}, {"nurse", {1, 0, 2}}, {"the head nurses"}, {"Welder", {2}}};

TitleBuilder Jobs(TitleOptions options = {}) {
    TitleBuilder builder(options);
    for (const char* text : {"bakes", "the nurses", "welds"}) builder.AddTopic(text).Add(text);
    builder.AddKeywordList({"|", kKeywords});
    builder.AddKeywordList({"PLAIN", kKeywords, /*indexed=*/false});
    return builder;
}

std::vector<uint32_t> Matches(WordWheel* wheel, std::string_view query, uint16_t flags = 0) {
    const GroupPtr group = GroupNew(WordWheelCount(wheel), nullptr);
    EXPECT_EQ(WordWheelSearch(wheel, flags, query, nullptr, group.get()), kOk) << query;
    std::vector<uint32_t> entries;
    for (uint32_t i = 0; i < group->sizeInItems; ++i) {
        if (group->Contains(i)) entries.push_back(i);
    }
    return entries;
}

TEST(WordWheel, FilesHaveTheStoredFormat) {
    TitleBuilder builder;
    builder.AddTopic("a").Add("x");
    builder.AddTopic("b").Add("y");
    builder.AddKeywordList({"|", {{"one", {0}}, {"both", {1, 0}}}});
    const TestTitle title(builder);
    FileSys& store = *TitleFileSys(title.Get());

    EXPECT_EQ(FsReadWholeFile(store, "|KWMAP"), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
    // Addresses lie in the order the keywords were added, so those of "both" start at byte 4,
    // after the single one of "one", although "both" sorts first in the tree. Its record holds the
    // count 2 and that offset.
    EXPECT_EQ(FsReadWholeFile(store, "|KWDATA"), (Bytes{0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0}));
    Bytes record;
    BtLookup(BtOpen("|KWBTREE", store, kFsReadOnly).get(), "both", nullptr, &record);
    EXPECT_EQ(record, (Bytes{2, 0, 4, 0, 0, 0}));
}

TEST(WordWheel, NeedsAllItsFilesAndANameThatLeavesRoomForTheirEndings) {
    // These 31 characters are accepted; one more letter makes 32 and the open fails.
    const std::string longest = "|" + std::string(30, 'A');
    TitleBuilder builder = Jobs();
    builder.AddKeywordList({longest, kKeywords});
    builder.AddKeywordList({longest + "A", kKeywords});
    const TestTitle title(builder);
    EXPECT_TRUE(WordWheelOpen(title.Get(), longest, true));
    EXPECT_FALSE(WordWheelOpen(title.Get(), longest + "A", true));
    EXPECT_FALSE(WordWheelOpen(nullptr, "|", true));

    for (const char* file : {"|KWBTREE", "|KWMAP", "|KWDATA"}) {
        TitleBuilder incomplete = Jobs();
        incomplete.OmitFile(file);
        EXPECT_FALSE(WordWheelOpen(TestTitle(incomplete).Get(), "|", true)) << file;
    }
}

TEST(WordWheel, ListsKeywordsByNumberAcrossLeaves) {
    KeywordList list{"MANY", {}, false};
    // All the numbers have four digits, so text order is number order and keyword i is also number
    // i in the wheel.
    for (int i = 1000; i < 2000; ++i) list.keywords.push_back({"keyword " + std::to_string(i)});
    TitleBuilder builder;
    builder.AddKeywordList(list);
    const TestTitle title(builder);
    const WordWheelPtr wheel = WordWheelOpen(title.Get(), "MANY", true);
    ASSERT_EQ(WordWheelCount(wheel.get()), 1000);

    std::string key;
    for (int32_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(WordWheelGetKey(wheel.get(), i, key), kOk);
        ASSERT_EQ(key, list.keywords[i].text);
        // No keyword begins with the lengthened key, which sorts just after the key itself, so the
        // answer falls back to i.
        ASSERT_EQ(WordWheelPrefixIndex(wheel.get(), key + "!"), i);
    }
    // The limit counts the terminator, so 4 leaves three letters.
    WordWheelGetKey(wheel.get(), 0, key, 4);
    EXPECT_EQ(key, "key");
    EXPECT_EQ(WordWheelGetKey(wheel.get(), 1000, key), kErrIndexOutOfRange);
    EXPECT_EQ(WordWheelGetKey(wheel.get(), -1, key), kErrIndexOutOfRange);
    EXPECT_EQ(WordWheelGetKey(nullptr, 0, key), kErrBadArgument);
}

TEST(WordWheel, PrefixSelectsTheFirstKeywordThatBeginsWithItOrTheOneBefore) {
    const TestTitle title(Jobs());
    const WordWheelPtr wheel = WordWheelOpen(title.Get(), "PLAIN", true);
    // "cook" begins no keyword and would stand between baker and nurse, so it gives 0; "o" gives 2
    // in the same way. "a" has nothing before it and stays at 0.
    for (const auto& [prefix, index] : {std::pair{"nur", 1},
                                        {"NURSE", 1},
                                        {"nurser", 2},
                                        {"we", 4},
                                        {"cook", 0},
                                        {"o", 2},
                                        {"a", 0},
                                        {"", 0},
                                        {"zz", 4}}) {
        EXPECT_EQ(WordWheelPrefixIndex(wheel.get(), prefix), index) << prefix;
    }
}

TEST(WordWheel, ReadsAKeywordsAddresses) {
    const TestTitle title(Jobs());
    const WordWheelPtr wheel = WordWheelOpen(title.Get(), "|", true);
    std::vector<TextAddress> addresses;
    EXPECT_EQ(WordWheelKeyValue(wheel.get(), "nurse"), 3);
    // Start 1 and count 2 pass over topic 1 and return topics 0 and 2. The result is in bytes, 4
    // for each address. A count past the end is cut to what is there, and a start past the end
    // gives 0, not the -1 of an absent keyword.
    EXPECT_EQ(WordWheelGetAddresses(wheel.get(), "nurse", 1, 2, addresses), 8);
    EXPECT_EQ(addresses, (std::vector{title.Place(0).header.text, title.Place(2).header.text}));
    EXPECT_EQ(WordWheelGetAddresses(wheel.get(), "welder", 0, INT32_MAX, addresses), 4);
    EXPECT_EQ(WordWheelGetAddresses(wheel.get(), "welder", INT32_MAX, 1, addresses), 0);

    EXPECT_EQ(WordWheelKeyValue(wheel.get(), "cook"), kNoKeywordValue);
    EXPECT_EQ(WordWheelGetAddresses(wheel.get(), "cook", 0, 1, addresses), -1);
    const WordWheelPtr plain = WordWheelOpen(title.Get(), "PLAIN", true);
    EXPECT_EQ(WordWheelGetAddresses(plain.get(), "nurse", 0, 1, addresses), -1);
}

TEST(WordWheel, KeepsAChangedValueWhenOpenedForWriting) {
    const TempDir folder;
    const std::vector<TopicPlace> places = Jobs().Write(folder.File("JOBS.T14"));
    // The first round writes and closes; the second opens the same file read-only, where setting 1
    // must be refused and 77 must still be there.
    for (const bool readOnly : {false, true}) {
        const TitlePtr title(TitleOpen(folder.File("JOBS.T14"), nullptr, 0, readOnly));
        const WordWheelPtr wheel = WordWheelOpen(title.get(), "|", readOnly);
        EXPECT_FALSE(WordWheelSetKeyValue(wheel.get(), "cook", 1));
        EXPECT_EQ(WordWheelSetKeyValue(wheel.get(), "welder", readOnly ? 1 : 77), !readOnly);
        EXPECT_EQ(WordWheelKeyValue(wheel.get(), "welder"), 77);
        std::vector<TextAddress> addresses;
        WordWheelGetAddresses(wheel.get(), "welder", 0, 1, addresses);
        EXPECT_EQ(addresses, std::vector{places[2].header.text});
    }
}

TEST(WordWheel, SearchesPlainWordsAndLeavesTheTitlesBreakerAsItWas) {
    const TestTitle title(Jobs({.index = true, .stemmed = true, .stopWords = {"the"}}));
    const WordWheelPtr wheel = WordWheelOpen(title.Get(), "|", true);
    using Entries = std::vector<uint32_t>;
    // The title stems words and drops "the", but the wheel does neither: "nurses" must not find
    // nurse, and "the" finds entry 3.
    EXPECT_EQ(Matches(wheel.get(), "nurses"), Entries{3});
    EXPECT_EQ(Matches(wheel.get(), "the"), Entries{3});
    EXPECT_EQ(Matches(wheel.get(), "nurs*"), (Entries{1, 2, 3}));
    EXPECT_EQ(Matches(wheel.get(), "baker welder", kQueryAnyWord), (Entries{0, 4}));

    int32_t hits = 0;
    // This runs after the wheel's searches, so a breaker they left changed could show in the
    // title's own search.
    TitleSearch(title.Get(), 0, "the nurses", nullptr, 0, 0, nullptr, &hits, nullptr, nullptr);
    EXPECT_EQ(hits, 1);

    EXPECT_EQ(WordWheelSearch(wheel.get(), 0, "(nurse", nullptr, nullptr),
              kQueryUnclosedParenthesis);
    EXPECT_EQ(WordWheelSearch(wheel.get(), 0, "", nullptr, nullptr), kErrBadArgument);
    const WordWheelPtr plain = WordWheelOpen(title.Get(), "PLAIN", true);
    EXPECT_EQ(WordWheelSearch(plain.get(), 0, "nurse", nullptr, nullptr), kErrNoKeywordIndex);
}

}  // namespace
