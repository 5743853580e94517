/*
 * Builds and moves the run of FCs that covers the display. A new layout fetches the record at the
 * wanted position, discards the old frames, lays out one FC at row 0 and lets LayoutFill shift it
 * and add its neighbours; the horizontal offset is clamped afterwards, against the widths then
 * known. Scrolling reuses the same steps and reports the distance really moved, which
 * LayoutPutBack can reverse. LayoutMark saves the state around such work, and Restore expects the
 * layout to be back in place first.
 */
#include "viewer/frame/layout_engine.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "viewer/frame/layout_fc.h"
#include "viewer/frame/scroll_estimate.h"
#include "viewer/frame/window_frames.h"
#include "viewer/winlayer/embed_window.h"

namespace {

bool Fail(Status& error, Status code) {
    error = code;
    return false;
}

FcRecordPtr FetchRecord(const Viewer& viewer, RecordAddress address, TopicInfo& topic,
                        Status& error) {
    Status fetchError = kOk;
    FcRecordPtr record = TopicFetch(viewer.title, address, topic, fetchError);
    // A null record always comes with a failure code, even if the fetch itself named none.
    if (!record) error = fetchError != kOk ? fetchError : kErrNoLayout;
    return record;
}

// What moving the layout changes besides the FCs, for a const or a changeable viewer.
template <typename AnyViewer>
auto ScrollState(AnyViewer& viewer) {
    // The tuple holds references: LayoutMark's constructor copies the values out through it, and
    // Restore assigns them back. The order here must match the types of LayoutMark::state_.
    return std::tie(viewer.atTop, viewer.atEnd, viewer.canScrollHorizontally,
                    viewer.canScrollVertically, viewer.horizontal, viewer.estimate,
                    viewer.position);
}

void CloseStaleWindows(Viewer& viewer) {
    // The request to close is used up here, so the next layout only validates the windows.
    if (std::exchange(viewer.flags.closeEmbedded, false)) {
        EwcCloseAll(viewer);
    } else {
        EwcValidate(viewer);
    }
}

// Rounded up, as the fraction was rounded down: laying out again must not move the view.
int PixelsAboveDisplay(const LayoutFcRecord& first, const ViewerPosition& position) {
    // The fraction belongs to the FC at the saved address. If the fetch gave another FC, the view
    // starts at that one's top.
    if (first.Address() != position.address) return 0;
    // The product is taken in 64 bits, as height times fraction can exceed 32. A 5-pixel FC
    // scrolled by half of kWholeFc gives 3, not 2.
    const int64_t pixels =
        (int64_t{first.height} * position.scrollFraction + kWholeFc - 1) / kWholeFc;
    return static_cast<int>(std::clamp<int64_t>(pixels, 0, INT32_MAX));
}

void UpdateHorizontalScrolling(Viewer& viewer) {
    viewer.canScrollHorizontally = viewer.horizontal.widestEdge > viewer.DisplayWidth();
}

// Returns by how much the text moves to the right.
int SetHorizontalOffset(Viewer& viewer, int offset) {
    HorizontalState& horizontal = viewer.horizontal;
    const int previous =
        std::exchange(horizontal.offset, std::clamp(offset, 0, horizontal.maxOffset));
    UpdateHorizontalScrolling(viewer);
    // The text moves against the offset: going from 30 to 10 returns 20, to the right.
    return previous - horizontal.offset;
}

bool ScrollToVerticalThumb(Viewer& viewer, int thumb, Status& error) {
    // A copy, so that the end of the function can tell whether the view has changed.
    const ViewerPosition before = viewer.position;
    const RecordAddress address = AddressFromThumb(viewer, thumb);
    if (address == before.address && before.scrollFraction == 0 && !viewer.fcs.empty())
        return false;

    TopicInfo topic;
    // Fetched into a local topic and checked before anything is discarded, so a failed read leaves
    // the present layout standing.
    FcRecordPtr record = FetchRecord(viewer, address, topic, error);
    if (!record) return false;
    // Only a damaged topic header can lead the estimate out of its topic.
    if (topic.header.number != viewer.topic.header.number) return Fail(error, kErrNoLayout);

    LayoutDiscardFrames(viewer);
    const LayoutFcRecord* first = LayoutFc(viewer, std::move(record), 0, PoolEnd::kHead);
    if (!first) return Fail(error, kErrOutOfMemory);
    // Negative, as the text must move up for a point inside the FC to reach the display's top.
    LayoutFill(viewer, -ThumbDepthInFc(viewer, thumb, *first), error);
    // Asks for the same offset again, to clamp it to the range of the new layout.
    SetHorizontalOffset(viewer, viewer.horizontal.offset);
    return viewer.position.address != before.address ||
           viewer.position.scrollFraction != before.scrollFraction;
}

// How far the text lines that the row `edge` of the display cuts reach above and below it.
struct LineCut {
    int above = 0;
    int below = 0;
};

LineCut CutAt(const Viewer& viewer, int edge) {
    LineCut cut;
    for (const LayoutFcRecord& fc : viewer.fcs) {
        for (const FrameRecord& frame : fc.frames) {
            // For the edge at row 100, a line from 90 with height 15 has 10 pixels above and 5
            // below. A line that starts or ends exactly at the edge is not cut.
            const int above = edge - (fc.y + frame.y);
            const int below = frame.height - above;
            if (frame.kind != FrameKind::kText || above <= 0 || below <= 0) continue;
            // Several lines can cross the same row, in table cells for example, so the largest
            // reach on each side counts.
            cut = {std::max(cut.above, above), std::max(cut.below, below)};
        }
    }
    return cut;
}

}  // namespace

