// Moving a viewer to a topic, and asking which one it is at. Nothing here needs a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/common/status.h"
#include "engine/fcmanage/address.h"
#include "viewer/records/viewer_types.h"

// Goes to a region of the topic that holds `address`: to that address when it lies inside the
// region, else to the region's start. `scroll` is as ViewerGetPosition gave it, or 0. Nothing is
// laid out yet. False with 1005, and nothing changed, when there is no such topic or region.
bool ViewerJumpToAddress(Viewer& viewer, RecordAddress address, Region region, int32_t scroll,
                         Status& error);

// What ViewerJumpToAddress needs to come back to the present view.
void ViewerGetPosition(const Viewer& viewer, RecordAddress& address, Region& region,
                       int32_t& scroll);

bool ViewerHasNonScrollRegion(const Viewer& viewer);
bool ViewerHasScrollRegion(const Viewer& viewer);
int32_t ViewerGetTopicNumber(const Viewer& viewer);
int32_t ViewerGetTopicHeaderValue1(const Viewer& viewer);
int32_t ViewerGetTopicHeaderValue2(const Viewer& viewer);

// Nullopt when the topic has none.
std::optional<std::string> ViewerCopyTopicContext(const Viewer& viewer);
std::optional<std::string> ViewerCopyTopicTitle(const Viewer& viewer);
