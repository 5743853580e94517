// Walking the chain of records without reading their content. The calls that take `error` set it
// only when they fail: a damaged chain gives 1010.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/datapres/object_header.h"
#include "engine/fcmanage/topic_file.h"

// What the first bytes of a record tell.
struct RecordSummary {
    RecordHeader header;
    ObjectHeader object;
};

std::optional<RecordSummary> FcReadSummary(TopicFile& topics, RecordAddress address, Status& error);

// The header of a block, put right so that `firstRecord` is the first record that begins in that
// block or a later one.
std::optional<TopicBlockHeader> FcReadBlockHeader(TopicFile& topics, int32_t block, Status& error);

// Appends the first `size` bytes that follow the header of the record at `address` to `out`, from
// as many blocks as they lie in.
Status FcCopyRecord(TopicFile& topics, RecordAddress address, Bytes& out, size_t size);

// The character offset of a record within the text of its block. Fails with 1001 when no record
// starts at `address`.
std::optional<int32_t> FcFindRecord(TopicFile& topics, RecordAddress address, Status& error);

struct TextToRecordResult {
    RecordAddress record = kNoAddress;
    int32_t charOffset = -1;  // Within that record.
};

// The record that holds the character at `charOffset`, counted from the first record of `block` and
// on through the following blocks. Both fields stay -1 when there is none.
TextToRecordResult FcScanBlocks(TopicFile& topics, int32_t block, int32_t charOffset);
TextToRecordResult FcTextToRecord(TopicFile& topics, TextAddress address);
