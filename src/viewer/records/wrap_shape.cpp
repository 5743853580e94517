/*
 * Turns a polygon into two chains of points, left and right, and tells how far text may reach at a
 * given row. MakeWrapShape walks the outline from the top vertex to the bottom one in both
 * directions, and Extend flattens each walk so that y never decreases. WrapShapeEdge relies on
 * that order, since EdgeAt finds its segment by binary search.
 */
#include "viewer/records/wrap_shape.h"

#include <algorithm>
#include <utility>

#include "viewer/records/frame_record.h"

namespace {

using Chain = std::vector<POINT>;

POINT WithinLayoutRange(POINT point) {
    return {std::clamp<LONG>(point.x, -kMaxObjectExtent, kMaxObjectExtent),
            std::clamp<LONG>(point.y, -kMaxObjectExtent, kMaxObjectExtent)};
}

// Ends the chain at height `y`, which lies above its last point but not above its first.
void CutBack(Chain& chain, LONG y) {
    while (chain[chain.size() - 2].y > y) chain.pop_back();
    // The loop has left `upper` at or above `y` and the last point below it, so the divisor is
    // positive. From (0, 0) to (10, 20), a cut at 10 gives across = 10 * 10 / 20 = 5 and the end
    // (5, 10).
    const POINT upper = chain[chain.size() - 2];
    POINT& lower = chain.back();
    const int64_t across = int64_t{lower.x - upper.x} * (y - upper.y) / (lower.y - upper.y);
    lower = {upper.x + static_cast<LONG>(across), y};
}

void Extend(Chain& chain, POINT vertex) {
    if (!chain.empty() && vertex.y < chain.back().y) CutBack(chain, vertex.y);
    // Of a level stretch only the two ends matter.
    while (chain.size() >= 2 && chain[chain.size() - 2].y == vertex.y) chain.pop_back();
    chain.push_back(vertex);
}

Chain FollowOutline(std::span<const POINT> points, size_t from, size_t to, size_t step) {
    Chain chain;
    for (size_t i = from; i != to; i = (i + step) % points.size()) {
        Extend(chain, WithinLayoutRange(points[i]));
    }
    Extend(chain, WithinLayoutRange(points[to]));
    return chain;
}

std::optional<int> EdgeAt(const Chain& chain, int y) {
    // Rows above the shape use its top row. After this the first point cannot lie below `y`, so
    // `lower - 1` exists. At the height of the bottom vertex nothing lies below any more, and the
    // shape counts as ended.
    y = std::max<int>(y, chain.front().y);
    const auto lower = std::ranges::upper_bound(chain, y, {}, &POINT::y);
    if (lower == chain.end()) return std::nullopt;
    const POINT upper = *(lower - 1);
    return upper.x + MulDiv(lower->x - upper.x, y - upper.y, lower->y - upper.y);
}

}  // namespace

WrapShape MakeWrapShape(const RECT& bounds, std::span<const POINT> points) {
    const auto higher = [](POINT a, POINT b) { return std::pair{a.y, a.x} < std::pair{b.y, b.x}; };
    const auto lower = [](POINT a, POINT b) { return std::pair{b.y, a.x} < std::pair{a.y, b.x}; };
    const size_t top = std::ranges::min_element(points, higher) - points.begin();
    const size_t bottom = std::ranges::min_element(points, lower) - points.begin();

    const size_t forwards = 1;
    // Taken modulo the size, this goes one point back: with 5 points, from 2 to (2 + 4) % 5 = 1.
    const size_t backwards = points.size() - 1;
    const auto neighbourX = [&](size_t step) { return points[(top + step) % points.size()].x; };
    const bool leftIsBackwards = neighbourX(backwards) < neighbourX(forwards);
    return {bounds, FollowOutline(points, top, bottom, leftIsBackwards ? backwards : forwards),
            FollowOutline(points, top, bottom, leftIsBackwards ? forwards : backwards)};
}

std::optional<int> WrapShapeEdge(const WrapShape& shape, Side side, int y, int span) {
    const Chain& chain = side == Side::kLeft ? shape.left : shape.right;
    const std::optional<int> first = EdgeAt(chain, y);
    const std::optional<int> last = EdgeAt(chain, y + std::max(span, 1) - 1);
    if (!first || !last) return std::nullopt;
    return side == Side::kLeft ? std::max(*first, *last) : std::min(*first, *last);
}
