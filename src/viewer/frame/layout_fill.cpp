// Moving the layout over the topic: see LayoutFill.
#include <algorithm>
#include <utility>

#include "viewer/frame/layout_engine.h"
#include "viewer/frame/layout_fc.h"

namespace {

// No move is longer than this, so that the coordinates of the FCs cannot overflow.
constexpr int kMaxDistance = 1 << 28;

// Moves the FCs first and then closes the gaps that the move opened at either end. It needs at
// least one FC, because front() and back() are read without a test; LayoutFill checks this, and
// the discarding loops leave one.
class DisplayFill {
public:
    explicit DisplayFill(Viewer& viewer) : viewer_(viewer), fcs_(viewer.fcs) {}

    int Moved() const { return moved_; }

    // Corrections are summed with the requested move. A move by 50 while the region's first FC is
    // at y 0 is undone by -50 in Cover, and Moved() then gives 0.
    void Move(int dy) {
        for (LayoutFcRecord& fc : fcs_) fc.y += dy;
        moved_ += dy;
    }

    // Adds FCs until the display is covered. The region's first FC stops at the display's top, and
    // on the screen its last one at the bottom. False when an FC cannot be added.
    bool Cover() {
        // Pulling the last FC down can open a gap above, so both gaps are measured again on each
        // pass. With a display of 400 and a single FC of 300, the FC goes down by 100, finds
        // nothing above it and goes back up; atTop is then set, and the next pass ends the loop
        // with the gap left below.
        for (;;) {
            const int gapAbove = fcs_.front().y;
            const int gapBelow = viewer_.DisplayHeight() - fcs_.back().Bottom();
            if (gapAbove <= 0 && gapBelow <= 0) return true;

            const Status status = Add(gapAbove > 0 ? PoolEnd::kHead : PoolEnd::kTail);
            if (status == kOk) continue;
            if (status != kErrNotFound) return false;
            if (gapAbove > 0) {
                viewer_.atTop = true;
                Move(-gapAbove);
            } else {
                viewer_.atEnd = true;
                if (viewer_.atTop || viewer_.flags.printing) return true;
                Move(gapBelow);
            }
        }
    }

    void DiscardOutOfView() {
        while (fcs_.size() > 1 && fcs_.front().Bottom() < 0) DiscardLayoutFc(viewer_, fcs_.front());
        while (fcs_.size() > 1 && fcs_.back().y > viewer_.DisplayHeight()) {
            DiscardLayoutFc(viewer_, fcs_.back());
        }
    }

private:
    Status Add(PoolEnd end) {
        const bool forward = end == PoolEnd::kTail;
        const LayoutFcRecord& neighbour = forward ? fcs_.back() : fcs_.front();
        const int y = forward ? neighbour.Bottom() : neighbour.y;
        Status error = kOk;
        FcRecordPtr record = FetchAdjacentInRegion(viewer_, *neighbour.record, forward, error);
        if (!record) return error;
        LayoutFcRecord* fc = LayoutFc(viewer_, std::move(record), y, end);
        if (!fc) return kErrLayoutFailed;
        // The height is known only after the layout, so a preceding FC is first placed at its
        // neighbour's top and then raised.
        if (!forward) fc->y -= fc->height;
        return kOk;
    }

    Viewer& viewer_;
    FcPool& fcs_;
    int moved_ = 0;
};

void UpdateHorizontalRange(Viewer& viewer) {
    HorizontalState& horizontal = viewer.horizontal;
    horizontal.maxOffset = 0;
    for (const LayoutFcRecord& fc : viewer.fcs) {
        if (fc.width <= viewer.DisplayWidth()) continue;
        horizontal.maxOffset = std::max(horizontal.maxOffset, fc.width - viewer.DisplayWidth());
        horizontal.widestEdge = std::max(horizontal.widestEdge, fc.width);
    }
}

void UpdatePosition(Viewer& viewer) {
    const LayoutFcRecord& first = viewer.fcs.front();
    // The part of the first FC above the display, as a share of kWholeFc: y -50 with height 200
    // gives a quarter. The product is formed in 64 bits before the division.
    const int64_t fraction = first.height > 0 ? -int64_t{first.y} * kWholeFc / first.height : 0;
    viewer.position.address = first.Address();
    viewer.position.scrollFraction = std::clamp<int64_t>(fraction, 0, INT32_MAX);
    if (first.Address() == viewer.RegionStart() && first.y == 0) viewer.atTop = true;
}

}  // namespace

int LayoutFill(Viewer& viewer, int delta, Status& error) {
    if (viewer.fcs.empty()) {
        error = kErrNoLayout;
        return 0;
    }
    viewer.atTop = viewer.atEnd = false;
    DisplayFill fill(viewer);
    fill.Move(std::clamp(delta, -kMaxDistance, kMaxDistance));
    const bool covered = fill.Cover();
    // When printing, Cover leaves the last FC where the move put it. If even that one ends above
    // the display, the move has passed all the content, so it is taken back and the position stays
    // as it was.
    if (viewer.flags.printing && covered && viewer.fcs.back().Bottom() < 0) {
        fill.Move(-fill.Moved());
        error = kErrNotFound;
        return 0;
    }

    if (covered) {
        fill.DiscardOutOfView();
    } else {
        error = kErrLayoutFailed;
    }
    const bool showsAll = viewer.atTop && viewer.fcs.back().Bottom() < viewer.DisplayHeight();
    if (showsAll && !viewer.flags.printing) viewer.canScrollVertically = false;
    UpdateHorizontalRange(viewer);
    UpdatePosition(viewer);
    return fill.Moved();
}
