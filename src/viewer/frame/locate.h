// Finds where search hits and text addresses lie on the display, laying out further when asked.
// All calls expect the viewer's device context to be acquired.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

struct Viewer;

// The client rectangle of hit `n` (its first piece, when it wraps). With `layOutMore` the layout is
// moved until it holds the hit.
std::optional<RECT> HitGetRect(Viewer& viewer, int n, bool layOutMore);

// Where a text address of the current region lies, relative to the display rectangle's corner. The
// layout is moved until it holds the address.
std::optional<POINT> LayoutAddressToPoint(Viewer& viewer, int32_t textAddress);
