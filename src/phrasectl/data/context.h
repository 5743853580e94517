// Phrase contexts. The host numbers the places of its document that offer phrases: 1 to 99 are
// main contexts; parent * 100 + n is a sub-context, whose first section shares its job titles with
// section n of the parent.
#pragma once

#include <cstdint>

inline constexpr int32_t kNoContext = 0;
inline constexpr int32_t kSubContextsPerParent = 100;

constexpr bool IsSubContext(int32_t context) { return context >= kSubContextsPerParent; }
constexpr int32_t ParentContext(int32_t context) { return context / kSubContextsPerParent; }
constexpr int ChildIndex(int32_t context) { return context % kSubContextsPerParent; }
