/*
 * Checks run-length packing in both directions. A count below 0x80 repeats the byte after it, and
 * a count with the high bit set announces that many literal bytes, so kPacked reads as four 7s,
 * the literals 1, 2, 2 and three 9s.
 */
#include "engine/lz/rle.h"

#include <gtest/gtest.h>

namespace {

const Bytes kPlain = {7, 7, 7, 7, 1, 2, 2, 9, 9, 9};
const Bytes kPacked = {4, 7, 0x83, 1, 2, 2, 3, 9};

TEST(Rle, WritesRunsOfThreeAndMoreAndLeavesTheRestLiteral) {
    EXPECT_EQ(RleCompress(kPlain), kPacked);
    // A run count stops at 127, so 130 bytes become runs of 127 and 3.
    EXPECT_EQ(RleCompress(Bytes(130, 5)), (Bytes{127, 5, 3, 5}));

    Bytes varied(300);
    // No byte repeats its neighbour, and 300 literals are too many for a single count.
    for (size_t i = 0; i < varied.size(); ++i) varied[i] = static_cast<uint8_t>(i);
    Bytes expanded(varied.size());
    EXPECT_EQ(RleDecompress(RleCompress(varied), expanded), varied.size());
    EXPECT_EQ(expanded, varied);
}

TEST(Rle, StopsAtTheEndOfEitherBuffer) {
    for (size_t room = 0; room <= kPlain.size(); ++room) {
        Bytes expected(kPlain.begin(), kPlain.begin() + room);
        // Bytes past the given room must keep their 0xEE.
        expected.resize(kPlain.size() + 1, 0xEE);
        Bytes out(expected.size(), 0xEE);
        EXPECT_EQ(RleDecompress(kPacked, std::span(out).first(room)), room);
        EXPECT_EQ(out, expected);
    }

    Bytes out(20);
    // 0x85 promises five literals but one follows, giving 2 + 1 bytes. Below, the count 9 lacks
    // its byte and adds nothing.
    EXPECT_EQ(RleDecompress(Bytes{2, 7, 0x85, 1}, out), 3u);
    EXPECT_EQ(RleDecompress(Bytes{2, 7, 9}, out), 2u);
}

TEST(Rle, ExpandsBackwardOnlyWhatFits) {
    Bytes out(kPlain.size() + 1);
    EXPECT_EQ(RleDecompressBackward(kPacked, out), kPlain.size());
    // Output is written from the buffer's end toward its start, so the spare byte stays in front.
    EXPECT_EQ(out, (Bytes{0, 9, 9, 9, 2, 2, 1, 7, 7, 7, 7}));
    EXPECT_EQ(RleDecompressBackward(kPacked, std::span(out).first(9)), std::nullopt);
}

}  // namespace
