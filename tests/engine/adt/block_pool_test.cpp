/*
 * Tests that a block pool hands out aligned pieces, keeps to its limit of blocks and chains its
 * free elements.
 */
#include "engine/adt/block_pool.h"

#include <gtest/gtest.h>

#include "engine/common/fts_status.h"

TEST(BlockPool, HandsOutAlignedPiecesUpToItsLimitAndReusesItsBlocks) {
    const BlockPoolPtr pool = BlockPoolCreate(18, 16, 2, /*threaded=*/false);
    const auto copy = [&](size_t header) {
        return static_cast<char*>(BlockPoolCopy(pool.get(), AsBytes("hello"), header));
    };
    char* const first = copy(2);
    EXPECT_EQ(std::string_view(first + 2, 5), "hello");
    // The first copy takes 2 + 5 = 7 bytes, rounded up to 8, so the next begins 8 bytes on.
    EXPECT_EQ(copy(0), first + 8);
    EXPECT_EQ(copy(12), nullptr);  // 17 bytes would fit a block, but not once they are rounded up

    void* const second = BlockPoolAlloc(pool.get());
    EXPECT_NE(second, nullptr);
    // Both permitted blocks are in use by now. The reset keeps them, and they are handed out again
    // in the same order.
    EXPECT_EQ(BlockPoolGrow(pool.get()), kFtsOutOfMemory);
    EXPECT_EQ(BlockPoolReset(pool.get()), first);
    EXPECT_EQ(BlockPoolAlloc(pool.get()), first);
    EXPECT_EQ(BlockPoolAlloc(pool.get()), second);
    EXPECT_FALSE(BlockPoolCreate(65'507, 4, 0, false));
}

TEST(BlockPool, ChainsTheElementsOfAThreadedBlock) {
    const BlockPoolPtr pool = BlockPoolCreate(100, 24, 0, /*threaded=*/true);
    ASSERT_EQ(BlockPoolGrow(pool.get()), kOk);
    int elements = 0;
    // Each free element begins with a pointer to the next, and the last holds null. Four elements
    // of 24 bytes take 96 of the 100.
    for (void* at = BlockPoolFirstFree(pool.get()); at; at = *static_cast<void**>(at)) ++elements;
    EXPECT_EQ(elements, 4);
}
