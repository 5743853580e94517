#include "viewer/bitmap/bitmap_cache.h"
#include "viewer/bitmap/bitmap_object.h"
#include "viewer/bitmap/picture_gdi.h"
#include "viewer/records/viewer.h"
#include "viewer/winlayer/error_box.h"

namespace {

// A larger picture is drawn afresh each time: its rendering would cost more than it saves.
constexpr int kMaxRenderingPixels = 2048 * 2048;

bool CopyBitmap(HDC dc, HBITMAP bitmap, SIZE source, const RECT& target) {
    // A printer's memory context cannot hold every bitmap that the screen's can, and vice versa.
    for (const HDC model : {dc, HDC{}}) {
        const GdiPtr<HDC> memory(CreateCompatibleDC(model));
        if (!memory || !SelectObject(memory.get(), bitmap)) continue;
        SetStretchBltMode(dc, COLORONCOLOR);
        return StretchBlt(dc, target.left, target.top, target.right - target.left,
                          target.bottom - target.top, memory.get(), 0, 0, source.cx, source.cy,
                          SRCCOPY) != FALSE;
    }
    return false;
}

bool DrawAfresh(const BitmapObject& object, const Viewer& viewer, HDC dc, const RECT& target) {
    SetTextColor(dc, viewer.textColor);
    SetBkColor(dc, viewer.backColor);
    const Picture& picture = *object.picture;
    const SIZE source{picture.width, picture.height};
    if (object.bitmap) return CopyBitmap(dc, object.bitmap.get(), source, target);
    return PlayMetafileInto(dc, object.metafile.get(), picture.mappingMode, source, target);
}

// Null when the picture cannot be drawn or there is no memory.
GdiPtr<HBITMAP> Render(const BitmapObject& object, const Viewer& viewer) {
    const RECT whole{0, 0, object.size.cx, object.size.cy};
    GdiPtr<HBITMAP> bitmap(CreateCompatibleBitmap(viewer.device.dc, whole.right, whole.bottom));
    const GdiPtr<HDC> memory(CreateCompatibleDC(viewer.device.dc));
    if (!bitmap || !memory) return nullptr;

    const SavedDcState saved(memory.get());
    SelectObject(memory.get(), bitmap.get());
    SetBkColor(memory.get(), viewer.backColor);
    ExtTextOutA(memory.get(), 0, 0, ETO_OPAQUE, &whole, nullptr, 0, nullptr);
    if (!DrawAfresh(object, viewer, memory.get(), whole)) return nullptr;
    return bitmap;
}

// The cached rendering, made now if need be; null when the picture is not to have one.
HBITMAP RenderingOf(const BitmapObject& object, const Viewer& viewer) {
    if (!viewer.bitmapCache || object.size.cx * object.size.cy > kMaxRenderingPixels)
        return nullptr;
    BitmapCache::Slot* slot = viewer.bitmapCache->Find(object.number);
    if (!slot || slot->picture != object.picture) return nullptr;

    PictureRendering& rendering = slot->rendering;
    if (!rendering.bitmap || rendering.textColor != viewer.textColor ||
        rendering.backColor != viewer.backColor) {
        rendering = {Render(object, viewer), viewer.textColor, viewer.backColor};
    }
    return rendering.bitmap.get();
}

bool DrawPicture(const BitmapObject& object, const Viewer& viewer, const RECT& target) {
    const HDC dc = viewer.device.dc;
    const SavedDcState saved(dc);
    const HBITMAP rendering = RenderingOf(object, viewer);
    return (rendering && CopyBitmap(dc, rendering, object.size, target)) ||
           DrawAfresh(object, viewer, dc, target);
}

}  // namespace

bool BitmapDraw(const BitmapObject& object, Viewer& viewer, int x, int y, bool inverted) {
    const RECT target{x, y, x + object.size.cx, y + object.size.cy};
    const bool drawn = object.picture && DrawPicture(object, viewer, target);
    if (!drawn) EmbedDrawErrorBox(viewer, "", target, false);
    // The box is inverted like a picture, so that the mark can be toggled off again.
    if (inverted) InvertRect(viewer.device.dc, &target);
    return drawn;
}
