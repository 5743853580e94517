// What lies at a point of a laid-out topic, and where a hotspot leads.
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/datapres/text_commands.h"

enum PointFlags : uint32_t {
    kPointOnHotspot = 1,
    kPointInSelection = 2,
    kPointOnText = 4,
    kPointOnWindow = 8,
};

enum class PointKind : int32_t { kText = 0, kObject = 1, kWindow = 2, kNothing = 3 };

struct PointInfo {
    int32_t size = sizeof(PointInfo);
    uint32_t flags = 0;  // PointFlags
    PointKind kind = PointKind::kNothing;
    int32_t style = -1;  // the text's style id minus 1; -1 for anything but text
    int32_t fcAddress = 0;
    int32_t charOffset = 0;
    HWND window = nullptr;  // for PointKind::kWindow
};
static_assert(sizeof(PointInfo) == 28);

enum class HotspotKind : int32_t {
    kUnanswered = -1,  // what an embedded window finds when it is asked about a point
    kMacro = 0,        // text
    kJump = 1,         // `target` is a context hash
    kPopup = 2,        // likewise
    kOther = 3,
    kJumpByValue = 4,
    kPopupByValue = 5,
    kJumpByText = 6,
    kPopupByText = 7,
    kListEntry = 125,  // from the hotspot list of an image window
};

// Embedded windows fill this record too, so its layout is fixed.
struct HotspotInfo {
    int32_t size = sizeof(HotspotInfo);
    RECT rect{};         // client coordinates of the viewer's window
    int32_t target = 0;  // for commands without text
    int32_t bufferSize = 0;
    int32_t neededSize = 0;  // a text that needs more than `bufferSize` is not copied
    char* buffer = nullptr;  // the caller's
    HotspotKind kind = HotspotKind::kOther;
};
static_assert(sizeof(HotspotInfo) == 40);

// Where a hotspot with this command byte leads.
constexpr HotspotKind HotspotKindOf(uint8_t command) {
    // The commands that carry a plain value have no twins.
    if (HotspotCommand{command} == HotspotCommand::kJumpByValue) return HotspotKind::kJumpByValue;
    if (HotspotCommand{command} == HotspotCommand::kPopupByValue) return HotspotKind::kPopupByValue;
    switch (static_cast<HotspotCommand>(command & ~kHotspotTwinBit)) {
        case HotspotCommand::kMacro: return HotspotKind::kMacro;
        case HotspotCommand::kJump: return HotspotKind::kJump;
        case HotspotCommand::kPopup: return HotspotKind::kPopup;
        case HotspotCommand::kJumpByText: return HotspotKind::kJumpByText;
        case HotspotCommand::kPopupByText: return HotspotKind::kPopupByText;
        default: return HotspotKind::kOther;
    }
}
