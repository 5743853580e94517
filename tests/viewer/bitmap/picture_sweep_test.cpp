/*
 * Draws damaged pictures to show that the viewer refuses them or draws them, but neither crashes
 * nor hangs. A few sound containers are built once and must all draw. Each sweep round then seeds
 * its own generator, changes bytes in copies of them, and also wraps made-up metafile records in
 * an otherwise sound container. Both kinds take the path of a real picture: a variant is chosen
 * for the device, expanded, and then made into a bitmap or played into one shared memory DC.
 */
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
    // Serves as the 32-bit pixels of the 2 by 2 bitmaps and, read as 1-bit rows, as the pattern of
    // the brush.
    const uint32_t pixels[4] = {1, 2, 3, 4};
    const BITMAPINFO dib{{sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, sizeof pixels}};
    const POINT points[] = {{1, 1}, {30, 5}, {9, 40}, {20, 20}, {50, 25}, {25, 50}};
    // Two triangles, which together use up the six points.
    const INT corners[] = {3, 3};
    const RECT box{5, 5, 40, 40};
    const INT advances[] = {9, 9};
    const GdiPtr<HBITMAP> pattern(CreateBitmap(2, 2, 1, 1, pixels));
    const GdiPtr<HBRUSH> brush(CreatePatternBrush(pattern.get()));
    const GdiPtr<HRGN> region(CreatePolygonRgn(points, 3, WINDING));
    // A new memory DC holds a bitmap of 1 by 1 pixels, so the blits below copy no more than that
    // one pixel.
    const GdiPtr<HDC> source(CreateCompatibleDC(nullptr));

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
    BitBlt(dc, 9, 9, 1, 1, source.get(), 0, 0, SRCCOPY);
    StretchBlt(dc, 9, 9, 8, 8, source.get(), 0, 0, 1, 1, SRCCOPY);
    return FinishMetafile(dc);
}

// The hotspot is added before packing, so the plain, the RLE and the LZ container all carry it.
// The two metafiles differ in mapping mode as well as in records.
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
    // Without a suitable variant there is nothing to expand, and both cases end in the same
    // refusal.
    const auto variant = BitmapChooseVariant(container, PictureDeviceOf(dc));
    const auto picture = variant ? BitmapExpand(*variant) : std::nullopt;
    if (!picture) return false;
    // A bitmap counts as drawn once GDI has made it; it is not copied to the canvas.
    if (picture->type != PictureType::kMetafile)
        return PictureCreateBitmap(dc, *picture) != nullptr;
    const SIZE size = PictureDisplaySize(dc, *picture);
    // The metafile is a temporary that lives until the end of this statement, so its handle stays
    // valid while it is played.
    return PlayMetafileInto(dc, PictureCreateMetafile(*picture).get(), picture->mappingMode,
                            {picture->width, picture->height}, {0, 0, size.cx, size.cy});
}

// Changed bytes seldom turn a record into one of another kind, so these are made up: few and small
// parameters, which pass for counts, styles and object numbers.
Bytes MadeUpMetafile(std::mt19937& random) {
    // Parameters of 0 to 7 are therefore sometimes a number in the object table, 0 or 1, and more
    // often one past its end.
    constexpr uint16_t kObjectCount = 2;
    constexpr uint16_t kFunctions[] = {META_CREATEBRUSHINDIRECT,
                                       META_CREATEPENINDIRECT,
                                       META_CREATEFONTINDIRECT,
                                       META_CREATEPALETTE,
                                       META_CREATEREGION,
                                       META_CREATEPATTERNBRUSH,
                                       META_SELECTOBJECT,
                                       META_SELECTPALETTE,
                                       META_DELETEOBJECT,
                                       META_SETPALENTRIES,
                                       META_PAINTREGION,
                                       META_SELECTCLIPREGION,
                                       META_RESTOREDC,
                                       META_EXTTEXTOUT,
                                       META_POLYPOLYGON,
                                       META_RECTANGLE,
                                       META_BITBLT,
                                       META_ESCAPE,
                                       META_STRETCHBLT,
                                       META_FILLREGION,
                                       META_FRAMEREGION,
                                       META_INVERTREGION,
                                       META_ANIMATEPALETTE,
                                       META_RESIZEPALETTE};
    ByteWriter records;
    for (int left = 1 + random() % 3; left > 0; --left) {
        const uint16_t function = kFunctions[random() % std::size(kFunctions)];
        // The high byte of a function number gives its usual count of parameter words:
        // META_RECTANGLE is 0x041B and takes 4. Half of the records get that length, the others
        // one of 0 to 27 words, which may be too short or too long.
        const uint32_t parameters = random() % 2 == 0 ? HIBYTE(function) : random() % 28;
        // A record's size is in words and counts itself (2 words) and the function (1 word).
        records.U32(3 + parameters).U16(function);
        for (uint32_t i = 0; i < parameters; ++i)
            records.U16(random() % 8 == 0 ? random() : random() % 8);
    }
    return MetafileOfRecords(records.View(), kObjectCount);
}

TEST(PictureSweep, MutatedPicturesAreRefusedOrDrawnWithoutCrashOrHang) {
    const GdiPtr<HBITMAP> canvas(CreateBitmap(kCanvasSize, kCanvasSize, 1, 32, nullptr));
    // Declared after the canvas, so it is destroyed first; a bitmap cannot be deleted while a DC
    // still has it selected.
    const GdiPtr<HDC> dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.get(), canvas.get());
    const std::vector<Bytes> pictures = SoundPictures();
    // If a sound picture were refused here, refusals in the sweep would prove nothing.
    for (const Bytes& picture : pictures) ASSERT_TRUE(Draw(dc.get(), picture));

    for (Sweep sweep(20); sweep.Next();) {
        std::mt19937 random(sweep.Seed());
        for (int i = 0; i < kPicturesPerRound; ++i) {
            Bytes picture = pictures[random() % pictures.size()];
            // Changes may hit the same byte or write the value it already had, so a picture can
            // stay sound. That is why the result of Draw is not checked below.
            for (int changes = 1 + random() % 3; changes > 0; --changes) {
                picture[random() % picture.size()] = static_cast<uint8_t>(random());
            }
            Draw(dc.get(), picture);
            Draw(dc.get(), EncodePicture({Metafile(MM_TEXT, 60, 60, MadeUpMetafile(random))}));
        }
    }
}

}  // namespace
