/*
 * Builds and combines sets of numbers held as bit vectors, where a vector may be shorter than the
 * range it stands for. GroupSetItem and GroupClearItem change one item and adjust the header
 * fields as they go. Union, intersection, complement and GroupFromBytes instead write whole bytes
 * into a group from GroupAlloc, then leave it to GroupCompact to derive count, lowest and highest
 * from the bits. Makers that fail go through Refuse, which stores the reason if the caller wants
 * it.
 */
#include "engine/adt/group.h"

#include <algorithm>
#include <bit>

#include "engine/common/fts_status.h"

namespace {

constexpr uint32_t kGrowthStep = 256;  // bytes

GroupPtr Refuse(Status reason, Status* code) {
    if (code) *code = reason;
    return nullptr;
}

GroupPtr Compacted(GroupPtr group) {
    GroupCompact(group.get());
    return group;
}

// Item 11 is bit 3 of its byte, so the mask is 8.
uint8_t BitOf(uint32_t item) { return static_cast<uint8_t>(1 << item % 8); }

// Bytes past the end read as 0, so groups with vectors of different lengths can be combined.
uint8_t ByteAt(const Group& group, size_t index) {
    return index < group.bits.size() ? group.bits[index] : 0;
}

}  // namespace

Status GroupCheck(const Group* group) {
    const bool sound = group && group->magic == kGroupMagic &&
                       group->version >= kGroupOldestVersion && group->version <= kGroupVersion;
    return sound ? kOk : kFtsFailed;
}

GroupPtr GroupNew(uint32_t items, Status* code) {
    if (items > kGroupMaxItems) return Refuse(kFtsGroupTooBig, code);
    // A group for the full range starts small, since it stands for "as many as there may be".
    const bool fullRange = items == kGroupMaxItems;
    // Ten items take (10 + 7) / 8 = 2 bytes. The size stays below GroupAlloc's limit for every
    // count let through above, so the result needs no null check.
    GroupPtr group = GroupAlloc(fullRange ? kGrowthStep : (items + 7) / 8, items, code);
    group->fullRange = fullRange;
    // Only an upper bound, until GroupCompact finds the real highest item.
    group->highest = fullRange ? 0 : items;
    return group;
}

GroupPtr GroupAlloc(uint32_t vectorBytes, uint32_t sizeInItems, Status* code) {
    if (vectorBytes > kGroupMaxVectorBytes) return Refuse(kFtsOutOfMemory, code);
    auto group = std::make_unique<Group>();
    group->bits.resize(vectorBytes);
    group->sizeInItems = sizeInItems;
    return group;
}

GroupPtr GroupAllocForPair(const Group* a, const Group* b, Status* code) {
    if (GroupCheck(a) != kOk || GroupCheck(b) != kOk) return Refuse(kFtsBadVersion, code);
    return GroupAlloc(std::max(a->bits.size(), b->bits.size()),
                      std::max(a->sizeInItems, b->sizeInItems), code);
}

GroupPtr GroupFromBytes(ByteSpan bytes, uint32_t sizeInItems) {
    GroupPtr group =
        GroupAlloc(bytes.size(), sizeInItems != 0 ? sizeInItems : bytes.size() * 8, nullptr);
    if (group) std::copy(bytes.begin(), bytes.end(), group->bits.begin());
    return Compacted(std::move(group));
}

Status GroupSetItem(Group* group, uint32_t item) {
    if (!group) return kFtsBadArgument;
    if (item > kGroupMaxItems) return kFtsGroupTooBig;
    const uint32_t byte = item / 8;
    // Grows in whole steps: item 3000 lies in byte 375, so the vector becomes 512 bytes. The
    // highest item allowed, 0x80000, lies in byte 65,536 and gives 65,792, which is
    // kGroupMaxVectorBytes.
    if (byte >= group->bits.size()) group->bits.resize((byte / kGrowthStep + 1) * kGrowthStep);
    group->sizeInItems = std::max(group->sizeInItems, item + 1);
    group->highest = std::max(group->highest, item);
    group->lowest = std::min(group->lowest, item);
    // Tested before the bit is set, so adding an item twice counts it once.
    if (!group->Contains(item)) ++group->count;
    group->bits[byte] |= BitOf(item);
    group->nthByte = 0;
    return kOk;
}

