// Bitmap resources, their cells, and the cache that keeps cells and fonts.
#include "phrasectl/art/art_ids.h"
#include "skin/clock.h"
#include "skin/drawing/bitmap_strip.h"
#include "skin/drawing/dib.h"
#include "skin/drawing/gdi_cache.h"
#include "skin/skin_fixture.h"
#include "winkit/module.h"

namespace {

// GetObjectType returns 0 for a handle whose object has been deleted.
bool Exists(HGDIOBJ object) { return GetObjectType(object) != 0; }

class Cache : public SkinTest {
protected:
    // Both leave their entry in the cache without a reference.
    HBITMAP CachedCell() const { return SubStripCell(dc, IDB_STATES, 0, 3).GetBitmap(); }
    // The reference ends with the function, so the returned handle is good just as long as the
    // cache keeps the entry.
    static HFONT CachedFont(LONG height = 12, LONG width = 0) {
        CSubFontRef ref;
        EXPECT_TRUE(CSubFontCache().AcquireFont({.lfHeight = height, .lfWidth = width}, ref));
        return ref.GetFont();
    }

    const winkit::ClientDc screen{nullptr};
    const HDC dc = screen.Handle();
    const HINSTANCE module = winkit::ModuleInstance();
    const CSubBitmapCache bitmaps{};
};

TEST_F(Cache, ThePaletteHasTheColoursThatTheBitmapDeclares) {
    // A bitmap that cannot be loaded counts 0 colours, which also serves as the expected result of
    // LoadBitmap.
    for (auto [id, count] : {std::pair{IDB_PALETTE, 256},
                             {IDB_TWENTY_COLORS, 16},
                             {IDB_SIX_COLORS, 6},
                             {ID_MISSING, 0}}) {
        CDIBBasic bitmap;
        EXPECT_EQ(bitmap.LoadBitmap(module, id), count != 0);
        EXPECT_EQ(bitmap.GetColorCount(), count);
    }
    CDIBBasic bitmap;
    bitmap.LoadBitmap(module, IDB_SIX_COLORS);
    PALETTEENTRY entries[8];
    // Eight entries are asked for and six come back, so the palette is no larger than the bitmap's
    // own table.
    ASSERT_EQ(GetPaletteEntries(bitmap.CreatePalette().Handle(), 0, 8, entries), 6u);
    EXPECT_EQ(RGB(entries[3].peRed, entries[3].peGreen, entries[3].peBlue), kYellow);
}

TEST_F(Cache, StripsAreCutRowByRow) {
    const CSubBitmapStrip strip(module, IDB_GRID, 2, 2, dc);
    Rows cells;
    for (int index = 0; index < 4; ++index) {
        cells.push_back(PictureOf(strip.CutCellAt(dc, index).Handle()).Letters().at(0));
    }
    // Index 1 is the right-hand cell of the first row and index 2 starts the second row.
    EXPECT_EQ(cells, (Rows{"RG", "BY", "CK", "WM"}));
    // Four cells have the indexes 0 to 3. An index, or a column, outside the grid gives an empty
    // bitmap instead of a neighbouring cell.
    EXPECT_FALSE(strip.CutCellAt(dc, 4));
    EXPECT_FALSE(strip.CutCell(dc, 2, 0));
    EXPECT_FALSE(strip.CutCell(dc, -1, 0));
}

TEST_F(Cache, AFailedRequestLeavesTheReferenceAsItWas) {
    CSubBitmapRef ref = SubStripCell(dc, IDB_STATES, 1, 3);
    const HBITMAP held = ref.GetBitmap();
    // The strip of IDB_STATES has been cut into three by the request above. Index 3 would fit the
    // six columns asked for near the end of this list, but not the three cells that are kept.
    for (const SubBitmapRequest& request : {SubBitmapRequest{dc, ID_MISSING},
                                            {dc, IDB_TRUNCATED},
                                            {dc, IDB_NO_WIDTH},
                                            {nullptr, IDB_GRID},
                                            {dc, IDB_GRID, 0, 0, 1},
                                            {dc, IDB_GRID, 0, 5, 1},
                                            {dc, IDB_GRID, 8, 4, 2},
                                            {dc, IDB_GRID, 3, 4, 2, 3},
                                            {dc, IDB_STATES, 3, 6, 1},
                                            {dc, IDB_STATES, -1, 3, 1}}) {
        EXPECT_FALSE(bitmaps.AcquireRequest(request, ref)) << request.id << ' ' << request.index;
    }
    EXPECT_EQ(ref.GetBitmap(), held);
}

TEST_F(Cache, AStripIsCutOnceByTheGridOfItsFirstRequest) {
    const HBITMAP first = CachedCell();
    // With the resource module gone the bitmap cannot be loaded from there again, so the same
    // handle has to come from the cache.
    SubSetResourceModule(nullptr);
    EXPECT_EQ(CachedCell(), first);
    // Six columns are asked for, but the strip stays cut into three, so index 2 is the whole blue
    // cell, 4 by 2 pixels.
    EXPECT_EQ(PictureOf(SubStripCell(dc, IDB_STATES, 2, 6).GetBitmap()).Letters(),
              (Rows{"BBBB", "BBBB"}));
}

TEST_F(Cache, AReferencedEntrySurvivesReleaseAndPurge) {
    CSubBitmapRef ref = SubStripCell(dc, IDB_STATES, 1, 3);
    // The sibling has no reference of its own. It lives on because another cell of the same strip
    // is held, since the cells of a strip are kept or dropped together.
    const HBITMAP sibling = CachedCell();
    bitmaps.ReleaseBitmap(IDB_STATES);
    SubPurgeCache();
    EXPECT_TRUE(Exists(sibling));

    // Assigning another cell gives up the last reference to IDB_STATES, so the next release can
    // delete its cells.
    ref = SubStripCell(dc, IDB_GRID);
    bitmaps.ReleaseBitmap(IDB_STATES);
    EXPECT_FALSE(Exists(sibling));
}

TEST_F(Cache, FontsWhoseNumbersRunTogetherStayApart) {
    // Height 1 with width 12 and height 11 with width 2 would both read "112" if the numbers were
    // joined without a separator.
    EXPECT_NE(CachedFont(1, 12), CachedFont(11, 2));
    const HFONT font = CachedFont(1, 12);
    EXPECT_EQ(CachedFont(1, 12), font);
    CSubFontCache().ReleaseFont({.lfHeight = 1, .lfWidth = 12});
    EXPECT_FALSE(Exists(font));
}

TEST_F(Cache, APurgeKeepsToItsKind) {
    const HBITMAP cell = CachedCell();
    const HFONT font = CachedFont();
    SubPurgeGdiCache(0, SubGdiKind::kFont);
    EXPECT_TRUE(Exists(cell));
    EXPECT_FALSE(Exists(font));
}

TEST_F(Cache, AgeingDropsWhatIsOldOrAllWhenResourcesAreShort) {
    struct Case {
        DWORD minutesLater;
        int freePercent;
        bool stays;
    };
    // Unused entries outlast 4 minutes but not 6. With 20 percent of the resources free a new
    // entry stays, and with 19 it goes whatever its age.
    for (const Case& c : {Case{0, 20, true}, {4, 100, true}, {6, 100, false}, {0, 19, false}}) {
        // The font is requested anew in each round, since the round before may have dropped it.
        const HFONT font = CachedFont();
        SubAgeCache(GetTickCount() + c.minutesLater * 60000, c.freePercent);
        EXPECT_EQ(Exists(font), c.stays) << c.minutesLater << ' ' << c.freePercent;
    }
    // Three weeks ago, which as an unsigned tick count lies ahead on a machine started since.
    const HFONT font = CachedFont();
    // The subtraction may wrap round to a very large number, and a plain comparison would then
    // take the new font for older than that time. The distance is below half the range of a tick
    // count, so a signed difference still gives the right order.
    SubPurgeGdiCache(GetTickCount() - 0x70000000);
    EXPECT_TRUE(Exists(font));
}

}  // namespace
