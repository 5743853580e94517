/*
 * A census measures eight kinds of resource when it is constructed, and GrowthSince subtracts an
 * earlier one from it, entry by entry. Handle tables are measured by taking many handles and
 * looking at the highest place reached, windows by enumeration, memory by walking the address
 * space and the heaps. StrandedClasses stands apart: it searches the range of registered atoms for
 * window classes that outlived their library.
 */
#include "resource_census.h"

#include <algorithm>
#include <array>

namespace {

struct HeapUse {
    long bytes = 0;
    long blocks = 0;
};

// OLE keeps freed strings for reuse, which would look like a leak at first and later hide one.
void StopCachingStrings() {
    const FARPROC stop = GetProcAddress(LoadLibraryA("oleaut32"), "SetOaNoCache");
    reinterpret_cast<void (*)()>(stop)();
}

HeapUse WalkHeaps() {
    StopCachingStrings();
    // A fixed array on the stack keeps the list of heaps from adding a heap block to the count.
    std::array<HANDLE, 64> heaps;
    const DWORD count = GetProcessHeaps(heaps.size(), heaps.data());
    HeapUse use;
    for (DWORD i = 0; i < count; ++i) {
        // Another thread that allocated during the walk would change the heap under it.
        HeapLock(heaps.at(i));
        // A zeroed entry starts the walk at the heap's beginning; HeapWalk returns FALSE after the
        // last entry.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[i], &entry);) {
            // Free blocks, region headers and uncommitted ranges are entries too, but nobody holds
            // them.
            if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
            use.bytes += static_cast<long>(entry.cbData);
            ++use.blocks;
        }
        HeapUnlock(heaps[i]);
    }
    return use;
}

long CountRegions() {
    long count = 0;
    MEMORY_BASIC_INFORMATION region;
    // VirtualQuery returns 0 beyond the user address space, which ends the loop. An allocation can
    // consist of several regions, as a module does with its differently protected sections, so
    // only the region at its allocation base is counted.
    for (uintptr_t at = 0; VirtualQuery(reinterpret_cast<void*>(at), &region, sizeof region);
         at += region.RegionSize)
        count += region.State != MEM_FREE && region.BaseAddress == region.AllocationBase;
    return count;
}

// A handle's low word is its place in a table that is filled from the start and reuses its gaps.
// So after taking more handles than there are gaps, the highest place tells how many others are in
// use, but for a constant.
template <class Take, class Release>
long PlacesInUse(long stride, Take take, Release release) {
    // With 1000 places taken and 50 gaps among them, 800 handles fill the gaps and reach place
    // 1800, which gives 1000. After one leak into a gap they reach 1801, which gives 1001. With
    // 800 gaps or more the highest place would no longer move.
    constexpr long kMoreThanGaps = 800;
    std::array<decltype(take()), kMoreThanGaps> handles;
    long highest = 0;
    for (auto& handle : handles) {
        handle = take();
        // The stride is the distance between the low words of neighbours: with a stride of 4, low
        // word 500 is place 125.
        highest = std::max<long>(highest, LOWORD(handle) / stride);
    }
    std::for_each(handles.rbegin(), handles.rend(), release);
    return highest - kMoreThanGaps;
}

HANDLE NewEvent() { return CreateEventA(nullptr, FALSE, FALSE, nullptr); }
HRGN NewRegion() { return CreateRectRgn(0, 0, 1, 1); }

// The new count doubles as the return value: it is at least 1, and so tells the enumeration to go
// on.
BOOL CALLBACK CountOne(HWND, LPARAM count) { return ++*reinterpret_cast<long*>(count); }

// EnumChildWindows descends to grandchildren by itself, so no recursion is needed.
BOOL CALLBACK CountWithChildren(HWND window, LPARAM count) {
    EnumChildWindows(window, CountOne, count);
    return CountOne(window, count);
}

long CountWindows() {
    long count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWithChildren, reinterpret_cast<LPARAM>(&count));
    // EnumThreadWindows leaves out message-only windows. This search finds those of other threads
    // too, hence the comparison of thread ids.
    for (HWND window = nullptr; (window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr));)
        count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    return count;
}

bool IsUnmapped(WNDPROC code) {
    MEMORY_BASIC_INFORMATION region;
    return VirtualQuery(reinterpret_cast<void*>(code), &region, sizeof region) &&
           region.State != MEM_COMMIT;
}

}  // namespace

Census::Census()
    : counts_{
          {resource::kKernelHandles, PlacesInUse(4, NewEvent, CloseHandle)},
          {resource::kThreadSlots, PlacesInUse(1, TlsAlloc, TlsFree)},
          {resource::kGdiObjects, PlacesInUse(1, NewRegion, DeleteObject)},
          {resource::kUserObjects, PlacesInUse(2, CreateMenu, DestroyMenu)},
          {resource::kWindows, CountWindows()},
          {resource::kRegions, CountRegions()},
          {resource::kHeapBytes, WalkHeaps().bytes},
          {resource::kHeapBlocks, WalkHeaps().blocks},
      } {}

// Entries are paired by index, so both censuses rely on the constructor's fixed order. A measure
// that went from 120 to 123 is listed as 3, one that fell to 118 not at all.
std::map<std::string, long> Census::GrowthSince(const Census& earlier) const {
    std::map<std::string, long> growth;
    for (size_t i = 0; i < std::size(counts_); ++i) {
        const long rise = counts_[i].second - earlier.counts_[i].second;
        if (rise > 0) growth[counts_[i].first] = rise;
    }
    return growth;
}

std::vector<std::string> StrandedClasses(HMODULE module) {
    const HMODULE bystander = GetModuleHandleA("kernel32");
    std::vector<std::string> names;
    // The counter is wider than an atom, as a 16-bit one would wrap after 0xFFFF and never end the
    // loop.
    for (UINT atom = MAXINTATOM; atom <= MAXWORD; ++atom) {
        WNDCLASSA found;
        if (!GetClassInfoA(module, MAKEINTATOM(atom), &found)) continue;
        // A class that can also be found through an unrelated module is global, and may belong to
        // a library that is still loaded. It counts as stranded only if the memory of its window
        // procedure is gone. On success this call overwrites `found` with the global class.
        const bool global = GetClassInfoA(bystander, MAKEINTATOM(atom), &found);
        if (global && !IsUnmapped(found.lpfnWndProc)) continue;
        // Window classes and clipboard formats share one table of names.
        char name[256] = "";
        GetClipboardFormatNameA(atom, name, sizeof name);
        names.push_back(name);
    }
    // Atoms come in no useful order, and sorting lets a caller compare with a fixed list.
    std::ranges::sort(names);
    return names;
}
