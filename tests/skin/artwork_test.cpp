// The phrase control's pictures, and the gallery that shows them at work.
#include <algorithm>

#include "gallery/gallery_dlg.h"
#include "phrasectl/art/art_ids.h"
#include "skin/core/resource.h"
#include "skin/drawing/gdi_cache.h"
#include "skin/drawing/palette.h"
#include "skin/skin_fixture.h"
#include "winkit/module.h"

namespace {

using Artwork = SkinTest;

// A bitmap is cut into `across` times `down` cells of equal size; 1 by 1 means that it is used
// whole.
struct Strip {
    int id, across, down;
};
constexpr Strip kStrips[] = {{IDB_TOOLBOX, 1, 1},       {IDB_BACKGROUND, 1, 1},
                             {IDB_PUSH_BUTTON, 4, 1},   {IDB_CHECK_BOX, 3, 1},
                             {IDB_RADIO_BUTTON, 3, 1},  {IDB_SEARCH_ANIMATION, 3, 4},
                             {IDB_PHRASE_MARKER, 4, 1}, {IDB_PALETTE, 1, 1},
                             {IDB_PANEL, 1, 1},         {IDB_DIALOG_BORDER, 3, 3}};

std::span<const char> Stored(int id) {
    return SubFindResource(winkit::ModuleInstance(), id, RT_BITMAP);
}

// A bitmap resource starts with its info header, without the file header of a BMP file. The
// resource must exist, or there is no header to refer to.
const BITMAPINFOHEADER& HeaderOf(int id) {
    return *reinterpret_cast<const BITMAPINFOHEADER*>(Stored(id).data());
}

// An 8-bit bitmap with a full palette has 256 entries of four bytes, so the table is the 1024
// bytes behind the 40-byte header.
std::span<const char> ColorTableOf(int id) {
    return Stored(id).subspan(sizeof(BITMAPINFOHEADER), 256 * sizeof(RGBQUAD));
}

TEST_F(Artwork, AllBitmapsAreUncompressedOnOnePaletteAndCutIntoWholeCellsThatDiffer) {
    const winkit::ClientDc screen(nullptr);
    for (const auto [id, across, down] : kStrips) {
        SCOPED_TRACE(id);
        // An assertion that ends the test, because the lines below read the header through this
        // data.
        ASSERT_FALSE(Stored(id).empty());
        EXPECT_EQ(HeaderOf(id).biBitCount, 8);
        EXPECT_EQ(HeaderOf(id).biCompression, DWORD{BI_RGB});
        EXPECT_TRUE(std::ranges::equal(ColorTableOf(id), ColorTableOf(IDB_PALETTE)));
        EXPECT_EQ(HeaderOf(id).biWidth % across, 0);
        EXPECT_EQ(HeaderOf(id).biHeight % down, 0);

        std::vector<Picture> cells;
        for (int index = 0; index < across * down; ++index) {
            CSubBitmapRef cell;
            ASSERT_TRUE(
                CSubBitmapCache().AcquireCell(screen.Handle(), id, index, across, down, 0, cell));
            cells.push_back(PictureOf(cell.GetBitmap()));
            // The cell itself is already in the list, so a count of 1 means that no earlier cell
            // looks the same. Of two equal cells, the later one is named.
            EXPECT_EQ(std::ranges::count(cells, cells.back()), 1) << "cell " << index;
        }
    }
}

TEST_F(Artwork, FitsItsPlacesAndHasTheColoursOfTheTexts) {
    const auto sizeOf = [](int id) { return SIZE{HeaderOf(id).biWidth, HeaderOf(id).biHeight}; };
    EXPECT_EQ(Text(sizeOf(IDB_TOOLBOX)), "22x22");
    EXPECT_EQ(Text(sizeOf(IDB_PANEL)), "266x40");
    // Four states across, with three columns in each, need a width that divides by 12.
    EXPECT_EQ(sizeOf(IDB_PUSH_BUTTON).cx % (4 * 3), 0);  // Each frame is cut again.
    EXPECT_EQ(sizeOf(IDB_PUSH_BUTTON).cy % 3, 0);
    for (const int id : {IDI_PHRASES, IDI_FIND_OCCUPATION}) {
        EXPECT_TRUE(LoadIcon(winkit::ModuleInstance(), MAKEINTRESOURCE(id))) << id;
    }
    for (const COLORREF color : {RGB(170, 159, 170), RGB(212, 191, 170), RGB(212, 223, 170),
                                 RGB(255, 251, 240), kSubWhite, kSubBlack, kSubMagenta}) {
        PALETTEENTRY entry{};
        const HPALETTE palette = SubCreatePalette();
        // GetNearestPaletteIndex finds an entry for whatever colour it is given. Reading the entry
        // back and comparing it shows whether the palette holds the colour exactly.
        GetPaletteEntries(palette, GetNearestPaletteIndex(palette, color), 1, &entry);
        EXPECT_EQ(RGB(entry.peRed, entry.peGreen, entry.peBlue), color);
    }
}

TEST_F(Artwork, EveryStateOfAButtonLooksDifferentAndNoMagentaShows) {
    GalleryDlg gallery;
    ASSERT_TRUE(gallery.Create(nullptr));
    gallery.Show(SW_SHOW);
    SetForegroundWindow(gallery.Handle());
    const HWND button = gallery.Item(IDCANCEL);

    std::vector<Picture> looks;
    // Magenta is looked for in the whole gallery, but just the button's part is kept and compared
    // with its looks in the states before.
    const auto expectNewLook = [&](const char* state) {
        const Picture all = PictureOf(gallery.Handle());
        EXPECT_EQ(all.Count(kSubMagenta), 0) << state;
        looks.push_back(all.Part(winkit::RectInParent(button)));
        EXPECT_EQ(std::ranges::count(looks, looks.back()), 1) << state;
    };
    expectNewLook("normal");
    MoveMouseOver(button);
    expectNewLook("hot");
    // The mouse leaves before the focus comes, so that the focused look is not mixed with the hot
    // one.
    MoveMouseAway();
    SetFocus(button);
    expectNewLook("focused");
    SendMessage(button, BM_SETSTATE, TRUE, 0);
    expectNewLook("pushed");
    // The button comes up again first, so that the next look is due to disabling and not to the
    // push.
    SendMessage(button, BM_SETSTATE, FALSE, 0);
    ClickButton(gallery.Handle(), IDC_GALLERY_DISABLED);
    expectNewLook("disabled");
    ClickButton(gallery.Handle(), IDC_GALLERY_CONTRAST);
    expectNewLook("high contrast");
    ClickButton(gallery.Handle(), IDC_GALLERY_SKINNED);
    expectNewLook("without the skin");
}

}  // namespace
