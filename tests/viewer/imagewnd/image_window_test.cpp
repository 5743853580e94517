#include <set>

#include "engine/common/hash.h"
#include "image_view.h"
#include "support/sample_metafile.h"
#include "support/window_driver.h"
#include "viewer/tidewell/selection.h"
#include "viewer/tidewell/viewer_copy.h"
#include "viewer/winlayer/gdi_scope.h"

using namespace titlebuilder;
using namespace std::string_literals;

namespace {

constexpr COLORREF kInvertedRed = RGB(0, 255, 255);

ImageFiles Stored(const Variant& variant) { return {{"P", EncodePicture({variant})}}; }

Variant TwoMacros() {
    return RedDib()
        .Hotspot({5, 5, 10, 10}, HotspotCommand::kMacro, "one")
        .Region({20, 20, 10, 10})
        .Hotspot({40, 5, 10, 10}, HotspotCommand::kMacro, "two");
}

// White paper that belongs to no window.
class Sheet {
public:
    Sheet() {
        SelectObject(Dc(), bitmap_.get());
        PatBlt(Dc(), 0, 0, kSide, kSide, WHITENESS);
    }
    HDC Dc() const { return dc_.get(); }
    bool HasInk(const RECT& area) const {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (GetPixel(Dc(), x, y) != kWhite) return true;
            }
        }
        return false;
    }

private:
    static constexpr int kSide = 200;
    GdiPtr<HBITMAP> bitmap_{CreateBitmap(kSide, kSide, 1, 32, nullptr)};
    GdiPtr<HDC> dc_{CreateCompatibleDC(nullptr)};
};

TEST(ImageWindow, CaptionWidensTheWindowAndTheMacroCoversAllOfIt) {
    const ImageView view("[CAPTION=Anaesthesiologist][HOTMACRO=Go()]!P", Stored(RedDib()));
    const auto [width, height] = view.Size();
    EXPECT_TRUE(width > 60 && height > 40);
    const Pixels pixels = view.ImagePixels();
    EXPECT_EQ(pixels.At({width - 1, 0}), kWhite);
    EXPECT_LT(pixels.Count(kWhite) + pixels.Count(kRed), width * height);
    EXPECT_EQ(view.Hotspot(0)->rect, (RECT{0, 0, width, height}));
    EXPECT_EQ(view.TextAt({width - 1, height - 1}), "Go()");
}

TEST(ImageWindow, SingleHotspotKeepsItsPlaceUnderACaption) {
    for (const PictureArea area : {PictureArea{0, 0, 9, 9}, {2, 22, 9, 9}}) {
        const ImageView view("[CAPTION=a tall caption of many more words]!P",
                             Stored(RedDib().Hotspot(area, HotspotCommand::kMacro, "only")));
        EXPECT_EQ(view.TextAt({area.x + 4, area.y + 4}), "only");
        EXPECT_EQ(view.TextAt({40, 35}), "none");
    }
}

TEST(ImageWindow, StoredHotspotsKeepTheirTargets) {
    Variant variant = RedDib().Popup({0, 0, 9, 9}, "wage");
    variant.Hotspot({10, 0, 9, 9}, HotspotCommand::kJumpByValue, 7);
    variant.Hotspot({20, 0, 9, 9}, HotspotCommand::kMacro, 5000);  // its text is nowhere
    variant.Hotspot({30, 0, 9, 9}, HotspotCommand::kJumpByText, "\1\0\0\0\0end"s);
    variant.picture.hotspots.data.pop_back();
    const ImageView view("!P", Stored(variant));

    EXPECT_EQ(view.Send(EWIN_HOTSPOTCOUNT), 3);
    EXPECT_EQ(view.Hotspot(0)->kind, HotspotKind::kPopup);
    EXPECT_EQ(view.Hotspot(0)->target, static_cast<int32_t>(HashName("wage")));
    EXPECT_EQ(view.Hotspot(1)->kind, HotspotKind::kOther);
    EXPECT_EQ(view.Hotspot(2)->data, "\1\0\0\0\0end\0\0"s);
    EXPECT_FALSE(view.Hotspot(3));

    char small[4] = "abc";
    HotspotInfo info{.bufferSize = sizeof small, .buffer = small};
    EXPECT_TRUE(view.Send(EWIN_HOTSPOTINFO, 2, &info));
    EXPECT_EQ(info.neededSize, 10);
    EXPECT_STREQ(small, "abc");
}

