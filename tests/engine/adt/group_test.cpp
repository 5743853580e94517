/*
 * Tests groups, which are sets of item numbers kept as bit vectors: how they grow and shrink, how
 * they combine, and what happens when a header disagrees with its vector. Make fills a group, and
 * ItemsOf lists its items in ascending order for comparison.
 */
#include "engine/adt/group.h"

#include <gtest/gtest.h>

#include "engine/common/fts_status.h"

namespace {

using Items = std::vector<uint32_t>;

GroupPtr Make(uint32_t size, const Items& items) {
    GroupPtr group = GroupNew(size, nullptr);
    for (const uint32_t item : items) EXPECT_EQ(GroupSetItem(group.get(), item), kOk);
    return group;
}

Items ItemsOf(const GroupPtr& group) {
    Items items;
    for (uint32_t n = 0; n < group->count; ++n) items.push_back(GroupNthItem(group->bits, n));
    // Asking for one item more than the group counts must give -1.
    EXPECT_EQ(GroupNthItem(group->bits, group->count), -1);
    return items;
}

TEST(Group, GrowsInStepsUpToItsLimit) {
    const GroupPtr group = Make(100, {5000, 5000});
    // Item 5000 lies in byte 625, and growth in steps of 256 bytes reaches 768. Setting it twice
    // counts it once.
    EXPECT_EQ(group->bits.size(), 768u);
    EXPECT_EQ(ItemsOf(group), Items{5000});
    EXPECT_EQ(std::pair(group->lowest, group->highest), std::pair(5000u, 5000u));
    EXPECT_EQ(GroupSetItem(group.get(), kGroupMaxItems + 1), kFtsGroupTooBig);

    Status code = kOk;
    EXPECT_EQ(GroupNew(kGroupMaxItems, &code)->bits.size(), 256u);
    EXPECT_FALSE(GroupNew(kGroupMaxItems + 1, &code));
    EXPECT_EQ(code, kFtsGroupTooBig);
}

TEST(Group, CompactingTrimsToTheSetBits) {
    const GroupPtr group = Make(100, {1, 3, 10, 90});
    // Items 0 and 2 were never set, and clearing them still succeeds.
    for (const uint32_t item : {0, 1, 2, 90}) EXPECT_EQ(GroupClearItem(group.get(), item), kOk);
    EXPECT_EQ(GroupCompact(group.get()), kOk);
    // Items 3 and 10 remain: bit 3 of the first byte and bit 2 of the second. The empty bytes
    // behind them are dropped.
    EXPECT_EQ(group->bits, (Bytes{0x08, 0x04}));
    EXPECT_EQ(std::tuple(group->lowest, group->highest, group->count), std::tuple(3u, 10u, 2u));
    EXPECT_EQ(ItemsOf(GroupFromBytes(Bytes{0x08, 0x04, 0}, 0)), ItemsOf(group));
}

TEST(Group, SetOperationsTakeVectorsOfDifferentLengths) {
    const GroupPtr small = Make(10, {0, 9});
    const GroupPtr large = Make(3000, {9, 2999});
    EXPECT_EQ(ItemsOf(GroupUnion(small.get(), large.get(), nullptr)), (Items{0, 9, 2999}));
    EXPECT_EQ(ItemsOf(GroupIntersection(large.get(), small.get(), nullptr)), Items{9});
    // The complement covers items 0 to 9, the size given to Make, so 10 is not in it.
    EXPECT_EQ(ItemsOf(GroupComplement(small.get(), nullptr)), (Items{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(GroupIntersection(small.get(), Make(99, {50}).get(), nullptr)->bits, Bytes());

    Status code = kOk;
    large->version = 6;
    EXPECT_FALSE(GroupUnion(small.get(), large.get(), &code));
    EXPECT_EQ(code, kFtsBadVersion);
}

TEST(Group, AHeaderThatClaimsMoreNeverLeadsOutsideTheVector) {
    const GroupPtr group = Make(16, {0});  // its highest item, 16, has no byte
    EXPECT_EQ(GroupClearItem(group.get(), 16), kOk);
    group->highest = 100'000;
    group->sizeInItems = 24;
    EXPECT_EQ(ItemsOf(GroupIntersection(group.get(), group.get(), nullptr)), Items{0});
    // A claimed size of 24 items gives three bytes, with every bit set but that of item 0.
    EXPECT_EQ(GroupComplement(group.get(), nullptr)->bits, (Bytes{0xFE, 0xFF, 0xFF}));
    group->sizeInItems = UINT32_MAX;
    EXPECT_FALSE(GroupComplement(group.get(), nullptr));
}

}  // namespace
