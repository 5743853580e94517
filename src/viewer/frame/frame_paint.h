// Drawing laid-out frames into the viewer's device context, which must be acquired.
#pragma once

#include <windows.h>

#include <string_view>

#include "viewer/records/viewer.h"

enum class DrawMode {
    kNormal,
    kInvertOnly,  // toggles the marks of hotspots
    kHitsOnly,    // of text, only the search hits
};

// Draws every laid-out FC as far as it meets `update`.
void FramePaint(Viewer& viewer, const RECT& update);

// Draws frames [first, end) of an FC. (x, y) is where the display's corner lies once scrolled
// sideways; without `update`, no frame is left out.
void DrawFcFrames(Viewer& viewer, const LayoutFcRecord& fc, int x, int y, const RECT* update,
                  int first, int end, DrawMode mode = DrawMode::kNormal);

// Below, (x, y) is the origin of the frame's FC in client coordinates.

// Draws a frame of any kind.
void DrawFrame(Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame, int x, int y,
               DrawMode mode = DrawMode::kNormal);

// `text` is the text of the frame's FC. With `clip`, neither hotspot marks nor search hits are
// drawn over the characters.
void DrawTextFrame(Viewer& viewer, std::string_view text, const FrameRecord& frame, int x, int y,
                   const RECT* clip, bool invertOnly);
