// Paragraph borders: the room that they take, and how they are drawn.
#pragma once

#include <cstdint>

struct FrameRecord;
struct Viewer;

// The pixels that a border with these flags takes on one side: kBorderTop, kBorderLeft and so on.
int BorderWidth(uint16_t flags, uint16_t side);

// (x, y) is the origin of the frame's FC in client coordinates.
void DrawBoxBorder(Viewer& viewer, const FrameRecord& frame, int x, int y);
