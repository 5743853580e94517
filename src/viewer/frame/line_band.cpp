#include "viewer/frame/line_band.h"

#include <algorithm>
#include <ranges>

namespace {

// The end of a text object counts too, or the line would run on into the next cell of a table.
bool EndsParagraph(const FrameRecord& frame) {
    return frame.kind == FrameKind::kParagraphEnd || frame.kind == FrameKind::kTextEnd;
}

int Baseline(const FrameRecord& frame) { return frame.y + frame.ascent; }

// Widens the band over `neighbours`, nearest first, as far as they are of the same line; returns
// the first that is not. The baseline alone cannot tell: all rows of an inline table share it.
template <typename Frames>
auto Widen(LineBand& band, int baseline, Frames neighbours) {
    return std::ranges::find_if(neighbours, [&](const FrameRecord& each) {
        if (each.kind != FrameKind::kText) return EndsParagraph(each);
        const bool overlaps = each.y < band.bottom && each.Bottom() > band.top;
        if (!overlaps || Baseline(each) != baseline) return true;
        band = {std::min(band.top, each.y), std::max(band.bottom, each.Bottom())};
        return false;
    });
}

}  // namespace

LineBand SelectionLineBand(std::span<const FrameRecord> frames, size_t index) {
    const FrameRecord& frame = frames[index];
    const auto earlier = std::views::reverse(frames.first(index));
    LineBand band{frame.y, frame.Bottom()};
    const auto beforeLine = Widen(band, Baseline(frame), earlier);
    Widen(band, Baseline(frame), frames.subspan(index + 1));

    const auto above = std::find_if(beforeLine, earlier.end(), [&](const FrameRecord& each) {
        return each.height > 0 && each.x <= frame.Right();
    });
    const int middle = frame.y + frame.height / 2;
    if (above != earlier.end() && above->Bottom() <= middle && frame.x < above->Right()) {
        band.top = std::max(band.top, above->Bottom());
    }
    return band;
}
