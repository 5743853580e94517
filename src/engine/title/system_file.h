// The "|SYSTEM" file: a title's flags, and tagged records that describe it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "bytes/bytes.h"

inline constexpr char kSystemFileName[] = "|SYSTEM";

inline constexpr uint16_t kSystemMagic = 0x036C;
inline constexpr uint16_t kSystemVersion = 27;
inline constexpr size_t kSystemUnusedHeaderBytes = 6;
inline constexpr uint16_t kSystemTopicsCompressed = 0x0004;
inline constexpr size_t kMaxSystemFileSize = 65545;

// The tags that the engine interprets; a title may hold others.
enum SystemTag : uint16_t {
    kTagEnd = 0,
    kTagFirstText = 1,
    kTagSecondText = 2,
    kTagContents = 3,     // TextAddress
    kTagTopicCount = 11,  // i32
    kTagBreaker = 12,     // "<slot> <unused> <breaker> <stop list file> "
    kTagFixedRecord = 14,
    kTagModuleAlias = 19,  // Strings: the class, two unused ones, the module.
};

class SystemFile {
public:
    // Nullopt for a wrong header or an oversized file. A record that runs past the end of the file
    // ends the records.
    static std::optional<SystemFile> Parse(ByteSpan file);

    bool TopicsCompressed() const { return (flags_ & kSystemTopicsCompressed) != 0; }

    // The data of each record with this tag, in stored order; valid for the life of this object.
    std::vector<ByteSpan> Find(int32_t tag) const;

    // The number that the first record with this tag begins with.
    std::optional<int32_t> FindNumber(SystemTag tag) const;

private:
    uint16_t flags_ = 0;
    Bytes records_;
};
