#include "bytes/bytes.h"

#include <gtest/gtest.h>

TEST(Bytes, AreStoredLowByteFirst) {
    const Bytes stored = {0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 'h', 'i', 0};
    EXPECT_EQ(ByteWriter().U16(0x1234).I32(-2).CString("hi").Release(), stored);

    ByteReader in(stored);
    EXPECT_EQ(in.U16(), 0x1234);
    EXPECT_EQ(in.I32(), -2);
    EXPECT_EQ(in.CString(), "hi");
    EXPECT_TRUE(in.Ok() && in.AtEnd());
}

TEST(Bytes, AReadPastTheEndFailsTheReaderForGood) {
    const Bytes stored = {1, 2, 3};
    void (*const overruns[])(ByteReader&) = {
        [](ByteReader& in) { in.U32(); },
        [](ByteReader& in) { in.Take(-1); },
        [](ByteReader& in) { in.CString(); },
        [](ByteReader& in) { in.Seek(4); },
        [](ByteReader& in) { EXPECT_FALSE(in.Sub(4).Ok()); },
    };
    for (const auto overrun : overruns) {
        ByteReader in(stored);
        overrun(in);
        in.Seek(0);
        EXPECT_EQ(in.U8(), 0);
        EXPECT_FALSE(in.Ok());
    }
}
