#include "engine/fcmanage/record_reader.h"

#include "engine/fcmanage/record_chain.h"

namespace {

// Far more than a record's 16-bit count can cover. Without a bound, a few kilobytes of tokens could
// ask for gigabytes.
constexpr int32_t kMaxExpandedText = 1 << 20;

// The expansion must come to the stated length exactly: padding a short one would hand the layout
// NULs, each of which it takes for a command. Room grows with what the phrases produce, not with
// what the header claims.
Status ExpandText(FcRecord& record, int32_t textLength, const PhraseTable* phrases) {
    if (textLength > kMaxExpandedText) return kErrOutOfMemory;
    Bytes expanded(record.Object().begin(), record.Object().end());
    if (!PhraseTableExpand(record.Text(), textLength, expanded, phrases) ||
        expanded.size() != record.textOffset + static_cast<size_t>(textLength)) {
        return kErrOutOfMemory;
    }
    record.bytes = std::move(expanded);
    return kOk;
}

Status ReadContent(TopicFile& topics, const RecordHeader& header, FcRecord& record) {
    const Status status =
        FcCopyRecord(topics, record.address, record.bytes, header.storedSize - kRecordHeaderSize);
    if (status != kOk) return status;
    record.textOffset = header.textOffset - kRecordHeaderSize;
    if (ByteReader object(record.Object()); !UnpackObjectHeader(object)) return kErrReadFailed;
    if (!header.TextIsCompressed()) return kOk;
    return ExpandText(record, header.textLength, topics.phrases.get());
}

}  // namespace

FcRecordPtr FcRead(TopicFile& topics, RecordAddress address, Status& error) {
    error = kOk;
    if (address == kNoAddress) return nullptr;
    const std::optional<int32_t> charOffset = FcFindRecord(topics, address, error);
    if (!charOffset) return nullptr;
    const std::optional<RecordSummary> summary = FcReadSummary(topics, address, error);
    if (!summary) return nullptr;

    auto record = std::make_unique<FcRecord>();
    record->previous = summary->header.previous;
    record->address = address;
    record->next = summary->header.next;
    record->storedSize = summary->header.storedSize;
    record->charOffset = *charOffset;
    error = ReadContent(topics, summary->header, *record);
    if (error != kOk) return nullptr;
    return record;
}
