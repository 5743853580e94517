/*
 * Lays out a picture object as one frame for the picture followed by one for each hotspot entry,
 * and draws both sorts. LayoutBitmapObject assigns the text positions and appends the frames in
 * that order. The hotspot frames share one copy of the hotspot data, which lives as long as a
 * frame refers to it. Marks are drawn by inverting pixels, so a second inversion takes a mark away
 * again.
 */
#include "viewer/frame/picture_frames.h"

#include "engine/datapres/text_commands.h"
#include "viewer/bitmap/bitmap_object.h"
#include "viewer/frame/layout_block.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

bool HasOutline(uint8_t hotspotType) {
    const bool isCommand = HotspotCarriesValue(hotspotType) || HotspotCarriesText(hotspotType);
    return isCommand && (hotspotType & kHotspotTwinBit) == 0;  // the twins are the unseen ones
}

// Ignores bits 1 to 3: 0xE2 masks to 0xE0 and is dotted, while 0xE3 masks to 0xE1 and is not.
bool HasDottedOutline(uint8_t hotspotType) {
    constexpr uint8_t kPopupMask = 0xF1;
    constexpr uint8_t kPopupBits = 0xE0;
    return (hotspotType & kPopupMask) == kPopupBits;
}

FrameRecord PictureFrame(BitmapObject object, LayoutBlock& block) {
    FrameRecord frame{.kind = FrameKind::kPicture, .onLine = true};
    frame.width = object.size.cx;
    // With the ascent equal to the height, nothing of the picture hangs below the baseline.
    frame.ascent = frame.height = object.size.cy;
    frame.firstPosition = block.TakeFirstPosition(block.position);
    frame.startPosition = frame.lastPosition = block.position;
    // Comes last because the size has to be read before the object is moved from.
    frame.picture = std::make_shared<BitmapObject>(std::move(object));
    return frame;
}

FrameRecord HotspotFrame(Viewer& viewer, const PictureHotspot& entry, int32_t position,
                         const std::shared_ptr<const Bytes>& data) {
    FrameRecord frame{.kind = FrameKind::kPictureRegion, .onLine = true};
    frame.x = entry.x;
    frame.y = entry.y;
    frame.width = entry.width;
    frame.height = entry.height;
    frame.firstPosition = frame.startPosition = frame.lastPosition = position;
    // A plain region keeps its rectangle and position, but takes no hotspot serial and is not
    // marked as a hotspot.
    if (entry.type == kPictureRegionType) return frame;

    frame.kind = FrameKind::kPictureHotspot;
    frame.isHotspot = true;
    frame.hotspotSerial = viewer.NextHotspotSerial();
    frame.hotspotCommand = entry.value;
    frame.pictureHotspot = {entry.type, entry.flags, data};
    return frame;
}

RECT RectAt(const FrameRecord& frame, int x, int y) {
    return {x + frame.x, y + frame.y, x + frame.Right(), y + frame.Bottom()};
}

void DrawOutline(const Viewer& viewer, const RECT& rect, int penStyle) {
    const HDC dc = viewer.device.dc;
    // Declared before `saved`, so it is destroyed after it: the DC gets its old pen back before
    // this one is deleted. The width stays at 1 because GDI draws such dotted pens only that thin.
    const GdiPtr<HPEN> pen(CreatePen(penStyle, 1, viewer.textColor));
    const SavedDcState saved(dc);
    SelectObject(dc, pen.get());
    // The hollow brush keeps Rectangle from painting over the picture inside the outline.
    SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    SetROP2(dc, R2_COPYPEN);
    SetBkMode(dc, OPAQUE);  // the gaps between the dots show on a dark picture too
    SetBkColor(dc, viewer.backColor);
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace

bool LayoutBitmapObject(Viewer& viewer, ByteSpan data, LayoutBlock& block) {
    BitmapObject object = BitmapLoad(viewer, data);
    PictureHotspots hotspots = BitmapGetHotspots(object);
    const int count = static_cast<int>(hotspots.entries.size());
    // The picture takes one position and each entry another: from position 10 with three entries,
    // the picture has 10, the entries have 11 to 13, and the next object starts at 14. Set before
    // the copying exit, so positions advance the same when no frames are made.
    block.nextPosition = block.position + 1 + count;
    if (viewer.flags.copying) return true;

    if (!AppendFrame(viewer, PictureFrame(std::move(object), block))) return false;

    const auto shared = std::make_shared<const Bytes>(std::move(hotspots.data));
    int32_t position = block.position;
    for (const PictureHotspot& entry : hotspots.entries) {
        if (!AppendFrame(viewer, HotspotFrame(viewer, entry, ++position, shared))) return false;
    }
    return true;
}

void DrawBitmapFrame(Viewer& viewer, const FrameRecord& frame, int x, int y, bool invertOnly) {
    const RECT rect = RectAt(frame, x, y);
    if (!invertOnly) {
        BitmapDraw(*frame.picture, viewer, rect.left, rect.top, viewer.IsMarked(frame));
    } else if (frame.isHotspot) {
        InvertRect(viewer.device.dc, &rect);
    }
}

void DrawHotspotFrame(Viewer& viewer, const FrameRecord& frame, int x, int y, bool invertOnly) {
    RECT rect = RectAt(frame, x, y);
    const uint8_t type = frame.pictureHotspot.type;
    if (!invertOnly && HasOutline(type)) {
        DrawOutline(viewer, rect, HasDottedOutline(type) ? PS_DOT : PS_SOLID);
    }
    // Shrinks by a pixel on each side so that inverting leaves the outline alone. A rectangle at
    // most two pixels wide or high has nothing left to invert.
    InflateRect(&rect, -1, -1);
    if ((invertOnly || viewer.IsMarked(frame)) && !IsRectEmpty(&rect)) {
        InvertRect(viewer.device.dc, &rect);
    }
}
