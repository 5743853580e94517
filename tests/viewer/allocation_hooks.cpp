/*
 * These replace the global operators new and delete for the whole program, on top of malloc and
 * free. A counter per thread makes a chosen allocation fail, and while a KeepFreedMemory lives,
 * deleted blocks are listed instead of freed.
 */
#include "viewer/allocation_hooks.h"

#include <algorithm>
#include <cstdlib>
#include <new>

thread_local int allocationsBeforeFailure = -1;

namespace {

constexpr int kMostKeptBlocks = 64;

bool keepingFreedMemory = false;
void* keptBlocks[kMostKeptBlocks];
int keptCount = 0;

}  // namespace

KeepFreedMemory::KeepFreedMemory() { keepingFreedMemory = true; }

// A block that was freed twice is given back once.
KeepFreedMemory::~KeepFreedMemory() {
    keepingFreedMemory = false;
    for (int i = 0; i < keptCount; ++i) {
        if (std::find(keptBlocks, keptBlocks + i, keptBlocks[i]) == keptBlocks + i)
            std::free(keptBlocks[i]);
    }
    keptCount = 0;
}

int KeepFreedMemory::TimesFreed(const void* block) const {
    return static_cast<int>(std::count(keptBlocks, keptBlocks + keptCount, block));
}

void* operator new(size_t size) {
    // Set to 2, it lets two allocations succeed and fails the third, which leaves it at -1, so
    // that later ones succeed again.
    const bool fails = allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0;
    void* block = fails ? nullptr : std::malloc(size);
    if (!block) throw std::bad_alloc();
    return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    // Once 64 blocks are kept, further ones are freed at once and TimesFreed does not count them.
    if (keepingFreedMemory && keptCount < kMostKeptBlocks) {
        keptBlocks[keptCount++] = block;
    } else {
        std::free(block);
    }
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept { operator delete(block); }
