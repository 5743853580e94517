#include "viewer/frame/locate.h"

#include "engine/fts/search/highlight_array.h"
#include "viewer/frame/layout_engine.h"
#include "viewer/frame/search_hits.h"
#include "viewer/records/viewer.h"

namespace {

const LayoutFcRecord* LaidOutFcAt(const Viewer& viewer, TextAddress address) {
    for (const LayoutFcRecord& fc : viewer.fcs) {
        if (FcHoldsAddress(fc, address)) return &fc;
    }
    return nullptr;
}

bool BlockIsInRegion(const Viewer& viewer, TextAddress address) {
    const int32_t block = TextBlock(address);
    return block >= RecordBlock(viewer.RegionStart()) &&
           (viewer.RegionEnd() == kNoAddress || block <= RecordBlock(viewer.RegionEnd()));
}

// Moves the layout one FC towards the address. False when that cannot bring it any nearer.
bool StepTowards(Viewer& viewer, TextAddress address, bool backward, int& moved) {
    const auto edge = [&]() -> const LayoutFcRecord& {
        return backward ? viewer.fcs.front() : viewer.fcs.back();
    };
    const TextAddress start = FrameTextAddress(edge(), 0);
    if (backward ? address >= start : address < start) return false;

    const RecordAddress before = edge().Address();
    const int delta = backward ? 1 - edge().y : viewer.DisplayHeight() - edge().Bottom() - 1;
    Status error = kOk;
    moved += LayoutFill(viewer, delta, error);
    const RecordAddress after = edge().Address();
    return error == kOk && (backward ? after < before : after > before);
}

// Lays out until an FC holds the address; when none does, the layout is put back.
const LayoutFcRecord* SeekFc(Viewer& viewer, TextAddress address) {
    if (viewer.fcs.empty() || !BlockIsInRegion(viewer, address)) return nullptr;
    const bool backward = address < FrameTextAddress(viewer.fcs.front(), 0);
    int moved = 0;
    do {
        if (const LayoutFcRecord* fc = LaidOutFcAt(viewer, address)) return fc;
    } while (StepTowards(viewer, address, backward, moved));

    Status ignored = kOk;
    if (moved != 0) LayoutFill(viewer, -moved, ignored);
    return nullptr;
}

}  // namespace

std::optional<RECT> HitGetRect(Viewer& viewer, int n, bool layOutMore) {
    if (n < 0 || n >= HitEntryCount(viewer)) return std::nullopt;
    const auto address = static_cast<TextAddress>(viewer.highlights->entries[n].position);
    const LayoutFcRecord* fc = layOutMore ? SeekFc(viewer, address) : LaidOutFcAt(viewer, address);
    if (!fc) return std::nullopt;

    const POINT origin = viewer.ClientOrigin(*fc);
    for (const FrameRecord& frame : fc->frames) {
        for (HitRect hit : frame.hitRects) {
            if (hit.hitIndex != n) continue;
            OffsetRect(&hit.rect, origin.x, origin.y);
            return hit.rect;
        }
    }
    return std::nullopt;
}

std::optional<POINT> LayoutAddressToPoint(Viewer& viewer, int32_t textAddress) {
    const LayoutFcRecord* fc = SeekFc(viewer, textAddress);
    if (!fc) return std::nullopt;

    const POINT corner{-viewer.horizontal.offset, fc->y};
    const int32_t position = TextOffset(textAddress) - fc->CharBase();
    for (const FrameRecord& frame : fc->frames) {
        if (frame.lastPosition < position) continue;
        // The start of a paragraph is its corner, so that the space before it shows too.
        if (&frame == &fc->frames.front()) return corner;
        return POINT{corner.x + frame.x, corner.y + frame.y};
    }
    return std::nullopt;
}
