/*
 * Asks a system library for the free share of each heap and reports 100 percent when the library
 * or its function cannot be found. The library is looked up on each query, and a copy loaded here
 * stays until SubReleaseFreeResourcesLibrary.
 */
#include "skin/core/free_resources.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using FreeResourcesProc = LONG(WINAPI*)(int heap);
enum Heap { kSystemHeap = 0, kGdiHeap = 1, kUserHeap = 2 };

constexpr char kLibraryName[] = "RSRC32.DLL";
constexpr int kAllFree = 100;

// Set only when the library was loaded here. GetModuleHandle adds no reference, so a copy found
// that way must not be freed.
HMODULE ownReference = nullptr;

// By its full path: most systems lack the library, and a search would end in whatever folder the
// user last opened a document from.
HMODULE LoadFromSystemFolder() {
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectory(folder, MAX_PATH);
    // A length of MAX_PATH or more means that the buffer was too small and holds no usable path.
    if (length == 0 || length >= MAX_PATH) return nullptr;
    return LoadLibrary((std::string(folder) + '\\' + kLibraryName).c_str());
}

FreeResourcesProc FindExport() {
    HMODULE library = GetModuleHandle(kLibraryName);
    if (!library) library = ownReference = LoadFromSystemFolder();
    if (!library) return nullptr;
    const FARPROC proc = GetProcAddress(library, "_MyGetFreeSystemResources32@4");
    return reinterpret_cast<FreeResourcesProc>(reinterpret_cast<void (*)()>(proc));
}

}  // namespace

bool SubReadFreeResources(int* system, int* user, int* gdi) {
    const FreeResourcesProc query = FindExport();
    for (auto [value, heap] :
         {std::pair{system, kSystemHeap}, {user, kUserHeap}, {gdi, kGdiHeap}}) {
        if (value) *value = query ? query(heap) : kAllFree;
    }
    return query != nullptr;
}

int SubGetFreeResources() {
    int system = 0;
    int user = 0;
    int gdi = 0;
    SubReadFreeResources(&system, &user, &gdi);
    return std::min({system, user, gdi});
}

void SubReleaseFreeResourcesLibrary() {
    // Clearing the handle makes a second call harmless and lets a later query load the library
    // again.
    if (ownReference) FreeLibrary(std::exchange(ownReference, nullptr));
}
