/*
 * Checks groups of topics against sets worked out by hand. Numbers gives each topic the words for
 * its divisors, so the result of a query follows from arithmetic. The fixture searches that title,
 * and the tests use the resulting groups as the scope of a further search or as operands of a
 * combination. TopicsOf and ItemsOf turn a group or its bit set into a std::set, which makes
 * comparisons independent of order. The last two tests work on bit sets and group handles without
 * a title.
 */
#include "viewer/tidewell/viewer_group.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/common/fts_status.h"
#include "support/test_title.h"
#include "viewer/allocation_hooks.h"
#include "viewer/tidewell/viewer_bits.h"
#include "viewer/tidewell/viewer_hilite.h"
#include "viewer/tidewell/viewer_word_wheel.h"

namespace {

using Topics = std::set<int32_t>;

// Topics 1 and 9, as a group file.
Bytes StoredGroup() {
    ByteWriter file;
    file.U16(0x3333).U16(10).U32(2).U32(9).U32(1).U32(2).U32(10).Zeros(16);
    // Eight items to a byte, lowest bit first: 0x02 in the first byte is topic 1, and 0x02 in the
    // second is 8 + 1 = 9.
    return file.U8(0x02).U8(0x02).Release();
}

// Topic n of 20 says "two" when 2 divides n, and so on.
titlebuilder::TitleBuilder Numbers() {
    titlebuilder::TitleBuilder builder({.index = true});
    for (int n = 0; n < 20; ++n) {
        titlebuilder::Topic& topic = builder.AddTopic("").Add("number");
        for (const auto& [divisor, word] : {std::pair{2, "two"}, {3, "three"}, {7, "seven"}}) {
            // Topic 0 is divisible by every divisor and gets all three words, so it belongs in the
            // result for each of them.
            if (n % divisor == 0) topic.Add(word);
        }
    }
    builder.AddFile("CHOSEN.GRP", StoredGroup());
    builder.AddKeywordList({"WORDS", {{"odd one"}, {"even one"}, {"prime"}}});
    builder.AddKeywordList({"EMPTY", {}, /*indexed=*/false});
    return builder;
}

Topics TopicsOf(const ViewerGroupPtr& group) {
    EXPECT_TRUE(ViewerGroupIsValid(group.get()));
    const int32_t count = ViewerGroupCount(group.get());
    Topics topics;
    for (int32_t i = 0; i < count; ++i) topics.insert(ViewerGroupTopic(group.get(), i));
    // A topic returned twice would leave the set smaller than the count, and a count of -1 from a
    // refused group matches no size.
    EXPECT_EQ(std::ssize(topics), count);
    EXPECT_EQ(ViewerGroupTopic(group.get(), count), -1);
    EXPECT_EQ(ViewerGroupTopic(group.get(), -1), -1);
    return topics;
}

Topics ItemsOf(Group* group) {
    Topics items;
    for (uint32_t n = 0; n < ViewerBitsCount(group); ++n) items.insert(ViewerBitsNthItem(group, n));
    return items;
}

class Groups : public testing::Test {
protected:
    ViewerGroupPtr Search(std::string_view query, uint32_t flags = 0,
                          ViewerGroup* within = nullptr) {
        return ViewerFullTextSearch(title_.Get(), flags, query, within, 0, &hits_, &error_);
    }

