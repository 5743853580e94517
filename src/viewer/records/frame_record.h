// A frame: one laid-out element of a topic. Layout makes frames; everything else only reads them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bytes/bytes.h"
#include "viewer/records/embed_window_rec.h"

struct BitmapObject;

inline constexpr int32_t kNoPosition = -1;
inline constexpr int32_t kNoHotspot = -1;
inline constexpr int kNoFrame = -1;

// No size that comes from a file exceeds this many pixels, so sums of them cannot overflow.
inline constexpr int kMaxObjectExtent = 0x7FFF;

enum class FrameKind : uint8_t {
    kText = 1,
    kPicture = 3,
    kPictureHotspot = 4,
    kBorder = 5,
    kWindow = 6,
    kPictureRegion = 7,  // not a hotspot, but it can carry search hits

    // The places of in-text commands: never drawn, and without size.
    kParagraphEnd = 51,
    kLineBreak = 52,
    kTab = 53,
    kSpacedLineEnd = 54,
    kNonBreakingSpace = 55,
    kOptionalHyphen = 56,  // covers no character
    kTextEnd = 57,

    // Marks that exist only in a layout made for copying; they cover no character.
    kCopyTab = 100,
    kCopyParagraphEnd = 101,
    kCopyTextEnd = 102,
    kCopyCellEnd = 103,
    kCopyTableEnd = 104,
    kCopyLineBreak = 105,
    kCopyNonBreakingSpace = 106,
};

// Characters in one font; they lie within the FC's text (see LayoutFcRecord::TextOf).
struct FrameText {
    int32_t offset = 0;
    int count = 0;
    int fontId = 0;
};

struct FramePictureHotspot {
    uint8_t type = 0;  // a hotspot command byte
    uint8_t flags = 0;
    std::shared_ptr<const Bytes> data;  // the picture's trailing hotspot data
};

struct FrameBorder {
    uint16_t flags = 0;
};

// The piece of a search hit that falls on one frame, relative to the FC's origin.
struct HitRect {
    RECT rect{};
    int32_t hitIndex = 0;  // the entry of the viewer's highlight array that it belongs to
};

struct FrameRecord {
    FrameKind kind = FrameKind::kText;
    bool isHotspot = false;
    bool onLine = false;  // aligned to a text line's baseline; false for floating objects

    // In pixels, relative to the FC.
    int x = 0;
    int y = 0;
    int ascent = 0;  // from the frame's top to the line's baseline
    int width = 0;
    int height = 0;

    int32_t hotspotSerial = 0;  // shared by all frames of one hotspot; windows have one too
    // In text: how many bytes before the FC's text the hotspot's command byte lies.
    // In a picture: the offset of the command in the hotspot data, or the target itself.
    int32_t hotspotCommand = kNoHotspot;

    // Character positions within the FC. `firstPosition` includes the zero-width commands just
    // before the frame; `startPosition` is kNoPosition for frames that cover no character.
    int32_t firstPosition = kNoPosition;
    int32_t startPosition = kNoPosition;
    int32_t lastPosition = kNoPosition;  // inclusive

    std::vector<HitRect> hitRects{};

    // Only the member that matches the kind is meaningful.
    FrameText text{};
    std::shared_ptr<const BitmapObject> picture{};
    FramePictureHotspot pictureHotspot{};
    FrameBorder border{};
    EmbedWindowRec embed{};

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool HasPosition() const { return startPosition != kNoPosition; }
};
