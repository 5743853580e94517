/*
 * Turns a numeric code into one of the title's properties or system records. TitleGetInfo checks
 * the title, then a switch either calls the typed function for that property or copies text into
 * the caller's buffer; a code without a case of its own is looked up as a system record tag. One
 * 32-bit argument serves them all: by code it is a topic number, an address, a buffer size, or an
 * occurrence in the high half with a size in the low half. Numbers, lengths and handles share the
 * single integer result.
 */
#include "engine/title/title_info.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/title/title_address.h"
#include "engine/title/title_record.h"
#include "engine/title/title_search.h"

namespace {

constexpr intptr_t kFailed = -1;

constexpr size_t kFixedRecordSize = 110;
constexpr size_t kFixedRecordValueOffset = 1;
constexpr size_t kFixedRecordTextOffset = 30;

// The cast to unsigned comes before the shift so that a set top bit is not spread: 0x00020050
// gives occurrence 2 and size 80, and 0xFFFF0000 gives 65535, not -1.
size_t Occurrence(int32_t argument) { return static_cast<uint32_t>(argument) >> 16; }

size_t BufferSize(int32_t argument) { return argument & 0xFFFF; }

// A span may not be asked for more than it holds, hence the minimum. The size that a caller claims
// can therefore narrow the buffer but not widen it.
std::span<char> AtMost(std::span<char> buffer, size_t size) {
    return buffer.first(std::min(buffer.size(), size));
}

// Copies as much as fits before a NUL, and returns how much that is.
intptr_t CopyText(std::string_view text, std::span<char> buffer) {
    // Without this test, the size less one below would wrap round to a huge number.
    if (buffer.empty()) return 0;
    const size_t length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = '\0';
    return static_cast<intptr_t>(length);
}

intptr_t Handle(const void* handle) { return reinterpret_cast<intptr_t>(handle); }

intptr_t CopyTopicTitle(const std::optional<std::string>& text, std::span<char> buffer) {
    // A topic with an empty title succeeds with length 0, so a missing title needs a result of its
    // own.
    if (!text || buffer.empty()) return kFailed;
    return CopyText(*text, AtMost(buffer, kTopicTitleBufferSize));
}

intptr_t CopyPath(const std::string& path, int32_t size, std::span<char> buffer) {
    if (size < 0 || size > UINT16_MAX) return kFailed;
    const size_t needed = path.size() + 1;
    // The path is copied whole or not at all: one of 20 characters needs 21 bytes, so a size of 20
    // leaves the buffer as it was and still returns 21.
    if (needed <= AtMost(buffer, size).size()) CopyText(path, buffer);
    return static_cast<intptr_t>(needed);
}

// The length of the whole text, which tells a caller with a small buffer how much it missed.
intptr_t CopyOperator(const OpTable& table, size_t number, std::span<char> buffer) {
    if (number >= table.entries.size() || buffer.empty()) return kFailed;
    const OpEntry& entry = table.entries[number];
    const std::string text = std::to_string(static_cast<unsigned>(entry.code)) + ' ' + entry.name;
    CopyText(text, buffer);
    return std::ssize(text);
}

std::optional<std::string_view> TitleFindSystemRecord(const SystemFile& system, int32_t tag,
                                                      int32_t argument) {
    const std::vector<ByteSpan> records = system.Find(tag);
    // Occurrences count from 0 among the records with this tag.
    if (Occurrence(argument) >= records.size()) return std::nullopt;
    return AsText(records[Occurrence(argument)]);
}

intptr_t CopyFixedRecord(const SystemFile& system, int32_t argument, std::span<char> buffer) {
    const std::optional<std::string_view> found =
        TitleFindSystemRecord(system, kTagFixedRecord, argument);
    // Unlike CopyRecord, an absent record gives 0 here and leaves the buffer alone.
    if (!found) return 0;
    std::string record(*found);
    // Padding with zeros lets both offsets be read from a short record, and ends the string at the
    // latest after byte 109. A record of 20 bytes thus gives an empty string.
    record.resize(kFixedRecordSize);
    CopyText(record.c_str() + kFixedRecordTextOffset, AtMost(buffer, BufferSize(argument)));
    // The byte is taken as signed: 0x05 gives 5 and 0xFE gives -2.
    return static_cast<int8_t>(record[kFixedRecordValueOffset]);
}

intptr_t CopyRecord(const SystemFile& system, int32_t tag, int32_t argument,
                    std::span<char> buffer) {
    const std::optional<std::string_view> record = TitleFindSystemRecord(system, tag, argument);
    if (!record) return kFailed;
    CopyText(*record, AtMost(buffer, BufferSize(argument)));
    const bool isText = tag == kTagFirstText || tag == kTagSecondText;
    // The copy has been made by now, so an empty text record puts a NUL into a buffer with room
    // although the result is -1.
    if (isText && (record->empty() || record->front() == '\0')) return kFailed;
    // The full length, even when the copy was cut.
    return std::ssize(*record);
}

}  // namespace

intptr_t TitleGetInfo(TitleRecord* title, int32_t code, int32_t argument, std::span<char> buffer) {
    if (!TitleIsValid(title)) return kFailed;
    switch (code) {
        case kInfoTopicCount: return argument == 0 ? title->topicCount : kFailed;
        case kInfoFixedRecord: return CopyFixedRecord(title->system, argument, buffer);
        case kInfoHasIndex: return argument == 0 ? TitleIndex(title) != nullptr : kFailed;
        case kInfoTopicAddress: return TopicNumberToAddress(title, argument);
        case kInfoTopicTitle: return CopyTopicTitle(TopicNumberToTitle(title, argument), buffer);
        case kInfoIndex: return Handle(TitleIndex(title));
        case kInfoBreakerTable: return Handle(TitleBreakerTable(title));
        // Like the other handles, it stays the title's property; the caller must not free it.
        case kInfoFileSys: return Handle(title->store.get());
        case kInfoPath: return CopyPath(TitlePath(title), argument, buffer);
        case kInfoOpTable: return Handle(TitleOpTable(title));
        case kInfoOperator: return CopyOperator(*TitleOpTable(title), Occurrence(argument), buffer);
        case kInfoOperatorCount: return std::ssize(TitleOpTable(title)->entries);
        case kInfoTitleAtAddress:
            // The length of the title is dropped here: success is 0, whatever was copied.
            return CopyTopicTitle(AddressToTopicTitle(title, argument), buffer) < 0 ? kFailed : 0;
        case kInfoFontTable: return Handle(TitleFontTable(title));
        default: return CopyRecord(title->system, code, argument, buffer);
    }
}
