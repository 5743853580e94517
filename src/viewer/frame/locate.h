// Finds where search hits and text addresses lie on the display, laying out further when asked.
// All calls expect the viewer's device context to be acquired.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "engine/common/status.h"

struct Viewer;

// The client rectangle of hit `n` (its first piece, when it wraps). With `moved`, the layout is
// moved until it holds the hit, and `*moved` receives the vertical distance; when the hit has no
// rectangle there, the layout is put back.
std::optional<RECT> HitGetRect(Viewer& viewer, int n, int* moved = nullptr);

// Where a text address of the current region lies, relative to the display rectangle's corner. The
// layout is moved until it holds the address, and `moved` receives the vertical distance; when the
// address has no place there, the layout is put back.
std::optional<POINT> LayoutAddressToPoint(Viewer& viewer, int32_t textAddress, int& moved);

// Moves the layout by `delta` after one of the calls above has moved it by `sought`. When the move
// fails, the layout is put back as it was before them both, and the result is false.
bool ScrollAfterSeek(Viewer& viewer, POINT delta, int sought, Status& error);
