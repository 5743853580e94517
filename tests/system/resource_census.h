// Counts what the process holds, in ways that also work where GetGuiResources answers 0.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace resource {

inline constexpr char kHeapBytes[] = "heap bytes";
inline constexpr char kHeapBlocks[] = "heap blocks";
inline constexpr char kRegions[] = "memory regions";  // Reserved ranges, views and modules.
inline constexpr char kKernelHandles[] = "kernel handles";
inline constexpr char kThreadSlots[] = "thread-local slots";
inline constexpr char kGdiObjects[] = "GDI objects";
inline constexpr char kUserObjects[] = "user objects";  // Windows, menus, cursors and hooks.
inline constexpr char kWindows[] = "windows";

}  // namespace resource

class Census {
public:
    // Takes the census. It allocates nothing that lasts, so it does not show in the next one.
    Census();

    // By how much each measure has risen since `earlier`. Those that have not are left out.
    std::map<std::string, long> GrowthSince(const Census& earlier) const;

private:
    std::pair<const char*, long> counts_[8];
};

// The window classes that a library has left behind, now that it is no longer loaded at `module`.
std::vector<std::string> StrandedClasses(HMODULE module);
