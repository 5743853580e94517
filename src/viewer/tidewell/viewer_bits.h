// The viewer interface's calls on sets of topics. Those that only forward to a "Group" call of the
// engine are documented there; all accept null.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/adt/group.h"

// An empty set with room for `items` items.
GroupPtr ViewerBitsAlloc(uint32_t items, Status* error);

uint32_t ViewerBitsCount(const Group* group);
bool ViewerBitsTest(const Group* group, uint32_t item);

// The item of ordinal `n`, from 0, or -1. Asking for them in ascending order scans the set once.
int32_t ViewerBitsNthItem(Group* group, uint32_t n);

// Empties the set but keeps its room. 2015 without one.
Status ViewerBitsReset(Group* group);

inline void ViewerBitsFree(GroupPtr group) { GroupFree(std::move(group)); }

inline Status ViewerBitsSetItem(Group* group, uint32_t item) { return GroupSetItem(group, item); }

inline Status ViewerBitsClearItem(Group* group, uint32_t item) {
    return GroupClearItem(group, item);
}

inline GroupPtr ViewerBitsUnion(const Group* a, const Group* b, Status* error) {
    return GroupUnion(a, b, error);
}

inline GroupPtr ViewerBitsIntersection(const Group* a, const Group* b, Status* error) {
    return GroupIntersection(a, b, error);
}

inline GroupPtr ViewerBitsComplement(const Group* group, Status* error) {
    return GroupComplement(group, error);
}

inline GroupPtr ViewerBitsCopy(const Group* group, Status* error) {
    return GroupCopy(group, error);
}
