// The viewer tests' own operator new and delete, which a test can make fail, or keep from giving
// memory back while it looks at what a call left in a freed block.
#pragma once

// The number of allocations that succeed before the next one fails; negative while none is due.
extern thread_local int allocationsBeforeFailure;

// While one lives, freed blocks stay as they were; they are given back when it ends.
class KeepFreedMemory {
public:
    KeepFreedMemory();
    ~KeepFreedMemory();
    KeepFreedMemory(const KeepFreedMemory&) = delete;
    KeepFreedMemory& operator=(const KeepFreedMemory&) = delete;

    // How often `block` was freed meanwhile.
    int TimesFreed(const void* block) const;
};
