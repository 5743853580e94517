#include "viewer/interaction/hotspot_list.h"

#include <algorithm>
#include <functional>

#include "viewer/frame/layout_fc.h"
#include "viewer/interaction/hotspot_target.h"
#include "viewer/winlayer/embed_window.h"

namespace {

// A hotspot of the topic's own, or those inside an embedded window.
struct Hotspots {
    const LayoutFcRecord& fc;
    const FrameRecord& frame;
    int count;
    bool inWindow;
};

// Returns true to end the walk.
using Visitor = std::function<bool(const Hotspots&)>;

bool VisitFc(const LayoutFcRecord& fc, const Visitor& visit) {
    // Serials rise as hotspots begin, so a lower one continues a hotspot that was counted already.
    int32_t lastSerial = 0;
    for (const FrameRecord& frame : fc.frames) {
        if (frame.isHotspot && frame.hotspotSerial > lastSerial) {
            lastSerial = frame.hotspotSerial;
            if (visit({fc, frame, 1, false})) return true;
        }
        const int inside = static_cast<int>(EmbedSend(frame.embed.window, EWIN_HOTSPOTCOUNT));
        if (inside > 0 && visit({fc, frame, inside, true})) return true;
    }
    return false;
}

// kOk when the visitor ended the walk, else why it ended.
Status VisitRegion(Viewer& viewer, const Visitor& visit) {
    Status error = kOk;
    FcRecordPtr record = TopicFetch(viewer.title, viewer.RegionStart(), viewer.topic, error);
    if (error != kOk) return error;
    while (record) {
        LayoutFcRecord* fc = LayoutFc(viewer, std::move(record), 0, PoolEnd::kTail);
        if (!fc) return kErrOutOfMemory;
        const bool ended = VisitFc(*fc, visit);
        if (!ended) record = FetchAdjacentInRegion(viewer, *fc->record, true, error);
        DiscardLayoutFc(viewer, *fc);
        if (ended) return kOk;
    }
    return kErrNoHotspot;
}

}  // namespace

bool HotGetNth(Viewer& viewer, int n, HotspotInfo& info, Status& error) {
    bool described = false;
    const auto findNth = [&](const Hotspots& here) {
        if (n >= here.count) {
            n -= here.count;
            return false;
        }
        described = here.inWindow ? HotAskWindow(viewer, here.fc, here.frame, n, info)
                                  : HotFillInfo(viewer, here.fc, here.frame, info);
        return true;
    };
    error = n >= 0 ? VisitRegion(viewer, findNth) : kErrNoHotspot;
    if (error == kOk && !described) error = kErrNoHotspot;
    return described;
}

int HotCount(Viewer& viewer) {
    int count = 0;
    VisitRegion(viewer, [&](const Hotspots& here) {
        count += here.count;
        return false;
    });
    return count;
}
