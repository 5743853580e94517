/*
 * Measures the part of a frame's text before a position, and finds the position at a point by
 * searching over those widths. Using one measurement for both keeps a clicked point and a drawn
 * mark in agreement.
 */
#include "viewer/frame/text_position.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "viewer/winlayer/font_layer.h"

int FrameWidthBefore(Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame,
                     int32_t position) {
    // Also keeps the difference below from going negative before it becomes a size_t.
    if (position <= frame.startPosition) return 0;
    // Other kinds have no text to measure, so a position past their start yields the full width.
    const std::string_view text = frame.kind == FrameKind::kText ? fc.TextOf(frame) : "";
    const size_t count = position - frame.startPosition;
    if (count >= text.size()) return frame.width;

    // Measured as it is drawn: kerned only when the whole run is.
    FontSelect(viewer, frame.text.fontId);
    std::array<int, kMaxKernedRun> advances;
    const bool kerned = text.size() < kMaxKernedRun;
    return MeasureTextRun(viewer, text.substr(0, count), kerned ? advances : std::span<int>{});
}

int32_t FrameCharAtX(Viewer& viewer, int x, const LayoutFcRecord& fc, const FrameRecord& frame,
                     Rounding rounding) {
    const int distance = x - viewer.ClientRect(fc, frame).left;
    const bool toNearest = rounding == Rounding::kNearest;
    const int32_t start = frame.startPosition;
    if (frame.kind != FrameKind::kText) return start + (toNearest && distance > frame.width / 2);

    const auto edge = [&](int32_t position) {
        return FrameWidthBefore(viewer, fc, frame, position);
    };
    const auto positions = std::views::iota(start, start + frame.text.count);
    // Widths grow with the position, so a binary search finds the first character whose right edge
    // lies beyond the point. With characters 10 wide, a distance of 14 finds the second; rounding
    // to the nearest keeps its start at 14 and moves past it from 15.
    const auto under = std::ranges::partition_point(
        positions, [&](int32_t position) { return edge(position + 1) <= distance; });
    if (under == positions.end()) return start + frame.text.count;
    return *under + (toNearest && distance >= (edge(*under) + edge(*under + 1)) / 2);
}
