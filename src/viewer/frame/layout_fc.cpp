/*
 * Turns a fetched record into a laid-out FC in the viewer's pool, and takes such FCs out again.
 * Frames are first gathered in Viewer::frames, a work list shared by all layouts, and move into
 * the FC only when the whole object has succeeded. Each FC owns its frames' resources, so removal
 * must go through DiscardLayoutFc. The last functions keep navigation within the region being
 * shown.
 */
#include "viewer/frame/layout_fc.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "viewer/frame/layout_object.h"
#include "viewer/frame/search_hits.h"
#include "viewer/frame/window_frames.h"

namespace {

bool MakeFrames(Viewer& viewer, LayoutFcRecord& fc) {
    ByteReader in(fc.record->Object());
    const std::optional<PackedObject> object = ReadObject(in);
    const int width = std::clamp(viewer.DisplayWidth(), 0, kMaxObjectExtent);
    LayoutBlock block;
    // The work list and the step count start afresh for each FC, as the limits on them apply per
    // FC.
    viewer.frames.clear();
    viewer.layoutSteps = 0;
    if (!object || !LayoutObject(viewer, fc, *object, width, block)) return false;
    fc.frames.assign(std::move_iterator(viewer.frames.begin()),
                     std::move_iterator(viewer.frames.end()));
    viewer.frames.clear();
    fc.width = block.width;
    fc.height = block.height;
    fc.charCount = object->header.count;
    return true;
}

// Frames of a failed layout are still in the viewer's work list, so they are dropped from there;
// the pool is not touched.
LayoutFcRecord* Abandon(Viewer& viewer) {
    DropFrames(viewer, 0);
    return nullptr;
}

}  // namespace

LayoutFcRecord* LayoutFc(Viewer& viewer, FcRecordPtr record, int y, PoolEnd end,
                         LayoutPurpose purpose) try {
    LayoutFcRecord made;
    made.record = std::move(record);
    made.forCopying = purpose == LayoutPurpose::kCopying;
    made.y = y;
    if (!made.record || !MakeFrames(viewer, made)) return Abandon(viewer);

    const auto place = end == PoolEnd::kHead ? viewer.fcs.begin() : viewer.fcs.end();
    LayoutFcRecord& fc = *viewer.fcs.insert(place, std::move(made));
    // Works on the element in the pool, since `made` has been moved from. An FC laid out for
    // copying gets no hit rectangles.
    if (!fc.forCopying) HitComputeFrameRects(viewer, fc);
    return &fc;
} catch (const std::bad_alloc&) {
    return Abandon(viewer);
}

void DiscardLayoutFc(Viewer& viewer, LayoutFcRecord& fc) {
    // The focus points into the pool and would dangle once the FC is erased.
    if (viewer.focus.fc == &fc) viewer.focus = {};
    HitFreeFrameRects(fc);
    FreeFrameResources(viewer, fc.frames);
    // The last element is found without a search through the pool.
    const bool isLast = &fc == &viewer.fcs.back();
    viewer.fcs.erase(isLast ? std::prev(viewer.fcs.end()) : FindFc(viewer.fcs, fc));
}

void LayoutDiscardFrames(Viewer& viewer) {
    while (!viewer.fcs.empty()) DiscardLayoutFc(viewer, viewer.fcs.front());
    // With no frames left, hotspot numbering can start over.
    viewer.lastHotspotSerial = 0;
    viewer.focus = {};
}

void FrameTerm(Viewer& viewer) {
    // Frames go before the windows that they refer to are closed.
    LayoutDiscardFrames(viewer);
    EwcCloseAll(viewer);
}

// Gives the address where the scrolling region starts if it bounds a move in this direction, or
// kNoAddress. With the heading at 100 and the body at 500, a view of the body is limited to 500
// going backward and has no limit forward; a view of the heading is the reverse.
RecordAddress GetNavigationLimit(const Viewer& viewer, bool backward) {
    const RecordAddress heading = viewer.topic.header.nonScrollRegion;
    const RecordAddress body = viewer.topic.header.scrollRegion;
    if (heading == kNoAddress || body == kNoAddress) return kNoAddress;
    const bool inBody = heading < body && viewer.RegionStart() >= body;
    return inBody == backward ? body : kNoAddress;
}

FcRecordPtr FetchAdjacentInRegion(const Viewer& viewer, const FcRecord& record, bool forward,
                                  Status& error) {
    // The backward limit is passed first, then the forward one, whichever way the move goes.
    return RecordFetchAdjacent(record, forward, viewer.title, error,
                               GetNavigationLimit(viewer, true), GetNavigationLimit(viewer, false));
}
