// Takes each input both as a compressed stream and as a text to compress.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/lz/lz.h"
#include "engine/lz/lz_patch.h"
#include "fuzz/fuzzer.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

Bytes Expand(ByteSpan stream, size_t capacity) {
    Bytes text(capacity);
    text.resize(LzDecompress(stream, text));
    return text;
}

// A smaller buffer must get the start of what an ample one gets.
void ExpandAsStream(ByteSpan stream, size_t capacity) {
    Bytes whole = Expand(stream, LzMaxExpandedSize(stream.size()) + 1);
    Require(whole.size() <= LzMaxExpandedSize(stream.size()));
    whole.resize(std::min(whole.size(), capacity));
    Require(Expand(stream, capacity) == whole);
}

// Patching a checkpoint must change those four bytes of the text and no others.
void CompressAndPatch(ByteSpan text, size_t capacity, size_t offset) {
    LzCheckpoint checkpoint{.inputOffset = offset, .length = 4};
    size_t consumed = 0;
    Bytes stream = LzCompressCheckpoints(0, text, capacity, &consumed, {&checkpoint, 1});
    Require(consumed == text.size() || stream.size() == capacity);
    Bytes expected(text.begin(), text.begin() + consumed);
    if (offset + 4 <= consumed) {
        Require(LzPatch(stream, checkpoint, 0, 0xA5A5A5A5));
        std::fill_n(expected.begin() + offset, 4, 0xA5);
    }
    Require(Expand(stream, text.size() + 1) == expected);
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
    ByteWriter text;
    for (int i = 0; i < 400; ++i) text.Text("Operates lathe " + std::to_string(i * i % 97));
    return {LzCompress(text.View()), text.Release(), Bytes(100, 'a')};
}

void FuzzOne(ByteSpan input) {
    ByteReader choices(input);
    const size_t capacity = choices.U16() % (2 * input.size() + 1);
    const size_t offset = choices.U16() % (input.size() + 1);
    ExpandAsStream(input, capacity);
    CompressAndPatch(input, capacity, offset);
}
