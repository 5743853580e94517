/*
 * Finds the record that holds an address and steps between neighbouring records of a topic.
 * Records form a chain in both directions, in which a header record opens each topic. TopicFetch
 * starts from the hints in a block's header, walks the chain forward while noting the last topic
 * header passed, and reads that header to describe the topic. RecordFetchAdjacent follows a single
 * link and treats a topic header as the topic's edge. Both turn a failed allocation into a status
 * code.
 */
#include "engine/title/topic.h"

#include <algorithm>
#include <new>
#include <optional>

#include "engine/fcmanage/record_chain.h"
#include "engine/fcmanage/record_reader.h"
#include "engine/title/title_record.h"

namespace {

// A record, and the header record of the topic that it belongs to.
struct TopicCursor {
    RecordAddress record = kNoAddress;
    RecordAddress topicHeader = kNoAddress;
};

// A record at or before `address`, from which a walk forward finds the one that holds it.
std::optional<TopicCursor> StartOfWalk(TopicFile& topics, RecordAddress address, Status& error) {
    int32_t block = RecordBlock(address);
    const std::optional<TopicBlockHeader> header = FcReadBlockHeader(topics, block, error);
    if (!header) return std::nullopt;
    // An address ahead of the block's first record lies in a record that began in an earlier
    // block, so the walk has to start from that one, if there is one.
    const bool beganEarlier =
        RecordPrecedes(address, header->firstRecord) && header->previousRecord != kNoAddress;
    TopicCursor cursor{beganEarlier ? header->previousRecord : header->firstRecord,
                       header->topicHeader};

    // A block may name a topic that begins inside it; the one open before that is named earlier.
    while (cursor.topicHeader > cursor.record && block > 0) {
        // Goes back one block at a time until the topic named there does not begin after the
        // starting record.
        const TopicBlockPtr earlier = FcReadBlock(topics, --block, error);
        if (!earlier) return std::nullopt;
        cursor.topicHeader = earlier->header.topicHeader;
    }
    return cursor;
}

std::optional<TopicCursor> Locate(TopicFile& topics, RecordAddress address, Status& error) {
    std::optional<TopicCursor> cursor = StartOfWalk(topics, address, error);
    while (cursor && cursor->record != kNoAddress) {
        const std::optional<RecordSummary> record = FcReadSummary(topics, cursor->record, error);
        // Both an unreadable record and the end of the chain give nullopt; `error` tells them
        // apart.
        if (!record) break;
        // A header is noted but not returned, so an address inside it falls to the next record.
        // Other records match when the address lies before their successor: with records at 10, 50
        // and 90, address 60 passes 10 and stops at 50.
        if (record->object.type == ObjectType::kTopicHeader) {
            cursor->topicHeader = cursor->record;
        } else if (RecordPrecedes(address, record->header.next)) {
            return cursor;
        }
        cursor->record = record->header.next;
    }
    return std::nullopt;
}

std::optional<TopicInfo> ReadTopicInfo(TopicFile& topics, RecordAddress address, Status& error) {
    const FcRecordPtr record = FcRead(topics, address, error);
    if (error != kOk) return std::nullopt;
    // A null record without an error becomes an empty span, so that the check below reports it as
    // a failed read.
    ByteReader in(record ? record->Object() : ByteSpan());
    const std::optional<ObjectHeader> object = UnpackObjectHeader(in);
    TopicInfo info;
    info.header = ReadTopicHeader(in);
    // The order matters: `object` is dereferenced only once the reader has reported success.
    if (!in.Ok() || object->type != ObjectType::kTopicHeader) {
        error = kErrReadFailed;
        return std::nullopt;
    }
    // The stored total includes the header record: 500 with a header of 120 gives 380. A total
    // smaller than the header gives 0 rather than a negative size.
    info.size = std::max(object->size - record->storedSize, 0);
    TopicCopyStrings(*record, info);
    return info;
}

bool IsTopicHeader(const FcRecord& record) {
    return ObjectType{ByteReader(record.Object()).U8()} == ObjectType::kTopicHeader;
}

// Removes the text up to the next NUL or the end, and that NUL.
std::string_view TakeString(std::string_view& text) {
    const std::string_view first = text.substr(0, text.find('\0'));
    text.remove_prefix(std::min(first.size() + 1, text.size()));
    return first;
}

}  // namespace

FcRecordPtr TopicFetch(TitleRecord* title, RecordAddress address, TopicInfo& info,
                       Status& error) try {
    error = TitleIsValid(title) ? kOk : kErrBadArgument;
    if (error != kOk || address == kNoAddress) return nullptr;
    const std::optional<TopicCursor> found = Locate(title->topics, address, error);
    if (!found) return nullptr;
    std::optional<TopicInfo> topic = ReadTopicInfo(title->topics, found->topicHeader, error);
    if (!topic) return nullptr;
    FcRecordPtr record = FcRead(title->topics, found->record, error);
    if (!record) return nullptr;
    // Assigned after the last read that can fail, which is how a failure leaves the caller's
    // `info` alone.
    info = std::move(*topic);
    info.current = record->address;
    return record;
} catch (const std::bad_alloc&) {
    error = kErrOutOfMemory;
    return nullptr;
}

FcRecordPtr RecordFetchAdjacent(const FcRecord& record, bool forward, TitleRecord* title,
                                Status& error, RecordAddress first, RecordAddress end) try {
    error = TitleIsValid(title) ? kOk : kErrBadArgument;
    if (error != kOk) return nullptr;
    // The limits differ: `end` is not itself returned, while `first` is, and only a step back from
    // it is refused. With kNoAddress as `end`, the last record of the chain stops here without a
    // read.
    const bool atLimit = forward ? record.next == end : record.address == first;
    if (!atLimit) {
        FcRecordPtr adjacent =
            FcRead(title->topics, forward ? record.next : record.previous, error);
        if (adjacent && !IsTopicHeader(*adjacent)) return adjacent;
    }
    // A read error keeps its own code; this one is for the limits and for a neighbour that is a
    // topic header.
    if (error == kOk) error = kErrNotFound;
    return nullptr;
} catch (const std::bad_alloc&) {
    error = kErrOutOfMemory;
    return nullptr;
}

void TopicCopyStrings(const FcRecord& headerRecord, TopicInfo& info) {
    std::string_view text = AsText(headerRecord.Text());
    // The title comes first, then the context string; text without a NUL is all title. The
    // assignments copy, so `info` may outlive the record.
    info.title = TakeString(text);
    info.context = TakeString(text);
}

void TopicFreeInfo(TopicInfo& info) {
    info.title.clear();
    info.context.clear();
}
