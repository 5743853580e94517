/*
 * Follows the links between records in the topic file, reading just their headers, and copies the
 * bytes of a record that spans blocks. The blocks come from FcReadBlock: FcReadSummary decodes the
 * two headers of one record, FcReadBlockHeader finds where a block's own records start, and the
 * searches go on from there through each record's `next`. Character offsets are summed up from the
 * counts in the object headers. The walks end because ReadRecordHeader rejects links that do not
 * lead away from the record.
 */
#include "engine/fcmanage/record_chain.h"

#include <algorithm>

namespace {

// An object header that the end of its block cuts in two.
std::optional<ObjectHeader> TopicJoinHeader(TopicFile& topics, RecordAddress address,
                                            const RecordHeader& header) {
    // Capped at the record's own size, so that a short record does not draw in bytes of the one
    // after it. The subtraction cannot wrap, as ReadRecordHeader has checked that `storedSize` is
    // at least the header size.
    const size_t size = std::min(kMaxObjectHeaderSize, header.storedSize - kRecordHeaderSize);
    Bytes joined;
    if (FcCopyRecord(topics, address, joined, size) != kOk) return std::nullopt;
    ByteReader in(joined);
    return UnpackObjectHeader(in);
}

}  // namespace

std::optional<RecordSummary> FcReadSummary(TopicFile& topics, RecordAddress address,
                                           Status& error) {
    const TopicBlockPtr block = FcReadBlock(topics, RecordBlock(address), error);
    if (!block) return std::nullopt;
    ByteReader in(block->bytes);
    in.Seek(RecordOffset(address));
    const RecordHeader header = ReadRecordHeader(in, address);
    if (in.Ok()) {
        const std::optional<ObjectHeader> object = in.Remaining() >= kMaxObjectHeaderSize
                                                       ? UnpackObjectHeader(in)
                                                       : TopicJoinHeader(topics, address, header);
        if (object) return RecordSummary{header, *object};
    }
    error = kErrReadFailed;
    return std::nullopt;
}

std::optional<TopicBlockHeader> FcReadBlockHeader(TopicFile& topics, int32_t block, Status& error) {
    const TopicBlockPtr stored = FcReadBlock(topics, block, error);
    if (!stored) return std::nullopt;
    TopicBlockHeader header = stored->header;
    // kNoAddress must be ruled out first: its block number is -1, which would pass for an earlier
    // block.
    if (header.firstRecord != kNoAddress && RecordBlock(header.firstRecord) < block) {
        const std::optional<RecordSummary> spanning =
            FcReadSummary(topics, header.firstRecord, error);
        if (!spanning) return std::nullopt;
        header.previousRecord = header.firstRecord;
        header.firstRecord = spanning->header.next;
    }
    return header;
}

Status FcCopyRecord(TopicFile& topics, RecordAddress address, Bytes& out, size_t size) {
    size_t start = RecordOffset(address) + kRecordHeaderSize;
    for (int32_t number = RecordBlock(address); size > 0; ++number) {
        Status error = kOk;
        const TopicBlockPtr block = FcReadBlock(topics, number, error);
        if (!block) return error;
        ByteReader in(block->bytes);
        in.Seek(start);
        // If 300 bytes are wanted and 100 remain here, the other 200 come from the next block,
        // just past its header.
        const ByteSpan piece = in.Take(std::min(size, in.Remaining()));
        if (!in.Ok()) return kErrReadFailed;
        out.insert(out.end(), piece.begin(), piece.end());
        size -= piece.size();
        start = kTopicBlockHeaderSize;
    }
    return kOk;
}

std::optional<int32_t> FcFindRecord(TopicFile& topics, RecordAddress address, Status& error) {
    const int32_t block = RecordBlock(address);
    const std::optional<TopicBlockHeader> header = FcReadBlockHeader(topics, block, error);
    if (!header) return std::nullopt;
    int32_t charOffset = 0;
    RecordAddress at = header->firstRecord;
    // The end of the chain also stops the loop, because kNoAddress lies in block -1.
    while (RecordBlock(at) == block && at < address) {
        const std::optional<RecordSummary> record = FcReadSummary(topics, at, error);
        if (!record) return std::nullopt;
        charOffset += record->object.count;
        at = record->header.next;
    }
    if (at == address) return charOffset;
    error = kErrOutOfMemory;  // The code that callers know for it, odd as it is.
    return std::nullopt;
}

TextToRecordResult FcScanBlocks(TopicFile& topics, int32_t block, int32_t charOffset) {
    Status error = kOk;
    const std::optional<TopicBlockHeader> header = FcReadBlockHeader(topics, block, error);
    for (RecordAddress at = header ? header->firstRecord : kNoAddress; at != kNoAddress;) {
        const std::optional<RecordSummary> record = FcReadSummary(topics, at, error);
        if (!record) break;
        // With counts of 100 and 50, offset 120 gives the second record and 20 within it; offset
        // 150 goes on to the third.
        if (charOffset < record->object.count) return {at, charOffset};
        charOffset -= record->object.count;
        at = record->header.next;
    }
    return {};
}

TextToRecordResult FcTextToRecord(TopicFile& topics, TextAddress address) {
    return FcScanBlocks(topics, TextBlock(address), TextOffset(address));
}
