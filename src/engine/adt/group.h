// A set of topic numbers, held as a bit vector. Searches mark their topics in one.
#pragma once

#include <cstdint>
#include <memory>

#include "bytes/bytes.h"
#include "engine/common/status.h"

inline constexpr uint16_t kGroupMagic = 0x3333;
inline constexpr uint16_t kGroupVersion = 10;
inline constexpr uint16_t kGroupOldestVersion = 7;
inline constexpr uint32_t kGroupMaxItems = 0x80000;

// The vector that GroupSetItem grows for the highest item allowed.
inline constexpr uint32_t kGroupMaxVectorBytes = kGroupMaxItems / 8 + 256;

// The values are stored in group files.
enum class GroupState : uint16_t {
    kBuilt = 0,
    kRange = 1,  // only in files: no bits are stored, and all from lowest to highest are set
    kCompacted = 2,
};

// The header fields may come from a file, so no operation trusts them to lie inside `bits`.
struct Group {
    bool Contains(uint32_t item) const {
        return item / 8 < bits.size() && (bits[item / 8] >> item % 8 & 1) != 0;
    }

    uint16_t magic = kGroupMagic;
    uint16_t version = kGroupVersion;
    uint32_t highest = 0;
    uint32_t lowest = kGroupMaxItems;
    uint32_t count = 0;        // of set bits
    uint32_t sizeInItems = 0;  // the range that a complement covers
    GroupState state = GroupState::kBuilt;
    Bytes bits;  // item i is bit i % 8 of byte i / 8

    // Where the last search for the n-th item ended. Every change sets nthByte to 0: no cache.
    uint32_t nthOrdinal = 0;  // of the first set bit in that byte
    uint32_t nthByte = 0;

    bool fullRange = false;  // made by GroupNew for kGroupMaxItems
};
using GroupPtr = std::unique_ptr<Group>;

// The makers return null on failure, and only then set `*code`, which may be null.

// kOk for a group with the right magic and a known version, else kFtsFailed.
Status GroupCheck(const Group* group);

// An empty group for `items` items; kFtsGroupTooBig above kGroupMaxItems.
GroupPtr GroupNew(uint32_t items, Status* code);

// An empty group with a zeroed vector; kFtsOutOfMemory for a vector larger than any group needs.
GroupPtr GroupAlloc(uint32_t vectorBytes, uint32_t sizeInItems, Status* code);

// An empty group as large as the larger of the two; kFtsBadVersion when either is not a group.
GroupPtr GroupAllocForPair(const Group* a, const Group* b, Status* code);

// A compacted group holding a copy of `bytes`. A size of 0 means eight items per byte.
GroupPtr GroupFromBytes(ByteSpan bytes, uint32_t sizeInItems);

inline void GroupFree(GroupPtr) {}

// The vector grows as needed. kFtsBadArgument without a group, kFtsGroupTooBig above the maximum.
Status GroupSetItem(Group* group, uint32_t item);
Status GroupClearItem(Group* group, uint32_t item);

// Trims the vector to its last set bit and recomputes count, lowest and highest. Happens once.
Status GroupCompact(Group* group);

// Each makes a new, compacted group.
GroupPtr GroupUnion(const Group* a, const Group* b, Status* code);
GroupPtr GroupIntersection(const Group* a, const Group* b, Status* code);
GroupPtr GroupComplement(const Group* group, Status* code);

GroupPtr GroupCopy(const Group* group, Status* code);

uint32_t GroupCountBits(ByteSpan bytes);

// The position in `bytes` of the set bit of ordinal `n` (0 is the first), or -1 when there are
// fewer. `*rest` receives that bit's byte with the bits below it cleared.
int32_t GroupNthItem(ByteSpan bytes, uint32_t n, uint8_t* rest = nullptr);
