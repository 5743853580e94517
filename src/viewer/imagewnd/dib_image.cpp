/*
 * Loads, draws and frees BMP pictures for image windows. DibImageLoad expands the file, lets
 * DibImageAdopt store a new DibImage, the palette and the display size through the block's
 * pointers, and may then put the original runs back for a limited device. Whoever holds the image
 * and palette must pass them to DibImageFree.
 */
#include "viewer/imagewnd/dib_image.h"

#include <utility>

#include "viewer/bitmap/picture_gdi.h"
#include "viewer/imagewnd/bmp_file.h"
#include "viewer/imagewnd/palette.h"

namespace {

// What a device without RC_BITMAP64 can take in one piece.
constexpr size_t kSmallDibLimit = 0x10000;

struct DibImage {
    // The buffer holds the header with the colour table behind it, so it can be longer than a
    // BITMAPINFO.
    BITMAPINFO& Info() { return *reinterpret_cast<BITMAPINFO*>(info.data()); }

    Bytes info;
    Bytes bits;
};

HPALETTE DibCreatePalette(const Picture& dib) {
    std::vector<PALETTEENTRY> entries;
    for (const uint32_t color : dib.palette)
        entries.push_back({BYTE(color >> 16), BYTE(color >> 8), BYTE(color), 0});
    return PaletteFromEntries(entries);
}

// Replaces the expanded bits by the stored runs only when the image is too large for the device
// and the file had runs. They are copied, since storedBits is a view into the file's bytes.
void KeepRunsForSmallDevice(DibImage& image, const BmpFile& file, HDC dc) {
    const bool fits = image.info.size() + image.bits.size() < kSmallDibLimit ||
                      (GetDeviceCaps(dc, RASTERCAPS) & RC_BITMAP64);
    if (fits || file.compression == BmpCompression::kNone) return;
    image.bits = Bytes(file.storedBits.begin(), file.storedBits.end());
    image.Info().bmiHeader.biCompression = static_cast<DWORD>(file.compression);
    // GDI needs the byte count for compressed bits, as it cannot be worked out from the extent.
    image.Info().bmiHeader.biSizeImage = image.bits.size();
}

}  // namespace

// The bits are moved out last, after the size, the palette and the bitmap info have been taken
// from `dib`.
void DibImageAdopt(Picture dib, const ImageLoadBlock& block) {
    const PictureDevice device = PictureDeviceOf(block.dc);
    *block.displaySize = {ScaleByWholeRatio(dib.width, device.dpiX),
                          ScaleByWholeRatio(dib.height, device.dpiY)};
    *block.palette = DibCreatePalette(dib);
    *block.image = new DibImage{PictureBitmapInfo(dib), std::move(dib.bits)};
}

// Both handles are cleared first, so a file that cannot be read leaves them null.
bool DibImageLoad(const ImageLoadBlock& block) {
    *block.image = nullptr;
    *block.palette = nullptr;
    std::optional<BmpFile> file = ReadBmpFile(block.Data());
    if (!file) return false;
    DibImageAdopt(std::move(file->picture), block);
    KeepRunsForSmallDevice(*static_cast<DibImage*>(*block.image), *file, block.dc);
    return true;
}

bool DibImageDraw(HDC dc, ImageHandle image, HPALETTE palette, const RECT& target) {
    DibImage& dib = *static_cast<DibImage*>(image);
    const BITMAPINFOHEADER& header = dib.Info().bmiHeader;
    const RealizedPalette realized(dc, palette);
    StretchDIBits(dc, target.left, target.top, target.right - target.left,
                  target.bottom - target.top, 0, 0, header.biWidth, header.biHeight,
                  dib.bits.data(), &dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    return true;
}

// Either argument may be null.
bool DibImageFree(ImageHandle image, HPALETTE palette) {
    if (palette) DeleteObject(palette);
    delete static_cast<DibImage*>(image);
    return true;
}
