// A polygon that bounds a viewer's text, kept as its left and its right boundary.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <vector>

enum class Side { kLeft, kRight };

struct WrapShape {
    RECT bounds{};
    // Both run from the top vertex to the bottom vertex and never upwards.
    std::vector<POINT> left;
    std::vector<POINT> right;

    int Top() const { return left.front().y; }
};

// Splits a polygon into its boundaries. Requires at least three points.
WrapShape MakeWrapShape(const RECT& bounds, std::span<const POINT> points);

// The innermost x of one boundary at the first and last of `span` rows from `y` down;
// nullopt when the shape has ended.
std::optional<int> WrapShapeEdge(const WrapShape& shape, Side side, int y, int span);
