#include "titlebuilder/topic_blocks.h"

#include <algorithm>
#include <stdexcept>

#include "engine/lz/lz_patch.h"

namespace titlebuilder {
namespace {

constexpr size_t kBlockDataSize = kTopicBlockSize - kTopicBlockHeaderSize;

}  // namespace

TopicBlocks::TopicBlocks(const std::vector<StoredRecord>& records, bool compress)
    : compress_(compress) {
    for (const StoredRecord& record : records) {
        slots_.push_back({stream_.size(), record.openSize, record.positions, record.beginsTopic});
        stream_.insert(stream_.end(), record.bytes.begin(), record.bytes.end());
    }
    while (streamPosition_ < stream_.size()) AddBlock();
}

// A block that is not full gets padded, and a reader takes the padding for data. That does no harm
// when the block ends between two records, or has expanded to the most that a reader takes.
TopicBlocks::Candidate TopicBlocks::NextCandidate() const {
    const size_t room = compress_ ? kMaxExpandedBlockData : kBlockDataSize;
    size_t size = std::min(room, stream_.size() - streamPosition_);
    std::vector<LzCheckpoint> checkpoints;
    int32_t positions = 0;
    for (size_t i = placed_; i < slots_.size(); ++i) {
        const size_t offset = slots_[i].start - streamPosition_;
        positions += slots_[i].positions;
        if (offset + slots_[i].openSize > size || positions > kMaxTextOffset) {
            size = std::min(size, offset);
            break;
        }
        checkpoints.push_back({.inputOffset = offset,
                               .length = static_cast<uint16_t>(slots_[i].openSize),
                               .outputPosition = offset});
    }
    return {ByteSpan(stream_).subspan(streamPosition_, size), std::move(checkpoints)};
}

void TopicBlocks::AddBlock() {
    auto [input, checkpoints] = NextCandidate();
    size_t consumed = input.size();
    Bytes data = compress_ ? LzCompressCheckpoints(0, input, kBlockDataSize, &consumed, checkpoints)
                           : Bytes(input.begin(), input.end());
    if (consumed < input.size() && data.size() != kBlockDataSize) {
        throw std::runtime_error("a compressed topic block was cut short without being full");
    }

    const size_t first = placed_;
    TopicBlockHeader header{.topicHeader = openTopic_};
    if (first > 0) header.previousRecord = slots_[first - 1].place.record;
    consumed = PlaceRecords(checkpoints, consumed);
    header.firstRecord = placed_ > first ? slots_[first].place.record : header.previousRecord;

    const auto block = static_cast<int32_t>(blocks_.size());
    const auto endOffset = static_cast<int32_t>(kTopicBlockHeaderSize + consumed);
    end_ = endOffset > kMaxRecordOffset ? MakeRecordAddress(block + 1, 0)
                                        : MakeRecordAddress(block, endOffset);
    streamPosition_ += consumed;
    blocks_.push_back({header, std::move(data)});
}

// Returns how much of what was consumed counts: a record whose open part did not fit begins anew in
// the next block.
size_t TopicBlocks::PlaceRecords(const std::vector<LzCheckpoint>& checkpoints, size_t consumed) {
    const auto block = static_cast<int32_t>(blocks_.size());
    int32_t charOffset = 0;
    for (const LzCheckpoint& checkpoint : checkpoints) {
        if (checkpoint.inputOffset + checkpoint.length > consumed) {
            return std::min(consumed, checkpoint.inputOffset);
        }
        Slot& slot = slots_[placed_++];
        const auto offset = static_cast<int32_t>(kTopicBlockHeaderSize + checkpoint.inputOffset);
        slot.place = {MakeRecordAddress(block, offset), MakeTextAddress(block, charOffset)};
        slot.checkpoint = checkpoint;
        charOffset += slot.positions;
        if (slot.beginsTopic) openTopic_ = slot.place.record;
    }
    return consumed;
}

void TopicBlocks::Overwrite(size_t record, ByteSpan start) {
    const Slot& slot = slots_[record];
    Bytes& data = blocks_[RecordBlock(slot.place.record)].data;
    for (size_t next = 0; next < start.size(); next += sizeof(uint32_t)) {
        const size_t offset = std::min(next, start.size() - sizeof(uint32_t));
        if (!LzPatch(data, slot.checkpoint, offset, ByteReader(start.subspan(offset)).U32())) {
            throw std::runtime_error("a record's links lie outside its block");
        }
    }
}

Bytes TopicBlocks::File() const {
    ByteWriter out;
    for (size_t i = 0; i < blocks_.size(); ++i) {
        out.Zeros(i * kTopicBlockSize - out.Size());
        WriteTopicBlockHeader(blocks_[i].header, out);
        out.Append(blocks_[i].data);
    }
    return out.Release();
}

}  // namespace titlebuilder
