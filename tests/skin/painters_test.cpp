#include "skin/drawing/painters.h"

#include <gtest/gtest.h>

#include "skin/core/props.h"
#include "skin/drawing/shapes.h"
#include "skin/picture.h"

namespace {

using enum SubBitmapMode;

const Rows kIcon = {"MRRM", "RRRR", "MGGM"};
// Cells of 2 x 2, with transparent outer corners.
const Rows kFrame = {"MRGBRM", "RRGBRR", "YYKKCC", "WWKKBB", "RRBGRR", "MRBGRM"};

Rows Drawn(SIZE canvasSize, const Rows& bitmap, const RECT& rect, SubBitmapMode mode,
           SubTransparency transparent = {}, bool disabled = false, bool aligned = false) {
    const Canvas canvas(canvasSize.cx, canvasSize.cy);
    SubDrawBitmap(canvas.Dc(), BitmapOf(bitmap).Handle(), rect, mode, transparent, disabled,
                  aligned);
    return canvas.Shown().Letters();
}

Rows Framed(SIZE size, SubTransparency transparent) {
    const Canvas canvas(size.cx, size.cy);
    const SIZE cell = SubDrawBorderBitmap(canvas.Dc(), BitmapOf(kFrame).Handle(),
                                          {0, 0, size.cx, size.cy}, transparent);
    EXPECT_EQ(Text(cell), "2x2");
    return canvas.Shown().Letters();
}

TEST(Painters, ABitmapAtTheOriginIsClippedAndLeavesItsTransparentPixelsOut) {
    EXPECT_EQ(Drawn({6, 3}, kIcon, {1, 0, 6, 3}, kAtOrigin), (Rows{".MRRM.", ".RRRR.", ".MGGM."}));
    EXPECT_EQ(Drawn({6, 3}, kIcon, {1, 0, 6, 3}, kAtOrigin, kSubMagenta),
              (Rows{"..RR..", ".RRRR.", "..GG.."}));
    EXPECT_EQ(Drawn({6, 3}, kIcon, {1, 0, 4, 2}, kAtOrigin, kSubMagenta),
              (Rows{"..RR..", ".RRR..", "......"}));
}

TEST(Painters, ADisabledBitmapShowsThroughACheckerboard) {
    EXPECT_EQ(Drawn({4, 3}, kIcon, {0, 0, 4, 3}, kAtOrigin, kSubMagenta, true),
              (Rows{"..R.", ".R.R", "..G."}));
}

TEST(Painters, StretchingScalesTheMaskWithThePicture) {
    EXPECT_EQ(Drawn({5, 2}, {"RM"}, {0, 0, 4, 2}, kStretch), (Rows{"RRMM.", "RRMM."}));
    EXPECT_EQ(Drawn({5, 2}, {"RM"}, {0, 0, 4, 2}, kStretch, kSubMagenta), (Rows{"RR...", "RR..."}));
}

TEST(Painters, TilesStartAtTheCornerOrOnTheGridAndAreAlwaysOpaque) {
    const Rows tile = {"RG", "BM"};
    EXPECT_EQ(Drawn({5, 4}, tile, {1, 1, 4, 4}, kTile, kSubMagenta, true),
              (Rows{".....", ".RGR.", ".BMB.", ".RGR."}));
    EXPECT_EQ(Drawn({5, 4}, tile, {1, 1, 4, 4}, kTile, {}, false, true),
              (Rows{".....", ".MBM.", ".GRG.", ".MBM."}));
    EXPECT_EQ(Drawn({3, 2}, tile, {-3, -1, 3, 2}, kTile, {}, false, true), (Rows{"RGR", "BMB"}));
}

TEST(Painters, AnOpaqueBorderHasWholeCellsAndATransparentOneIsContinuous) {
    EXPECT_EQ(Framed({9, 7}, {}), (Rows{"MRGBGB.RM", "RRGBGB.RR", "YY.....CC", "WW.....BB",
                                        ".........", "RRBGBG.RR", "MRBGBG.RM"}));
    EXPECT_EQ(Framed({9, 7}, kSubMagenta), (Rows{".RGBGBGR.", "RRGBGBGRR", "YY.....CC", "WW.....BB",
                                                 "YY.....CC", "RRBGBGBRR", ".RBGBGBR."}));
    EXPECT_EQ(Framed({4, 4}, kSubMagenta), (Rows{".RR.", "RRRR", "RRRR", ".RR."}));
}

TEST(Painters, NothingComesOfABitmapOrCellOfSizeZeroOrOfAnUnknownMode) {
    const Canvas canvas(4, 4);
    const RECT all{0, 0, 4, 4};
    for (const SubBitmapMode mode : {kTile, kAtOrigin, kStretch}) {
        SubDrawBitmap(canvas.Dc(), nullptr, all, mode, kSubMagenta, false, true);
    }
    SubDrawBitmap(canvas.Dc(), BitmapOf(kIcon).Handle(), all, SubBitmapMode{3});
    for (const Rows& tooSmall : {Rows{"RR", "RR", "RR"}, Rows{"RRR", "RRR"}}) {
        const winkit::Bitmap bitmap = BitmapOf(tooSmall);
        EXPECT_EQ(Text(SubDrawBorderBitmap(canvas.Dc(), bitmap.Handle(), all)), "0x0");
    }
    EXPECT_EQ(Text(SubDrawBorderBitmap(canvas.Dc(), nullptr, all, kSubMagenta)), "0x0");
    EXPECT_EQ(canvas.Shown().Count(kPaper), 16);
}

TEST(Painters, FollowTheContextsOriginAndLeaveItsStateAlone) {
    const Canvas canvas(4, 1);
    SetWindowOrgEx(canvas.Dc(), 100, 50, nullptr);
    SetBkColor(canvas.Dc(), kBlue);
    SubDrawBitmap(canvas.Dc(), BitmapOf({"RMG"}).Handle(), {101, 50, 103, 51}, kAtOrigin,
                  kSubMagenta);
    SetPixel(canvas.Dc(), 103, 50, kYellow);
    EXPECT_EQ(canvas.Shown().Letters(), Rows{".R.Y"});
    EXPECT_EQ(GetBkColor(canvas.Dc()), kBlue);
}

TEST(Painters, TheDottedRectangleEndsOneRowBelowItsRectangle) {
    const Canvas canvas(6, 5);
    SubDrawDottedRect(canvas.Dc(), {0, 0, 5, 3}, kRed);
    SubDrawDottedRect(canvas.Dc(), {1, 1, 1, 4}, kGreen);
    EXPECT_EQ(canvas.Shown().Letters(), (Rows{"R.R.R.", "......", "R...R.", "R.R.R.", "......"}));
}

}  // namespace
