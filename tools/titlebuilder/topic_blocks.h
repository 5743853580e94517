// Cuts a run of records into the blocks of "|TOPIC". Where a record lands is known only once the
// blocks before it are compressed, so the fields that hold addresses are filled in afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bytes/bytes.h"
#include "engine/fcmanage/topic_format.h"
#include "engine/lz/lz.h"
#include "titlebuilder/topic.h"

namespace titlebuilder {

struct StoredRecord {
    Bytes bytes;
    size_t openSize = 0;  // Its first bytes, which stay in one block and can be overwritten.
    int32_t positions = 0;
    bool beginsTopic = false;
};

class TopicBlocks {
public:
    TopicBlocks(const std::vector<StoredRecord>& records, bool compress);

    RecordPlace Place(size_t record) const { return slots_[record].place; }

    // Just past the last record.
    RecordAddress End() const { return end_; }

    // Overwrites the start of a record: at least 4 bytes, and at most its open size.
    void Overwrite(size_t record, ByteSpan start);

    Bytes File() const;

private:
    struct Slot {
        size_t start = 0;  // In `stream_`.
        size_t openSize = 0;
        int32_t positions = 0;
        bool beginsTopic = false;
        RecordPlace place = {};
        LzCheckpoint checkpoint = {};
    };

    struct Block {
        TopicBlockHeader header;
        Bytes data;
    };

    // The part of the stream that one block may hold, and the records that begin in it.
    struct Candidate {
        ByteSpan input;
        std::vector<LzCheckpoint> checkpoints;
    };

    void AddBlock();
    Candidate NextCandidate() const;
    size_t PlaceRecords(const std::vector<LzCheckpoint>& checkpoints, size_t consumed);

    bool compress_;
    Bytes stream_;  // All the records, back to back.
    std::vector<Slot> slots_;
    std::vector<Block> blocks_;

    size_t streamPosition_ = 0;  // Of the next block.
    size_t placed_ = 0;
    RecordAddress openTopic_ = MakeRecordAddress(0, kTopicBlockHeaderSize);
    RecordAddress end_ = kNoAddress;
};

}  // namespace titlebuilder
