/*
 * Draws an image window into an off-screen bitmap and hands the result out, as a list of clip
 * items or straight onto the clipboard. Both ways go through ImageWindowMakeBitmap, which loads
 * the picture first, because its size and palette are known only then. The DIB is derived from the
 * finished bitmap, so it must be made while this code still holds the bitmap. After that the
 * handles pass to the list or the clipboard.
 */
#include "viewer/imagewnd/image_copy.h"

#include <algorithm>

#include "viewer/imagewnd/image_content.h"
#include "viewer/imagewnd/image_text.h"
#include "viewer/imagewnd/palette.h"
#include "viewer/imagewnd/window_dc.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

constexpr int kMaxDibBitCount = 8;

GdiPtr<HBITMAP> ImageWindowMakeBitmap(ImageWindowData& data) {
    const WindowDcPtr screen = BorrowWindowDc(data.window);
    ImageWindowLoad(data, screen.get());
    const SIZE size = data.IsPrinting()
                          ? data.totalSize
                          : ImageMeasureText(screen.get(), data.options.notice, data.totalSize);
    // Tests the picture's size, not `size`: a notice alone could make `size` nonzero when there is
    // no picture.
    if (data.totalSize.cx <= 0 || data.totalSize.cy <= 0) return nullptr;

    GdiPtr<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
    const GdiPtr<HDC> memory(CreateCompatibleDC(screen.get()));
    if (!bitmap || !memory) return nullptr;
    SelectObject(memory.get(), bitmap.get());
    const RealizedPalette realized(memory.get(), data.palette);
    const RECT rect{0, 0, size.cx, size.cy};
    // A new bitmap has undefined contents, and the drawing need not cover all of it.
    ImageFill(memory.get(), rect);
    ImageWindowDraw(data, memory.get(), rect, ImageUse::kOutput);
    // The memory context is deleted on return, so the bitmap is no longer selected anywhere when
    // GetDIBits or the clipboard gets it.
    return bitmap;
}

// A packed DIB of at most 256 colours, or null.
HGLOBAL ImageBitmapToDib(HWND window, HBITMAP bitmap, HPALETTE palette) {
    BITMAP source{};
    if (!GetObjectA(bitmap, sizeof source, &source)) return nullptr;
    const int bitCount = std::min(source.bmPlanes * source.bmBitsPixel, kMaxDibBitCount);
    const uint32_t colors = 1u << bitCount;
    // Rows are padded to 4 bytes: 10 pixels of 8 bits are 80 bits, and (80 + 31) / 32 * 4 gives 12
    // bytes a row.
    const uint32_t imageSize = (source.bmWidth * bitCount + 31u) / 32 * 4 * source.bmHeight;

    ByteWriter out;
    out.U32(sizeof(BITMAPINFOHEADER)).I32(source.bmWidth).I32(source.bmHeight);
    out.U16(1).U16(static_cast<uint16_t>(bitCount)).U32(BI_RGB).U32(imageSize);
    out.U32(0).U32(0).U32(colors).U32(0).Zeros(colors * sizeof(RGBQUAD));
    const size_t bitsOffset = out.Size();
    Bytes dib = out.Zeros(imageSize).Release();

    auto* info = reinterpret_cast<BITMAPINFO*>(dib.data());
    const WindowDcPtr dc = BorrowWindowDc(window);
    const RealizedPalette realized(dc.get(), palette);
    if (!GetDIBits(dc.get(), bitmap, 0, source.bmHeight, &dib[bitsOffset], info, DIB_RGB_COLORS))
        return nullptr;
    info->bmiHeader.biClrUsed = colors;  // which the call may have cleared
    return ClipBlock(dib);
}

void PutOnClipboard(const ClipItem& item) {
    // The clipboard owns the handle once SetClipboardData succeeds; after a failure it is still
    // ours to free. Null is skipped, since to Windows it would promise the data for later.
    if (item.data && !SetClipboardData(item.format, item.data)) ClipItemFree(item);
}

}  // namespace

ClipItemList ImageWindowClipItems(ImageWindowData& data, UINT format) {
    if (format != 0 && format != CF_BITMAP && format != CF_DIB && format != CF_PALETTE)
        return nullptr;
    ImageWindowLoad(data, BorrowWindowDc(data.window).get());
    GdiPtr<HBITMAP> bitmap = format == CF_PALETTE ? nullptr : ImageWindowMakeBitmap(data);
    // For CF_PALETTE the bitmap is null, GetObjectA fails on it, and so there is no DIB either.
    const HGLOBAL dib = ImageBitmapToDib(data.window, bitmap.get(), data.palette);

    ClipItemList list = nullptr;
    for (const ClipItem& item : {ClipItem{CF_PALETTE, PaletteCopy(data.palette)},
                                 ClipItem{CF_DIB, dib}, ClipItem{CF_BITMAP, bitmap.release()}}) {
        if (item.data) list = ClipItemAdd(list, item.data, item.format);
    }
    return list;
}

void ImageWindowCopy(ImageWindowData& data) {
    GdiPtr<HBITMAP> bitmap = ImageWindowMakeBitmap(data);
    if (!bitmap || !OpenClipboard(data.window)) return;
    EmptyClipboard();
    PutOnClipboard({CF_PALETTE, PaletteCopy(data.palette)});
    PutOnClipboard({CF_BITMAP, bitmap.release()});
    CloseClipboard();
}
