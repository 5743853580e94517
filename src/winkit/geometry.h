// Rectangles as values.
#pragma once

#include <windows.h>

#include <algorithm>

namespace winkit {

constexpr LONG Width(const RECT& rect) { return rect.right - rect.left; }
constexpr LONG Height(const RECT& rect) { return rect.bottom - rect.top; }
constexpr SIZE Size(const RECT& rect) { return {Width(rect), Height(rect)}; }

constexpr POINT Center(const RECT& rect) {
    return {rect.left + Width(rect) / 2, rect.top + Height(rect) / 2};
}

constexpr RECT RectAt(POINT origin, SIZE size) {
    return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
}

constexpr RECT Shifted(const RECT& rect, LONG dx, LONG dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// `rect` with every side moved inwards by `margin`.
constexpr RECT Shrunk(const RECT& rect, LONG margin) {
    return {rect.left + margin, rect.top + margin, rect.right - margin, rect.bottom - margin};
}

// Where a span of `length` that would start at `start` starts when kept between `low` and `high`.
// A span too long to fit starts at `low`, which keeps a window's caption within reach.
constexpr LONG KeptBetween(LONG start, LONG length, LONG low, LONG high) {
    return std::max(low, std::min(start, high - length));
}

// `rect` moved as little as it takes to lie within `area`, or to its top left if it is too big.
constexpr RECT KeptWithin(const RECT& rect, const RECT& area) {
    const LONG left = KeptBetween(rect.left, Width(rect), area.left, area.right);
    const LONG top = KeptBetween(rect.top, Height(rect), area.top, area.bottom);
    return Shifted(rect, left - rect.left, top - rect.top);
}

// The point that a mouse message carries; negative while a captured mouse is outside the window.
constexpr POINT PointFromParam(LPARAM param) {
    return {static_cast<short>(LOWORD(param)), static_cast<short>(HIWORD(param))};
}

}  // namespace winkit
