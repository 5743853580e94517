// Reads where the hotspot of a frame leads.
#pragma once

#include <cstdint>

#include "viewer/records/embed_protocol.h"
#include "viewer/records/hotspot_info.h"
#include "viewer/records/viewer.h"

// False, leaving the record alone, when the frame is no hotspot or its command is damaged.
bool HotFillInfo(const Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame,
                 HotspotInfo& info);

// Asks the window of a frame about one of its own hotspots, named by an index or an
// EmbedHotspotQuery. The rectangle that it answers is moved into the viewer's client coordinates.
bool HotAskWindow(const Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame,
                  int32_t which, HotspotInfo& info);
