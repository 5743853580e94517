// Draws the search hits over a topic that is already on the screen.
#pragma once

struct LayoutFcRecord;
struct Viewer;

// With the XOR raster mode a second call removes what the first drew. Both expect the viewer's
// device context to be acquired.
void HitRepaintFc(Viewer& viewer, const LayoutFcRecord& fc);
void HitRepaintAll(Viewer& viewer);
