// Access to the raw bytes of a module's resources.
#pragma once

#include <windows.h>

#include <span>

// Valid while the module is loaded; empty when the module is null or lacks the resource.
inline std::span<const char> SubFindResource(HINSTANCE module, int id, const char* type) {
    const HRSRC found = module ? FindResource(module, MAKEINTRESOURCE(id), type) : nullptr;
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    if (!loaded) return {};
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found)};
}
