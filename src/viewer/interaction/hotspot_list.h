// Goes through all hotspots of a viewer's region, laying out one FC after the other. Meant for a
// clone without a layout, whose device context is acquired.
#pragma once

#include "engine/common/status.h"
#include "viewer/records/hotspot_info.h"

struct Viewer;

// Describes hotspot `n`, counting from 0. False with 1014 past the last one, with 1001 when an FC
// cannot be laid out, or with the code of a failed read.
bool HotGetNth(Viewer& viewer, int n, HotspotInfo& info, Status& error);

// The number of hotspots as far as the region can be read.
int HotCount(Viewer& viewer);
