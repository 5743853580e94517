// Finds what lies at a point of the display. Points are client coordinates, and the viewer's device
// context is expected to be acquired.
#pragma once

#include <windows.h>

#include "viewer/records/hotspot_info.h"
#include "viewer/records/viewer.h"

// The first FC with characters that reaches down to `y`, else the last one; null without a layout.
const LayoutFcRecord* LayoutFcAtY(const Viewer& viewer, int y);

struct FramesAtPoint {
    const FrameRecord* hit = nullptr;      // under the point, its right and bottom edges included
    const FrameRecord* nearest = nullptr;  // the last with characters that begins before the point
};

FramesAtPoint FrameAtPoint(const Viewer& viewer, POINT point, const LayoutFcRecord& fc);

// True when the point is on a hotspot, which `hotspot` then describes.
bool InfoAtPoint(Viewer& viewer, POINT point, PointInfo& info, HotspotInfo& hotspot);
