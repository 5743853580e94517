// Asking a title for a property or a system record by number. Most properties also have a typed
// call of their own in title.h, title_address.h or title_search.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct TitleRecord;

// Any other code is a tag of the system file: the argument is then TitleInfoArgument(occurrence,
// buffer size), the buffer receives the record's data and a NUL, and the result is the data's
// length, or -1 when there is no such record.
enum TitleInfoCode : int32_t {
    kInfoTopicCount = 11,     // The argument must be 0.
    kInfoFixedRecord = 14,    // Argument as for a tag; gives the record's byte 1 and its string.
    kInfoHasIndex = 100,      // The argument must be 0; 1 or 0.
    kInfoTopicAddress = 101,  // Of the topic number given.
    kInfoTopicTitle = 102,    // Of the topic number given, into the buffer; gives its length.
    kInfoIndex = 103,         // This and the other handles are 0 when they cannot be had.
    kInfoBreakerTable = 104,
    kInfoFileSys = 105,
    kInfoPath = 106,  // Given the buffer's size; gives the size needed, and copies if it fits.
    kInfoOpTable = 107,
    kInfoOperator = 108,  // "<code> <name>" of operator TitleInfoArgument(n, 0); gives its length.
    kInfoOperatorCount = 109,
    kInfoTitleAtAddress = 110,  // Into the buffer; gives 0.
    kInfoFontTable = 111,
};

// Topic titles are cut to fit this many bytes, their NUL included.
inline constexpr size_t kTopicTitleBufferSize = 128;

constexpr int32_t TitleInfoArgument(uint16_t occurrence, uint16_t bufferSize) {
    return static_cast<int32_t>(uint32_t{occurrence} << 16 | bufferSize);
}

// -1 for a bad title and on failure. Whatever the argument says, nothing is written past `buffer`.
intptr_t TitleGetInfo(TitleRecord* title, int32_t code, int32_t argument,
                      std::span<char> buffer = {});