// A tenth of an inch is 9.6 pixels at 96 dots per inch, which the window cuts down to 9.
TEST(ImageWindow, MetafileHotspotsAreScaledUnlessAnExtentIsZero) {
    for (const auto& [extent, size, expected] : {std::tuple{254, Extent(9, 9), RECT{0, 0, 4, 2}},
                                                 {0, Extent(100, 100), RECT{0, 0, 127, 64}}}) {
        Variant drawing = Metafile(MM_ANISOTROPIC, extent, extent, SampleMetafile(kRed));
        const ImageView view("!P", Stored(drawing.Jump({0, 0, 127, 64}, "x")));
        EXPECT_EQ(view.Size(), size);
        EXPECT_EQ(view.Hotspot(0).value().rect, expected);
    }
}

TEST(ImageWindow, ListJoinsThePicturesOwnHotspots) {
    ImageFiles files = Stored(TwoMacros());
    files["LIST"] = EncodeHotspotList(60, 40, {{{0, 20, 20, 20}, "disc", true}});
    const ImageView view("[HOTSPOTS=!LIST]!P", files);
    EXPECT_EQ(view.Hotspot(kEmbedHotspotAtPoint, {10, 30})->kind, HotspotKind::kListEntry);
    EXPECT_EQ(view.TextAt({6, 6}), "one");
    std::set<std::string> reached;
    while (view.Send(EWIN_FOCUS, kEmbedFocusForward))
        reached.insert(view.Hotspot(kEmbedFocusedHotspot)->data.c_str());
    EXPECT_EQ(reached, (std::set<std::string>{"disc", "one", "two"}));

    EXPECT_EQ(ImageView("[HOTSPOTS=!P]!P", files).Send(EWIN_HOTSPOTCOUNT), 0);
}

