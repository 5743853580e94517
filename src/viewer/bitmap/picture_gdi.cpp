/*
 * Connects expanded pictures with GDI: works out their size on a device, makes their handles and
 * plays metafiles into a rectangle. Bitmaps grow or shrink by whole ratios, scalable metafiles by
 * their extents in hundredths of a millimetre, and the other metafiles by the mapping mode's own
 * units. Measuring and playing change the mapping of the device context, so both do it under a
 * SavedDcState.
 */
#include "viewer/bitmap/picture_gdi.h"

#include <algorithm>
#include <cstdint>

#include "viewer/records/frame_record.h"

namespace {

constexpr int kHundredthsOfMmPerInch = 2540;
constexpr SIZE kUnsizedMetafile{100, 100};
constexpr int kMaxPalettedBitCount = 8;

// In the other modes GDI fixes the size of a unit and ignores calls that set the extents.
bool IsScalable(int mappingMode) {
    return mappingMode == MM_ISOTROPIC || mappingMode == MM_ANISOTROPIC;
}

SIZE WithinLimits(SIZE size) {
    return {std::clamp<LONG>(size.cx, 0, kMaxObjectExtent),
            std::clamp<LONG>(size.cy, 0, kMaxObjectExtent)};
}

SIZE FixedModeSize(HDC dc, int mappingMode, SIZE extents) {
    const SavedDcState saved(dc);
    SetMapMode(dc, mappingMode);
    // With both origins at zero, the converted corner is a size and not a position.
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    POINT corner{extents.cx, extents.cy};
    LPtoDP(dc, &corner, 1);
    // Except in MM_TEXT, y grows upwards in the fixed modes: a corner at (192, -96) means 192 by
    // 96 pixels.
    return {corner.x, mappingMode == MM_TEXT ? corner.y : -corner.y};
}

// The order matters: with white first, the picture is treated as an ordinary coloured one.
bool IsBlackAndWhite(const Picture& dib) {
    return dib.palette == std::vector<uint32_t>{0x000000, 0xFFFFFF};
}

}  // namespace

PictureDevice PictureDeviceOf(HDC dc) {
    return {.dpiX = GetDeviceCaps(dc, LOGPIXELSX),
            .dpiY = GetDeviceCaps(dc, LOGPIXELSY),
            .planes = GetDeviceCaps(dc, PLANES),
            .bitCount = GetDeviceCaps(dc, BITSPIXEL)};
}

int ScaleByWholeRatio(int pixels, int dpi) {
    // The integer division is intended to give whole factors: 144 dpi leaves the pixels as they
    // are, 192 doubles them and 48 halves them. The maximum avoids dividing by a dpi of 0.
    return dpi >= kPictureDpi ? pixels * (dpi / kPictureDpi)
                              : pixels / (kPictureDpi / std::max(dpi, 1));
}

SIZE MetafileDisplaySize(HDC dc, int mappingMode, SIZE extents, HimetricRounding rounding) {
    if (!IsScalable(mappingMode)) return WithinLimits(FixedModeSize(dc, mappingMode, extents));
    if (extents.cx <= 0 || extents.cy <= 0) return kUnsizedMetafile;
    const PictureDevice device = PictureDeviceOf(dc);
    const auto toPixels = [rounding](LONG extent, int dpi) -> LONG {
        // At 96 dpi an extent of 1000 is 37.8 pixels, which gives 38 here and 37 when cut off
        // below.
        if (rounding == HimetricRounding::kNearest)
            return MulDiv(extent, dpi, kHundredthsOfMmPerInch);
        return static_cast<LONG>(int64_t{extent} * dpi / kHundredthsOfMmPerInch);
    };
    return WithinLimits({toPixels(extents.cx, device.dpiX), toPixels(extents.cy, device.dpiY)});
}

SIZE PictureDisplaySize(HDC dc, const Picture& picture) {
    if (picture.type == PictureType::kMetafile) {
        return MetafileDisplaySize(dc, picture.mappingMode, {picture.width, picture.height});
    }
    // The horizontal resolution serves both directions, which keeps the proportions of the bitmap.
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    return WithinLimits(
        {ScaleByWholeRatio(picture.width, dpi), ScaleByWholeRatio(picture.height, dpi)});
}

Bytes PictureBitmapInfo(const Picture& dib) {
    std::vector<uint32_t> colors = dib.palette;
    // The table gets exactly one entry for each possible pixel value: a 4-bit picture with 10
    // colours is filled up with 6 black ones. Otherwise a pixel could point past the end of the
    // table.
    if (dib.bitCount <= kMaxPalettedBitCount) colors.resize(size_t{1} << dib.bitCount);

    ByteWriter out;
    out.U32(sizeof(BITMAPINFOHEADER)).I32(dib.width).I32(dib.height);
    out.U16(static_cast<uint16_t>(dib.planes)).U16(static_cast<uint16_t>(dib.bitCount));
    out.U32(BI_RGB).U32(0).I32(kPictureDpi).I32(kPictureDpi);
    out.U32(colors.size()).U32(std::min<uint32_t>(dib.importantColors, colors.size()));
    for (const uint32_t color : colors) out.U32(color);
    return out.Release();
}

GdiPtr<HBITMAP> PictureCreateBitmap(HDC dc, const Picture& bitmap) {
    const void* bits = bitmap.bits.data();
    if (bitmap.type == PictureType::kDeviceBitmap) {
        return GdiPtr<HBITMAP>(
            CreateBitmap(bitmap.width, bitmap.height, bitmap.planes, bitmap.bitCount, bits));
    }

    const Bytes header = PictureBitmapInfo(bitmap);
    // Points into `header`, which must outlive the calls that use it.
    const auto* info = reinterpret_cast<const BITMAPINFO*>(header.data());
    if (!IsBlackAndWhite(bitmap)) {
        return GdiPtr<HBITMAP>(
            CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS));
    }
    // A monochrome bitmap takes the text colour for black and the background colour for white when
    // it is copied to a colour device, so such a picture follows the viewer's colours.
    GdiPtr<HBITMAP> monochrome(CreateBitmap(bitmap.width, bitmap.height, 1, 1, nullptr));
    if (monochrome) SetDIBits(dc, monochrome.get(), 0, bitmap.height, bits, info, DIB_RGB_COLORS);
    return monochrome;
}

GdiPtr<HMETAFILE> PictureCreateMetafile(const Picture& metafile) {
    return GdiPtr<HMETAFILE>(SetMetaFileBitsEx(metafile.bits.size(), metafile.bits.data()));
}

bool PlayMetafileInto(HDC dc, HMETAFILE metafile, int mappingMode, SIZE extents,
                      const RECT& target) {
    const SavedDcState saved(dc);
    // Otherwise the metafile could draw over the text around it.
    IntersectClipRect(dc, target.left, target.top, target.right, target.bottom);
    // Converted while the caller's mapping still holds, because the viewport origin below is in
    // device units.
    POINT origin{target.left, target.top};
    LPtoDP(dc, &origin, 1);

    SetMapMode(dc, mappingMode);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    // Must come before the viewport extents: in this mode GDI shrinks the viewport to keep the
    // units square, and it needs the window's proportions for that.
    if (mappingMode == MM_ISOTROPIC) SetWindowExtEx(dc, extents.cx, extents.cy, nullptr);
    if (IsScalable(mappingMode)) {
        SetViewportExtEx(dc, target.right - target.left, target.bottom - target.top, nullptr);
    }
    return PlayMetaFile(dc, metafile) != FALSE;
}