bool LayoutTopic(Viewer& viewer, bool keepHorizontalOffset, Status& error) {
    if (viewer.position.address == kNoAddress) return Fail(error, kErrNoJumpAddress);
    if (viewer.DisplayIsEmpty()) return Fail(error, kErrNoWindow);
    // The last check that can fail while the old frames still exist; from here on they are
    // replaced.
    FcRecordPtr record = FetchRecord(viewer, viewer.position.address, viewer.topic, error);
    if (!record) return false;

    viewer.canScrollVertically = true;
    viewer.canScrollHorizontally = false;
    LayoutDiscardFrames(viewer);
    CloseStaleWindows(viewer);
    const LayoutFcRecord* first = LayoutFc(viewer, std::move(record), 0, PoolEnd::kHead);
    viewer.laidOut = first != nullptr;
    if (!first) return Fail(error, kErrOutOfMemory);

    // Cleared before SetHorizontalOffset compares it with the display width, or a wide earlier
    // topic would keep this one scrollable.
    viewer.horizontal.widestEdge = 0;
    LayoutFill(viewer, -PixelsAboveDisplay(*first, viewer.position), error);
    SetHorizontalOffset(viewer, keepHorizontalOffset ? viewer.horizontal.offset : 0);
    EstimateScrollRange(viewer);
    return true;
}

bool LayoutScrollTo(Viewer& viewer, int thumb, Axis axis, Status& error) {
    if (viewer.DisplayIsEmpty()) return Fail(error, kErrNoWindow);
    thumb = std::clamp(thumb, 0, kMaxThumb);
    if (axis == Axis::kVertical) return ScrollToVerticalThumb(viewer, thumb, error);
    const int offset = MulDivScaled(thumb, viewer.horizontal.maxOffset, kMaxThumb);
    return SetHorizontalOffset(viewer, offset) != 0;
}

POINT FrameScroll(Viewer& viewer, int dx, int dy, Status& error) {
    POINT moved{};
    if (viewer.DisplayIsEmpty()) return moved;
    // Vertical first, because the FCs laid out decide how far the text can scroll sideways.
    if (dy != 0) moved.y = LayoutFill(viewer, dy, error);
    if (dx != 0) {
        // Scrolling down past the widest FC leaves the offset beyond what is left to see.
        const int offset = std::min(viewer.horizontal.offset, viewer.horizontal.maxOffset);
        // With an offset of 500, a maximum of 300 and dx = 20, the new offset is 280 and the
        // distance returned is 220, which includes the correction.
        moved.x = SetHorizontalOffset(viewer, offset - dx);
    }
    // Also needed after a purely vertical move, which does not pass through SetHorizontalOffset.
    UpdateHorizontalScrolling(viewer);
    return moved;
}

// Errors are dropped, since the caller is already reporting its own failure.
void LayoutPutBack(Viewer& viewer, POINT moved) {
    Status ignored = kOk;
    if (moved.y != 0) LayoutFill(viewer, -moved.y, ignored);
    if (moved.x != 0) FrameScroll(viewer, -moved.x, 0, ignored);
}

LayoutMark::LayoutMark(Viewer& viewer)
    : viewer_(viewer), holdsWindows_(EmbedHoldHidden(viewer)), state_(ScrollState(viewer)) {
    if (viewer.fcs.empty()) return;
    first_ = viewer.fcs.front().Address();
    last_ = viewer.fcs.back().Address();
    if (!viewer.focus.fc) return;
    focusFc_ = viewer.focus.fc->Address();
    focusFrame_ = viewer.focus.frame;
    // Serial 0 marks a focus in an embedded window; any other serial belongs to a hotspot.
    focusInWindow_ = viewer.focus.serial == 0;
    const auto& frames = viewer.focus.fc->frames;
    if (focusInWindow_ && focusFrame_ >= 0 && focusFrame_ < std::ssize(frames))
        focusWindow_ = frames[focusFrame_].embed.window;
}

LayoutMark::~LayoutMark() {
    if (holdsWindows_) EmbedReleaseHidden(viewer_, focusWindow_);
}

void LayoutMark::Restore(Viewer& viewer) const {
    FcPool& fcs = viewer.fcs;
    // Nothing was laid out when the mark was taken, so there is no range to trim to, and the
    // scrolling state is left alone too.
    if (first_ == kNoAddress) return;
    while (fcs.size() > 1 && fcs.front().Address() < first_) DiscardLayoutFc(viewer, fcs.front());
    while (fcs.size() > 1 && fcs.back().Address() > last_) DiscardLayoutFc(viewer, fcs.back());
    ScrollState(viewer) = state_;

    // A focus that survived is kept. Only one lost with its discarded FC is looked for again, by
    // address and frame index.
    if (focusFc_ == kNoAddress || viewer.focus.fc) return;
    for (LayoutFcRecord& fc : fcs) {
        if (fc.Address() != focusFc_ || focusFrame_ >= std::ssize(fc.frames)) continue;
        // The serial is read from the frame as it is now, because laying the FC out again may have
        // numbered its hotspots differently.
        const int32_t serial = focusInWindow_ ? 0 : fc.frames[focusFrame_].hotspotSerial;
        viewer.focus = {&fc, focusFrame_, serial};
        return;
    }
}

// Rows count from the display's top, so the edges are 0 here and the display height below.
int FrameTopCut(const Viewer& viewer) { return CutAt(viewer, 0).below; }

int FrameBottomCut(const Viewer& viewer) { return CutAt(viewer, viewer.DisplayHeight()).above; }
