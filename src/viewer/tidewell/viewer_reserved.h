// Entry points that the viewer interface keeps, with fixed results.
#pragma once

#include <windows.h>

#include <cstdint>

struct TitleRecord;

inline int ViewerReserved1(uintptr_t) { return 0; }
inline int ViewerReserved4(uintptr_t, uintptr_t, uintptr_t, uintptr_t) { return 0; }
inline uintptr_t ViewerIdentity(uintptr_t value) { return value; }

// Above 1, ViewerGroupOpen would put off reading a group file until the group is first used.
inline int ViewerTitleGroupMode(TitleRecord*) { return 0; }

// Called with phase 1 before and phase 0 after each layout and vertical scroll.
inline void ViewerLayoutNotify(TitleRecord*, HWND, int /*phase*/) {}
