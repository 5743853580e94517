// The engine's block copy.
#pragma once

#include <cstddef>
#include <cstring>

// The ranges may overlap, and either pointer may be null when `count` is 0. Returns `destination`.
inline void* QvCopy(void* destination, const void* source, size_t count) {
    return count == 0 ? destination : std::memmove(destination, source, count);
}
