/*
 * Supplies the blocks of a topic file by number, loading a block from the file only when none of
 * the cache slots holds it. A miss goes through LoadBlock, which reads the stored bytes, takes the
 * header and expands the data if the title is compressed. A block enters the cache only once it
 * has loaded, so a failure leaves the slots as they were.
 */
#include "engine/fcmanage/topic_file.h"

#include <algorithm>

#include "engine/lz/lz.h"

namespace {

// Fewer bytes than a header mean that there is no such block.
Bytes ReadStoredBlock(FsFile& file, int32_t number, Status& error) {
    const int64_t start = int64_t{number} * int64_t{kTopicBlockSize};
    const int64_t size = std::min<int64_t>(FsFileSize(file) - start, kTopicBlockSize);
    // In a file of 10,000 bytes, block 2 starts at 8192 and has 1808 bytes, while block 3 would
    // start past the end and gets a negative size.
    if (number < 0 || size < int64_t{kTopicBlockHeaderSize}) {
        error = kErrReadFailed;
        return {};
    }
    Bytes stored(static_cast<size_t>(size));
    if (FsReadExactly(file, start, stored) != kOk) {
        error = FcMapReadError();
        return {};
    }
    return stored;
}

Bytes Expand(ByteSpan stored) {
    Bytes block(kTopicBlockHeaderSize + kMaxExpandedBlockData);
    std::copy_n(stored.begin(), kTopicBlockHeaderSize, block.begin());
    const size_t expanded = LzDecompress(stored.subspan(kTopicBlockHeaderSize),
                                         std::span(block).subspan(kTopicBlockHeaderSize));
    block.resize(kTopicBlockHeaderSize + expanded);
    return block;
}

TopicBlockPtr LoadBlock(TopicFile& topics, int32_t number, Status& error) {
    Bytes stored = ReadStoredBlock(*topics.file, number, error);
    if (stored.empty()) return nullptr;
    ByteReader in(stored);
    // The braces fix the order of evaluation, so the header is read before `stored` is moved from.
    return std::make_shared<TopicBlock>(
        TopicBlock{.number = number,
                   .header = ReadTopicBlockHeader(in),
                   .bytes = topics.compressed ? Expand(stored) : std::move(stored)});
}

}  // namespace

TopicBlockPtr FcReadBlock(TopicFile& topics, int32_t number, Status& error) {
    TopicBlockCache& cache = topics.cache;
    auto slot = std::ranges::find_if(
        cache.slots, [&](const TopicBlockPtr& block) { return block && block->number == number; });
    if (slot == cache.slots.end()) {
        TopicBlockPtr block = LoadBlock(topics, number, error);
        if (!block) return nullptr;
        slot = cache.slots.begin() + cache.nextSlot;
        *slot = std::move(block);
    }
    // A hit moves the mark too: after slot 2 is used, slot 0 is the next to go.
    cache.nextSlot = (slot - cache.slots.begin() + 1) % cache.slots.size();
    return *slot;
}

Status FcMapReadError() {
    switch (FsGetError()) {
        case kOk: return kOk;
        case kFsOutOfMemory: return kErrOutOfMemory;
        case kFsDiskFull: return kErrDiskFull;
        default: return kErrReadFailed;
    }
}
