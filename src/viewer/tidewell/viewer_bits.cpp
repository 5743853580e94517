/*
 * Allocates, queries and empties a set of items held as a bit vector, and remembers a place in it
 * to speed up ViewerBitsNthItem.
 */
#include "viewer/tidewell/viewer_bits.h"

#include <algorithm>

#include "engine/common/fts_status.h"

GroupPtr ViewerBitsAlloc(uint32_t items, Status* error) {
    // Rounds up to whole bytes: 17 items take 2 + 1 = 3.
    return GroupAlloc(items / 8 + (items % 8 != 0), items, error);
}

uint32_t ViewerBitsCount(const Group* group) { return group ? group->count : 0; }

bool ViewerBitsTest(const Group* group, uint32_t item) { return group && group->Contains(item); }

int32_t ViewerBitsNthItem(Group* group, uint32_t n) {
    if (!group || n >= group->count) return -1;
    const ByteSpan bits = group->bits;
    // The saved place is a byte and the ordinal of its first item, of use unless `n` comes before
    // it. With items 10 and 12 set, n = 1 finds 12 and saves byte 1; one item precedes it there,
    // so the ordinal is 1 - 1 = 0.
    if (group->nthByte == 0 || group->nthByte >= bits.size() || n < group->nthOrdinal) {
        group->nthByte = 0;
        group->nthOrdinal = 0;
    }
    uint8_t fromItem = 0;
    const int32_t found =
        GroupNthItem(bits.subspan(group->nthByte), n - group->nthOrdinal, &fromItem);
    if (found < 0) return -1;

    group->nthByte += found / 8;
    const uint8_t beforeItem = bits[group->nthByte] & ~fromItem;
    group->nthOrdinal = n - GroupCountBits({&beforeItem, 1});
    return static_cast<int32_t>(group->nthByte * 8) + found % 8;
}

Status ViewerBitsReset(Group* group) {
    if (!group) return kFtsBadArgument;
    std::ranges::fill(group->bits, 0);
    group->count = group->highest = group->lowest = 0;
    // Byte 0 stands for no saved place, so ViewerBitsNthItem then clears the ordinal itself.
    group->nthByte = 0;
    return kOk;
}
