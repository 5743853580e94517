#include <gtest/gtest.h>

#include <random>

#include "support/sample_metafile.h"
#include "support/sweep.h"
#include "titlebuilder/picture.h"
#include "viewer/bitmap/picture_gdi.h"

namespace {

using namespace titlebuilder;

constexpr int kCanvasSize = 64;
constexpr int kPicturesPerRound = 100;

// One of each kind of record whose size depends on what it holds.
Bytes BusyMetafile() {
    const uint32_t pixels[4] = {1, 2, 3, 4};
    const BITMAPINFO dib{{sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, sizeof pixels}};
    const POINT points[] = {{1, 1}, {30, 5}, {9, 40}, {20, 20}, {50, 25}, {25, 50}};
    const INT corners[] = {3, 3};
    const RECT box{5, 5, 40, 40};
    const INT advances[] = {9, 9};
    const GdiPtr<HBITMAP> pattern(CreateBitmap(2, 2, 1, 1, pixels));
    const GdiPtr<HBRUSH> brush(CreatePatternBrush(pattern.get()));
    const GdiPtr<HRGN> region(CreatePolygonRgn(points, 3, WINDING));

    const HDC dc = CreateMetaFileA(nullptr);
    SetWindowExtEx(dc, kCanvasSize, kCanvasSize, nullptr);
    SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    SelectObject(dc, brush.get());
    Polyline(dc, points, 6);
    PolyPolygon(dc, points, corners, 2);
    ExtTextOutA(dc, 5, 5, ETO_CLIPPED, &box, "ab", 2, advances);
    PaintRgn(dc, region.get());
    StretchDIBits(dc, 0, 0, 8, 8, 0, 0, 2, 2, pixels, &dib, DIB_RGB_COLORS, SRCCOPY);
    SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, pixels, &dib, DIB_RGB_COLORS);
    return FinishMetafile(dc);
}

std::vector<Bytes> SoundPictures() {
    Variant bitmap = Dib(4, 2, {0xFF, 0xFF00, 0xFF0000}, Bytes{0, 0, 0, 0, 1, 2, 1, 0});
    bitmap.Hotspot({0, 0, 2, 2}, HotspotCommand::kMacro, "Back()");
    return {EncodePicture({bitmap}), EncodePicture({bitmap.Packed(PicturePacking::kRle)}),
            EncodePicture({bitmap.Packed(PicturePacking::kLz)}),
            EncodePicture({Metafile(MM_ANISOTROPIC, 900, 900, BusyMetafile())}),
            EncodePicture({Metafile(MM_ISOTROPIC, 900, 900, SampleMetafile(0))})};
}

// False when the picture is refused.
bool Draw(HDC dc, ByteSpan container) {
    const auto variant = BitmapChooseVariant(container, PictureDeviceOf(dc));
    const auto picture = variant ? BitmapExpand(*variant) : std::nullopt;
    if (!picture) return false;
    if (picture->type != PictureType::kMetafile)
        return PictureCreateBitmap(dc, *picture) != nullptr;
    const SIZE size = PictureDisplaySize(dc, *picture);
    return PlayMetafileInto(dc, PictureCreateMetafile(*picture).get(), picture->mappingMode,
                            {picture->width, picture->height}, {0, 0, size.cx, size.cy});
}

TEST(PictureSweep, MutatedPicturesAreRefusedOrDrawnWithoutCrashOrHang) {
    const GdiPtr<HBITMAP> canvas(CreateBitmap(kCanvasSize, kCanvasSize, 1, 32, nullptr));
    const GdiPtr<HDC> dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.get(), canvas.get());
    const std::vector<Bytes> pictures = SoundPictures();
    for (const Bytes& picture : pictures) ASSERT_TRUE(Draw(dc.get(), picture));

    for (Sweep sweep(20); sweep.Next();) {
        std::mt19937 random(sweep.Seed());
        for (int i = 0; i < kPicturesPerRound; ++i) {
            Bytes picture = pictures[random() % pictures.size()];
            for (int changes = 1 + random() % 3; changes > 0; --changes) {
                picture[random() % picture.size()] = static_cast<uint8_t>(random());
            }
            Draw(dc.get(), picture);
        }
    }
}

}  // namespace
