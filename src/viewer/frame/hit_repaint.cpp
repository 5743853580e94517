#include "viewer/frame/hit_repaint.h"

#include "viewer/frame/frame_paint.h"

namespace {

// Pictures and their hotspots show no hits. Drawing one again would also wipe out the marks of the
// regions inside it, and the next repaint would then put those back in place of removing them.
bool ShowsHits(const FrameRecord& frame) {
    return !frame.hitRects.empty() && frame.kind != FrameKind::kPicture &&
           frame.kind != FrameKind::kPictureHotspot;
}

}  // namespace

void HitRepaintFc(Viewer& viewer, const LayoutFcRecord& fc) {
    const int x = viewer.ClientOrigin(fc).x;
    for (int i = 0; i < std::ssize(fc.frames); ++i) {
        if (!ShowsHits(fc.frames[i])) continue;
        DrawFcFrames(viewer, fc, x, viewer.display.top, &viewer.display, i, i + 1,
                     DrawMode::kHitsOnly);
    }
}

void HitRepaintAll(Viewer& viewer) {
    for (const LayoutFcRecord& fc : viewer.fcs) HitRepaintFc(viewer, fc);
}
