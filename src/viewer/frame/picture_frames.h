// Picture objects as frames: one for the picture and one for each of its hotspot rectangles.
#pragma once

#include "bytes/bytes.h"

struct FrameRecord;
struct LayoutBlock;
struct Viewer;

// Appends the frames of the picture object whose data (after the object header) is `data`. False
// only when there is no room for them: a picture that cannot be shown becomes an error box.
bool LayoutBitmapObject(Viewer& viewer, ByteSpan data, LayoutBlock& block);

// (x, y) is the origin of the frame's FC in client coordinates. With `invertOnly` the hotspot mark
// is toggled and nothing else is drawn.
void DrawBitmapFrame(Viewer& viewer, const FrameRecord& frame, int x, int y, bool invertOnly);
void DrawHotspotFrame(Viewer& viewer, const FrameRecord& frame, int x, int y, bool invertOnly);