    TestTitle title_{Numbers()};
    HiliteHandle* hits_ = nullptr;
    ErrorRecord error_;
};

TEST_F(Groups, SearchGivesItsTopicsAsHitsAndAsASet) {
    for (const uint32_t flags : {0u, uint32_t{kSearchMarkGroup}}) {
        const ViewerGroupPtr group = Search("two three", flags);
        // Both words are required, which leaves the multiples of 6 below 20.
        EXPECT_EQ(TopicsOf(group), (Topics{0, 6, 12, 18}));
        EXPECT_EQ(ItemsOf(ViewerGroupGetGroup(group.get())), (Topics{0, 6, 12, 18}));
        // Each of these topics holds "two" once and "three" once, hence 2.
        EXPECT_EQ(ViewerHiliteHitOccurrences(hits_, 0), 2);
    }
    // Seven multiples of 3 and three multiples of 7 share topic 0: 7 + 3 - 1 = 9.
    EXPECT_EQ(ViewerGroupCount(Search("three seven", kQueryAnyWord).get()), 9);
    // A search without matches still gives a valid, empty group, while the malformed query below
    // gives a null one.
    EXPECT_EQ(TopicsOf(Search("eleven")), Topics{});

    EXPECT_FALSE(Search("(two"));
    EXPECT_EQ(error_.code, kQueryUnclosedParenthesis);
}

TEST_F(Groups, SearchWithinAGroupStaysInsideIt) {
    EXPECT_EQ(TopicsOf(Search("two", 0, Search("seven").get())), (Topics{0, 14}));
    // An empty scope must yield nothing rather than widen to the whole title.
    EXPECT_EQ(TopicsOf(Search("two", 0, Search("eleven").get())), Topics{});
    // The file was added as CHOSEN.GRP and is found in lower case without its extension.
    EXPECT_EQ(TopicsOf(Search("three", 0, ViewerGroupOpen(title_.Get(), "chosen").get())),
              Topics{9});
    // A newly created group has been given no set yet; as a scope it makes the search fail instead
    // of finding nothing.
    EXPECT_FALSE(Search("two", 0, ViewerGroupCreate().get()));
}

TEST_F(Groups, CombineAsSets) {
    using enum GroupCombination;
    const ViewerGroupPtr three = Search("three");
    const ViewerGroupPtr chosen = ViewerGroupOpen(title_.Get(), "chosen");
    const auto combine = [&](GroupCombination kind, const ViewerGroupPtr& b) {
        // The first operand stays fixed because order matters for the difference: chosen without
        // three would be {1}.
        return ViewerGroupCombine(kind, three.get(), b.get());
    };
    EXPECT_EQ(TopicsOf(combine(kIntersection, chosen)), Topics{9});
    EXPECT_EQ(TopicsOf(combine(kUnion, chosen)), (Topics{0, 1, 3, 6, 9, 12, 15, 18}));
    // The stored group covers only ten topics, which must not cost the others their place.
    EXPECT_EQ(TopicsOf(combine(kDifference, chosen)), (Topics{0, 3, 6, 12, 15, 18}));
    EXPECT_EQ(TopicsOf(combine(kDifference, three)), Topics{});
    EXPECT_FALSE(combine(GroupCombination{3}, chosen));
    EXPECT_FALSE(combine(kUnion, nullptr));
}

TEST_F(Groups, ComeFromOneTopicFromAFileOrFromASet) {
    EXPECT_EQ(TopicsOf(ViewerGroupFromTopic(title_.Get(), 19)), Topics{19});
    // Topics run from 0 to 19, so 20 is the first number past the end.
    EXPECT_FALSE(ViewerGroupFromTopic(title_.Get(), 20));
    EXPECT_FALSE(ViewerGroupFromTopic(title_.Get(), -1));
    EXPECT_FALSE(ViewerGroupOpen(title_.Get(), "missing"));

    const TempDir folder;
    WriteWholeFile(folder.File("set.bin"), StoredGroup());
    // With no title given, the name is a path on disk.
    const ViewerGroupPtr stored = ViewerGroupOpen(nullptr, folder.File("set.bin"));
    EXPECT_EQ(ViewerGroupPendingName(stored.get()), "");

    Status error = kOk;
    const ViewerGroupPtr copy = ViewerGroupNew(error);
    EXPECT_EQ(ViewerGroupSetGroup(copy.get(), ViewerGroupCopyGroup(stored.get(), error)), kOk);
    EXPECT_EQ(TopicsOf(copy), (Topics{1, 9}));
    EXPECT_EQ(ViewerGroupSetGroup(copy.get(), nullptr), kErrBadArgument);
}

TEST_F(Groups, ComeFromASearchOfAKeywordList) {
    // Starts as a failure, so that kOk below proves a successful search writes the status.
    Status error = kErrBusy;
    const auto search = [&](std::string_view list, std::string_view query) {
        return ViewerWordWheelToGroup(ViewerWordWheelOpen(title_.Get(), list).get(), 0, query,
                                      error);
    };
    // These are positions in the list, not topic numbers; "prime", at position 2, lacks the word.
    EXPECT_EQ(ItemsOf(search("WORDS", "one").get()), (Topics{0, 1}));
    EXPECT_EQ(error, kOk);
    EXPECT_FALSE(search("WORDS", "one AND"));
    EXPECT_EQ(error, kQueryTermExpected);
    EXPECT_FALSE(search("EMPTY", "one"));
    EXPECT_EQ(error, kErrBadArgument);
}

TEST(Bits, NthItemIsRightInAnyOrderAndAfterChanges) {
    const std::vector<int32_t> items = {3, 17, 18, 23, 24, 700, 701};
    // Room for items 0 to 701, so the last item set below is the highest that fits.
    const GroupPtr group = ViewerBitsAlloc(702, nullptr);
    for (const int32_t item : items) ViewerBitsSetItem(group.get(), item);
    // The indexes step forward, go back, jump and repeat, so a lookup that depended on the one
    // before it would show.
    for (const uint32_t n : {0, 1, 2, 3, 1, 6, 5, 6, 4, 0, 3}) {
        EXPECT_EQ(ViewerBitsNthItem(group.get(), n), items[n]) << n;
    }
    EXPECT_EQ(ViewerBitsNthItem(group.get(), 7), -1);

    ViewerBitsClearItem(group.get(), 3);
    // Clearing item 3 moves the others down one place: index 3 held 23 and now holds 24.
    EXPECT_EQ(ViewerBitsNthItem(group.get(), 3), 24);
    EXPECT_EQ(ViewerBitsReset(group.get()), kOk);
    EXPECT_FALSE(ViewerBitsTest(group.get(), 24));
    // Reset empties the set but keeps it usable.
    ViewerBitsSetItem(group.get(), 5);
    EXPECT_EQ(ItemsOf(group.get()), Topics{5});
}

TEST(ViewerGroupHandle, IsRefusedOnceFreed) {
    // Released from its owning pointer because the test frees the handle itself, twice.
    ViewerGroup* group = ViewerGroupCreate().release();
    ASSERT_TRUE(ViewerGroupIsValid(group));
    // Must be in place before the first free, or that one would go uncounted.
    const KeepFreedMemory kept;
    ViewerGroupFree(group);
    EXPECT_FALSE(ViewerGroupIsValid(group));
    EXPECT_EQ(ViewerGroupCount(group), -1);
    ViewerGroupFree(group);
    EXPECT_EQ(kept.TimesFreed(group), 1);
}

}  // namespace