TEST(ImageWindow, FocusWalksTheVisibleHotspotsAndLeavesNoMarkBehind) {
    const ImageView view("!P", Stored(TwoMacros()));
    const Pixels plain = view.ImagePixels();
    const auto move = [&](EmbedFocusRequest request) {
        const bool taken = view.Send(EWIN_FOCUS, request);
        EXPECT_EQ(view.Hotspot(kEmbedFocusedHotspot).has_value(), taken);
        const Pixels now = view.ImagePixels();
        return (now.At({10, 10}) == kInvertedRed ? "one"s : "") +
               (now.At({45, 10}) == kInvertedRed ? "two" : "") + (now == plain ? "plain" : "");
    };
    const std::pair<EmbedFocusRequest, const char*> steps[] = {
        {kEmbedFocusForward, "one"},    {kEmbedFocusForward, "two"}, {kEmbedFocusForward, "plain"},
        {kEmbedFocusBackward, "two"},   {kEmbedFocusLose, "plain"},  {kEmbedFocusForward, "one"},
        {kEmbedFocusShowAll, "onetwo"}, {kEmbedFocusLose, "plain"}};
    for (const auto& [request, shown] : steps) EXPECT_EQ(move(request), shown) << request;

    SetWindowPos(view.Image(), nullptr, -30, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    view.Send(EWIN_FOCUS, kEmbedFocusForward);
    EXPECT_EQ(view.Hotspot(kEmbedFocusedHotspot)->rect.left, 40);
}

TEST(ImageWindow, SearchHitsAndHighlightSurviveARepaint) {
    const ImageView view("[NOINVERT]!P", Stored(TwoMacros()));
    RECT rect{};
    EXPECT_TRUE(view.Send(EWIN_HITRECT, 0, &rect));
    EXPECT_EQ(rect, (RECT{20, 20, 30, 30}));
    EXPECT_TRUE(view.Send(EWIN_HITRECT, 1, &rect) && IsRectEmpty(&rect));
    EXPECT_GT(view.ImagePixels().Count(RGB(128, 0, 0)), 0);
    view.Send(EWIN_CLEARHITS);
    EXPECT_EQ(view.ImagePixels().Count(kRed), 60 * 40);

    const ImageView bare("!P", Stored(RedDib()));
    bare.Send(EWIN_HIGHLIGHT, true);
    bare.Send(EWIN_HIGHLIGHT, true);
    EXPECT_EQ(bare.ImagePixels().Count(kInvertedRed), 60 * 40);
    InvalidateRect(bare.Image(), nullptr, TRUE);
    EXPECT_EQ(bare.ImagePixels().Count(kInvertedRed), 60 * 40);
    bare.Send(EWIN_HIGHLIGHT, false);
    EXPECT_EQ(bare.ImagePixels().Count(kRed), 60 * 40);
}

TEST(ImageWindow, PrintHasTheNoticeAndNoHotspots) {
    ImageView view("[COPYRIGHT=Ours]!P", Stored(TwoMacros()));
    EXPECT_EQ(view.Size(), Extent(60, 40));
    EXPECT_EQ(view.CreateAnother("[NOPRINT]!P", kEmbedForPrinting), nullptr);
    EXPECT_EQ(view.CreateAnother(nullptr, 0), nullptr);

    const HWND printed = view.CreateAnother("[COPYRIGHT=Ours]!P", kEmbedForPrinting);
    const Sheet paper;
    SIZE size{};
    EmbedSend(printed, EWIN_GETSIZE, reinterpret_cast<WPARAM>(paper.Dc()), &size);
    EmbedPlacement placement{{10, 20, 10 + size.cx, 20 + size.cy}, paper.Dc()};
    EXPECT_EQ(EmbedSend(printed, EWIN_DRAW, 0, &placement), 1);
    EXPECT_EQ(GetPixel(paper.Dc(), 10, 20), kRed);
    EXPECT_TRUE(paper.HasInk({10, 60, 70, placement.rect.bottom}));
    EXPECT_EQ(EmbedSend(printed, EWIN_HOTSPOTCOUNT), 0);
    DestroyWindow(printed);

    const Sheet offScreen;
    placement.dc = offScreen.Dc();
    EXPECT_EQ(view.Send(EWIN_SHOW, kEmbedAskStayHidden, &placement), 0);
    EXPECT_FALSE(offScreen.HasInk(placement.rect));
    view.Send(EWIN_SHOW, kEmbedShown, &placement);
    EXPECT_EQ(GetPixel(offScreen.Dc(), 69, 59), kRed);
    EXPECT_FALSE(offScreen.HasInk({10, 60, 70, placement.rect.bottom}));
}

TEST(ImageWindow, CopiesHoldThePictureAndItsNotice) {
    ImageView view("[COPYRIGHT=Ours]!P", Stored(RedDib()));
    const auto take = [&](UINT format) {
        return ClipItemsTake(reinterpret_cast<ClipItemList>(view.Send(EWIN_GETCLIPITEMS, format)));
    };
    EXPECT_TRUE(take(CF_TEXT).empty());
    const std::vector<ClipItem> palette = take(CF_PALETTE);
    ASSERT_EQ(palette.size(), 1u);
    EXPECT_NE(palette[0].data, reinterpret_cast<HANDLE>(view.Send(EWIN_GETPALETTE)));

    const std::vector<ClipItem> items = take(0);
    ASSERT_EQ(items.size(), 3u);
    ASSERT_EQ(items[1].format, UINT{CF_DIB});
    const std::string dib = ClipBlockBytes(items[1].data);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    const LONG height = info->bmiHeader.biHeight;
    const Sheet pasted;
    StretchDIBits(pasted.Dc(), 0, 0, 60, height, 0, 0, 60, height, &dib[40 + 4 * 256], info,
                  DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(GetPixel(pasted.Dc(), 59, 39), kRed);
    EXPECT_TRUE(pasted.HasInk({0, 40, 60, height}));
    for (const ClipItem& item : {palette[0], items[0], items[1], items[2]}) ClipItemFree(item);

    ClearClipboard();
    SendMessageA(view.Image(), WM_COPY, 0, 0);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP) && IsClipboardFormatAvailable(CF_PALETTE));

    Status error = kOk;
    ViewerSetEmbedHighlight(view.Get(), true);
    std::string rtf;
    for (const ClipItem& item : ClipItemsTake(ViewerCopyItems(view.Get(), false, 0, error))) {
        if (item.format == ClipRtfFormat()) rtf = ClipBlockText(item.data);
        ClipItemFree(item);
    }
    EXPECT_NE(rtf.find("\\pict"), std::string::npos);
}

}  // namespace
