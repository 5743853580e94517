/*
 * Checks the compressor and expander against streams written by hand and against each other, then
 * the callbacks and in-place patches. A stream is a row of groups, each a flag byte and up to
 * eight items, with the flags read from the lowest bit up. A clear bit means a literal byte; a set
 * bit means a two-byte reference to earlier output. The callbacks are shared by the whole process,
 * so each test that sets one must clear it again.
 */
#include "engine/lz/lz.h"

#include <random>

#include "engine/lz/lz_patch.h"
#include "engine/twfs/store_fixture.h"

namespace {

std::string Expand(ByteSpan stream, size_t capacity) {
    Bytes text(capacity);
    // The call fills text and returns the number of bytes written; the resize then drops the
    // unused rest.
    text.resize(LzDecompress(stream, text));
    return std::string(AsText(text));
}

// Several windows' worth of words from a small vocabulary.
std::string Prose() {
    const char* words[] = {"lathe ", "operates ",  "and ",   "inspects ",
                           "a",      "\xE9tude, ", "tools. "};
    // With a fixed seed this generator gives the same numbers on every platform, so the text does
    // not vary.
    std::mt19937 random(1);
    std::string text;
    while (text.size() < 20'000) text += words[random() % std::size(words)];
    return text;
}

TEST(Lz, ExpandsHandWrittenStreams) {
    // In the first stream, flag 04 marks the third item as a reference. Its 01 means two back, and
    // the high half of 20 means 2 + 3 = 5 bytes. The source overlaps the output, so "ab" grows by
    // "ababa" before the literal "c".
    const struct {
        const char* stream;
        size_t capacity;
        const char* text;
    } cases[] = {
        {"04 61 62 0120 63", 99, "abababac"},        // five bytes from two back
        {"02 61 00F0", 5, "aaaaa"},                  // cut at the capacity
        {"00 3132333435363738 01", 99, "12345678"},  // ends with a flag byte
        {"02 61 00", 99, "a"},                       // half a reference
        {"02 61 0100 62", 99, "a"},                  // reaches before the start
    };
    for (const auto& [stream, capacity, text] : cases)
        EXPECT_EQ(Expand(Hex(stream), capacity), text);
}

TEST(Lz, CompressesToHandWrittenStreams) {
    EXPECT_EQ(LzCompress({}), Bytes());
    // Ten bytes lie wholly within the final eighteen that stay literal, so even this run gets no
    // reference.
    EXPECT_EQ(LzCompress(Bytes(10, 'a')), Hex("00 6161616161616161 00 6161"));
    // Two literals, three bytes from two back, and the last eighteen bytes as literals.
    EXPECT_EQ(LzCompress(Bytes(23, 'a')),
              Hex("04 6161 0100 6161616161 00 6161616161616161 00 6161616161"));
}

TEST(Lz, LongTextsShrinkAndComeBack) {
    // The tables are kept for both texts, so the second compression must not be misled by what the
    // first left in them.
    ASSERT_TRUE(LzAllocTables());
    for (const std::string& text : {Prose(), std::string(9000, 'a')}) {
        const Bytes stream = LzCompress(AsBytes(text));
        EXPECT_LT(stream.size(), text.size() / 4);
        // The spare byte of capacity would reveal an expansion that runs too long.
        EXPECT_EQ(Expand(stream, text.size() + 1), text);
    }
    LzFreeTables();
}

TEST(Lz, FillsItsCapacityExactly) {
    const std::string text = Prose();
    for (size_t capacity = 1; capacity < 60; ++capacity) {
        size_t consumed = 0;
        // A capacity of 1 has room for a flag byte alone, which expands to nothing, so consumed
        // must then be 0.
        const Bytes stream = LzCompressCheckpoints(0, AsBytes(text), capacity, &consumed, {});
        EXPECT_EQ(stream.size(), capacity);
        EXPECT_EQ(Expand(stream, text.size()), text.substr(0, consumed));
    }
}

TEST(Lz, ThePollCallbackCancels) {
    LzSetPollCallback([] { return false; });
    Status status = kOk;
    EXPECT_EQ(LzCompress(AsBytes(Prose()), &status), Bytes());
    EXPECT_EQ(status, kFsCancelled);
    LzSetPollCallback(nullptr);
}

TEST(Lz, TheOtherCallbacksFollowACompression) {
    // The lambdas capture nothing, so they can reach the log only if it is static. It therefore
    // outlives a run of the test and is cleared first.
    static std::string log;
    log.clear();
    LzSetStartCallback([](int32_t argument) { log += std::to_string(argument) + '|'; });
    LzSetStatusCallback([](const char* text) { log += text; });
    LzSetEndCallback([](size_t lastFlag) { log += '|' + std::to_string(lastFlag); });
    LzCompress(AsBytes("ten bytes."));
    // The start callback gets the input size. The end callback gets the place of the last flag
    // byte: a flag at 0, eight literals at 1 to 8, and the next flag at 9.
    EXPECT_EQ(log, "10|Large Compressing . . . |9");
    LzSetStartCallback(nullptr);
    LzSetStatusCallback(nullptr);
    LzSetEndCallback(nullptr);
}

using LzCheckpoints = StoreFixture;

TEST_F(LzCheckpoints, APatchChangesItsOwnBytesAndNoOthers) {
    std::string text = Prose();
    std::vector<LzCheckpoint> checkpoints;
    for (size_t at = 0; at < text.size() - 300; at += 271) checkpoints.push_back({at, 14});
    checkpoints.push_back({text.size() - 14, 14});
    // A capacity of 0 sets no limit here. The call also fills in each checkpoint's output position
    // and flag bit, which the patches below need.
    Bytes stream = LzCompressCheckpoints(0, AsBytes(text), 0, nullptr, checkpoints);
    FsFilePtr file = FsCreateFile(*store, "stream");
    FsWriteFile(*file, stream);

    for (const LzCheckpoint& checkpoint : checkpoints) {
        // Offsets run from 0 to 10, so a 4-byte patch still ends within the 14 bytes of its
        // checkpoint. Offset 11 would end at 15 and is refused below.
        const size_t offset = checkpoint.inputOffset % 11;
        text.replace(checkpoint.inputOffset + offset, 4, "1234");
        // The value is stored lowest byte first, so 0x34333231 becomes "1234".
        ASSERT_TRUE(LzPatch(stream, checkpoint, offset, 0x34333231));
        ASSERT_TRUE(LzPatchFile(*file, checkpoint.outputPosition, offset, checkpoint.flagBit,
                                0x34333231, true));
    }
    EXPECT_FALSE(LzPatch(stream, checkpoints.back(), 11, 0));
    // A later reference that copied from a patched stretch would repeat "1234" and show up here.
    EXPECT_EQ(Expand(stream, text.size()), text);
    // Patching must leave the file position where the first write left it.
    EXPECT_TRUE(FsAtEnd(*file));
    file.reset();
    EXPECT_EQ(FsReadWholeFile(*store, "stream"), stream);
}

}  // namespace