Status GroupClearItem(Group* group, uint32_t item) {
    if (!group) return kFtsBadArgument;
    // Clearing an absent item is not an error. `lowest` and `highest` are not narrowed after a
    // removal, so they may then name items no longer in the set.
    if (item < group->lowest || item > group->highest || !group->Contains(item)) return kOk;
    group->bits[item / 8] &= ~BitOf(item);
    --group->count;
    group->nthByte = 0;
    return kOk;
}

Status GroupCompact(Group* group) {
    if (!group) return kFtsBadArgument;
    group->nthByte = 0;
    Bytes& bits = group->bits;
    if (group->state == GroupState::kCompacted || bits.empty()) return kOk;

    while (!bits.empty() && bits.back() == 0) bits.pop_back();
    bits.shrink_to_fit();
    group->count = GroupCountBits(bits);
    if (bits.empty()) {
        group->lowest = group->highest = 0;
        // The state is not set to kCompacted here, so items added to this empty group later can
        // still be compacted.
        return kOk;
    }
    group->lowest = GroupNthItem(bits, 0);
    // The last byte is not 0 after the trimming. With two bytes and a last one of 0x14, three
    // zeros lead, and 16 - 1 - 3 gives item 12.
    group->highest = bits.size() * 8 - 1 - std::countl_zero(bits.back());
    group->state = GroupState::kCompacted;
    return kOk;
}

GroupPtr GroupUnion(const Group* a, const Group* b, Status* code) {
    GroupPtr result = GroupAllocForPair(a, b, code);
    if (!result) return nullptr;
    for (size_t i = 0; i < result->bits.size(); ++i)
        result->bits[i] = ByteAt(*a, i) | ByteAt(*b, i);
    return Compacted(std::move(result));
}

GroupPtr GroupIntersection(const Group* a, const Group* b, Status* code) {
    GroupPtr result = GroupAllocForPair(a, b, code);
    if (!result) return nullptr;
    for (size_t i = 0; i < result->bits.size(); ++i)
        result->bits[i] = ByteAt(*a, i) & ByteAt(*b, i);
    return Compacted(std::move(result));
}

GroupPtr GroupComplement(const Group* group, Status* code) {
    if (GroupCheck(group) != kOk) return Refuse(kFtsFailed, code);
    const uint32_t size = group->sizeInItems;
    // Size 0 must not reach the next line, where size - 1 would wrap round.
    if (size == 0) return GroupCopy(group, code);
    GroupPtr result = GroupAlloc((size - 1) / 8 + 1, size, code);
    if (!result) return nullptr;
    // Bytes that the source does not store read as 0 and so become 0xFF: their items are all in
    // the complement.
    for (size_t i = 0; i < result->bits.size(); ++i) result->bits[i] = ~ByteAt(*group, i);
    // Drops the bits beyond the range. For size 20, BitOf gives 16, and the mask 15 keeps items 16
    // to 19.
    if (size % 8 != 0) result->bits.back() &= BitOf(size) - 1;
    return Compacted(std::move(result));
}

GroupPtr GroupCopy(const Group* group, Status* code) {
    return group ? std::make_unique<Group>(*group) : Refuse(kFtsBadArgument, code);
}

uint32_t GroupCountBits(ByteSpan bytes) {
    uint32_t count = 0;
    for (const uint8_t byte : bytes) count += std::popcount(byte);
    return count;
}

// Skips whole bytes by their bit counts, then drops set bits within the byte that holds the
// answer. For bytes 0x05, 0x12 and n = 3, the first byte uses up two, leaving n = 1. Clearing the
// lowest bit of 0x12 leaves 0x10, so the result is 8 + 4 = 12.
int32_t GroupNthItem(ByteSpan bytes, uint32_t n, uint8_t* rest) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        uint8_t byte = bytes[i];
        const uint32_t setBits = std::popcount(byte);
        if (n >= setBits) {
            n -= setBits;
            continue;
        }
        for (; n > 0; --n) byte &= byte - 1;  // clears the lowest set bit
        if (rest) *rest = byte;
        return static_cast<int32_t>(i * 8 + std::countr_zero(byte));
    }
    return -1;
}
