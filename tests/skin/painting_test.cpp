// Backgrounds, captions and children of painted objects: dialogs, statics and panels.
#include "skin/objects/sub_rect.h"
#include "skin/objects/sub_static.h"
#include "skin/skin_fixture.h"

namespace {

class Painting : public SkinDialogTest {
protected:
    Painting() {
        paint.rgbTextUpFore = kRed;
        paint.rgbTextUpShad = kGreen;
        paint.rgbDisabledTextFore = kBlue;
        paint.rgbDisabledTextShad = kYellow;
        SubSetPaintProps(paint);
    }

    // What the object of a lone control draws on paper.
    static Picture Drawn(HWND window) {
        const RECT client = winkit::ClientRect(window);
        const Canvas canvas(client.right, client.bottom);
        SubPaintFromHandle(window)->PaintBackground(canvas.Dc(), client);
        return canvas.Shown();
    }

    HWND AddSkinned(DWORD style, const char* text = "", const RECT& rect = kPlace) {
        return SubAttachWindow(Add("static", style, text, rect))->GetSafeHwnd();
    }

    SubPaintProps paint = SubGetPaintProps();
};

TEST_F(Painting, EachModeFillsTheBackgroundInItsWay) {
    CSubPaint& object = AttachProbe<CSubPaint>(Add("static", SS_LEFT, "", {0, 0, 8, 4}));
    paint.rgbMainColor = kGreen;
    const auto secondRow = [&](int mode, int bitmap) {
        paint.nPaintMode = mode;
        paint.nMainBitmap = bitmap;
        object.SetPaintProps(paint);
        return Drawn(object.GetSafeHwnd()).Letters()[1];
    };
    EXPECT_EQ(secondRow(kPaintSolid, IDB_GRID), "GGGGGGGG");
    EXPECT_EQ(secondRow(kPaintPlain, IDB_GRID), "GGGGGGGG");
    EXPECT_EQ(secondRow(kPaintTiled, IDB_GRID), "CKWMCKWM");
    EXPECT_EQ(secondRow(kPaintStretched, IDB_GRID), "RRGGBBYY");
    EXPECT_EQ(secondRow(kPaintAtOrigin, IDB_GRID), "CKWM....");
    EXPECT_EQ(secondRow(5, IDB_GRID), "........");
    EXPECT_EQ(secondRow(kPaintTiled, ID_MISSING), "........");
    UseHighContrast(kYellow, kBlue);
    EXPECT_EQ(secondRow(kPaintTiled, IDB_GRID), "BBBBBBBB");
}

TEST_F(Painting, ALargeAreaIsPaintedInFourBands) {
    struct Probe : CSubPaint {
        using CSubPaint::CSubPaint;
        void PaintBackground(HDC dc, const RECT& rect) override {
            bands.push_back(Text(rect));
            winkit::FillSolid(dc, rect, kRed);
        }
        Rows bands;
    };
    Probe& probe = AttachProbe<Probe>(dialog);
    const Canvas canvas(800, 510);
    probe.PaintAll(canvas.Dc(), {0, 5, 800, 505});
    EXPECT_EQ(Text(canvas.Shown().BoundsOf(kRed)), "0,5 800x500");
    EXPECT_EQ(canvas.Shown().Count(kRed), 800 * 500);
    probe.PaintAll(canvas.Dc(), {0, 0, 700, 500});
    EXPECT_EQ(probe.bands, (Rows{"0,5 800x126", "0,131 800x126", "0,257 800x126", "0,383 800x122",
                                 "0,0 700x500"}));
}

TEST_F(Painting, ALabelLiesOnItsDialogsBackgroundAndFollowsItsText) {
    const HWND label = Add("static", SS_LEFT, "Some text");
    Skin();
    const Picture first = Shown();
    EXPECT_GT(first.Count(kRed), 0);
    EXPECT_EQ(first.Count(kRed) + first.Count(kGreen) + first.Count(kPaper), 100 * 30);

    SetWindowText(label, "");
    EXPECT_EQ(Shown().Count(kPaper), 100 * 30);
    SetWindowText(label, "Some text");
    winkit::FillSolid(winkit::ClientDc(label).Handle(), {0, 0, 100, 30}, kBlue);
    InvalidateRect(label, nullptr, TRUE);
    EXPECT_TRUE(Shown() == first);
}

TEST_F(Painting, TheTopmostChildWinsAndUnskinnedOnesKeepTheirLook) {
    Add("static", SS_WHITERECT, "", {10, 10, 12, 11});
    Add("static", SS_BLACKRECT, "", {10, 10, 14, 11});
    Skin();
    Add("static", SS_BLACKRECT, "", kSecondPlace);
    const Picture unskinned = Shown(kSecondPlace);
    EXPECT_EQ(unskinned.Count(kPaper), 0);

    SubFromHandle(dialog)->RedrawAll();
    EXPECT_EQ(Shown({10, 10, 15, 11}).Letters(), Rows{"WWKK."});
    EXPECT_TRUE(Shown(kSecondPlace) == unskinned);
}

TEST_F(Painting, TheControlsOfAnInnerPageSurviveARepaintOfTheDialog) {
    const HWND page = Add("#32770", 0);
    SetParent(Add("static", SS_BLACKRECT, "", {1, 0, 3, 1}), page);
    Skin();
    SubSkinDialogControls(page, 0, false);
    PumpMessages();
    SubFromHandle(dialog)->RedrawAll();
    EXPECT_EQ(Shown({10, 10, 14, 11}).Letters(), Rows{".KK."});
}

TEST_F(Painting, OptionsLeaveThePaintingToEachObjectOrToTheControls) {
    SubSetOptions(kSubNoRescale | kSubSelfPaint);
    Add("static", SS_BLACKFRAME, "", {10, 10, 13, 13});
    Skin();
    SubFromHandle(dialog)->RedrawAll();
    EXPECT_EQ(Shown({10, 11, 14, 12}).Letters(), Rows{"K.K."});

    SubSetOptions(kSubPassive);
    InvalidateRect(dialog, nullptr, TRUE);
    EXPECT_EQ(PictureOf(dialog).Count(kPaper), 0);
}

TEST_F(Painting, ACaptionHasItsShadowItsDisabledColoursOrTheSystemsOwn) {
    const HWND label = AddSkinned(SS_LEFT, "H");
    const RECT letter = Drawn(label).BoundsOf(kRed);
    EXPECT_EQ(Drawn(label).BoundsOf(kGreen).right, letter.right + 1);
    EXPECT_EQ(Drawn(label).BoundsOf(kGreen).bottom, letter.bottom);

    paint.ptShadUpOffset = {};
    SubPaintFromHandle(label)->SetPaintProps(paint);
    EXPECT_EQ(Drawn(label).Count(kGreen), 0);
    EnableWindow(label, FALSE);
    EXPECT_EQ(Text(Drawn(label).BoundsOf(kBlue)), Text(letter));
    EXPECT_EQ(Text(Drawn(label).BoundsOf(kYellow)), Text(winkit::Shifted(letter, 1, 1)));

    UseHighContrast(RGB(200, 100, 0), RGB(0, 0, 100));
    EXPECT_GT(Drawn(label).Count(RGB(100, 50, 50)), 0);
    EnableWindow(label, TRUE);
    const Picture plain = Drawn(label);
    EXPECT_EQ(plain.Count(RGB(200, 100, 0)) + plain.Count(kPaper), 100 * 30);
    EXPECT_GT(winkit::Height(plain.BoundsOf(RGB(200, 100, 0))), winkit::Height(letter));
}

TEST_F(Painting, LabelsAlignWrapAndKeepTheirAmpersandsAsTheirStyleSays) {
    const auto ink = [&](DWORD style, const char* text) {
        return Drawn(AddSkinned(style, text)).BoundsOf(kRed);
    };
    EXPECT_LT(ink(SS_LEFT, "H").left, 3);
    EXPECT_NEAR(winkit::Center(ink(SS_CENTER, "H")).x, 50, 2);
    EXPECT_GT(ink(SS_RIGHT, "H").right, 96);
    const char* const twoLines = "HHHHHHHHH HHHHHHHHH HHHHHHHHH";
    EXPECT_GT(ink(SS_LEFT, twoLines).bottom, ink(SS_LEFT, "H").bottom);
    EXPECT_EQ(ink(SS_LEFTNOWORDWRAP, twoLines).bottom, ink(SS_LEFT, "H").bottom);
    EXPECT_EQ(Text(ink(SS_NOPREFIX, "R&D")), Text(ink(SS_LEFT, "R&&D")));
    EXPECT_GT(ink(SS_LEFT, "H\tH").right, ink(SS_LEFT, "H H").right);
}

TEST_F(Painting, StaticsDrawTheirShapes) {
    const std::pair<DWORD, Rows> cases[] = {
        {SS_WHITERECT, {"WWWW", "WWWW", "WWWW", "WWWW"}},
        {SS_BLACKFRAME, {"KKKK", "K..K", "K..K", "KKKK"}},
        {SS_ETCHEDHORZ, {"BBB.", ".YYY", "....", "...."}},
        {SS_ETCHEDVERT, {"B...", "BY..", "BY..", ".Y.."}},
        {SS_ETCHEDFRAME, {"BBB.", "BYBY", "BBBY", ".YYY"}},
        {SS_WHITERECT | SS_SUNKEN, {"BBBB", "BWWY", "BWWY", "YYYY"}},
        {SS_WHITERECT | WS_BORDER, {"KKKK", "KWWK", "KWWK", "KKKK"}}};
    for (const auto& [style, expected] : cases) {
        const HWND window = AddSkinned(style);
        SetClientSize(window, {4, 4});
        EXPECT_EQ(Drawn(window).Part({0, 0, 4, 4}).Letters(), expected) << style;
        EXPECT_EQ(winkit::WindowStyle(window) & (SS_SUNKEN | 0xF), DWORD{SS_OWNERDRAW});
    }
}

TEST_F(Painting, PictureStaticsTakeTheSizeOfTheirPicture) {
    const winkit::Bitmap bitmap = BitmapOf({"RG", "BY"});
    const HWND picture = Add("static", SS_BITMAP);
    SendMessage(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.Handle()));
    const HWND icon = Add("static", SS_ICON, "", kSecondPlace);
    Skin();
    EXPECT_EQ(Drawn(picture).Letters(), (Rows{"RG", "BY"}));

    const int iconPixels = GetSystemMetrics(SM_CXICON) * GetSystemMetrics(SM_CYICON);
    EXPECT_EQ(Drawn(icon).Count(kPaper), iconPixels);
    SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_ERROR)), 0);
    EXPECT_LT(Drawn(icon).Count(kPaper), iconPixels / 2);
}

TEST_F(Painting, AMetafileStaticGoesOnPaintingItself) {
    const HDC recorder = CreateEnhMetaFile(nullptr, nullptr, nullptr, nullptr);
    winkit::FillSolid(recorder, {0, 0, 50, 50}, kCyan);
    const HENHMETAFILE metafile = CloseEnhMetaFile(recorder);
    const HWND window = Add("static", SS_ENHMETAFILE);
    SendMessage(window, STM_SETIMAGE, IMAGE_ENHMETAFILE, reinterpret_cast<LPARAM>(metafile));
    Skin();
    EXPECT_EQ(Shown().At(50, 15), kCyan);
    DeleteEnhMetaFile(metafile);
}

TEST_F(Painting, APanelTakesTheSizeOfACellAndHidesWhenAsked) {
    const HWND window = Add("static", SS_LEFT);
    CSubRect& panel = *SubAttachRect(window);
    paint.nMainBitmap = IDB_GRID;
    paint.nPaintMode = kPaintAtOrigin;
    panel.SetPaintProps(paint);
    EXPECT_EQ(Drawn(window).Letters(), (Rows{"RGBY", "CKW."}));
    panel.SetRectProps({.nBmpXDim = 2, .bSkipHighContrast = TRUE, .dwHideOptions = kSubNoHover});
    EXPECT_EQ(Drawn(window).Letters(), (Rows{"RG", "CK"}));
    EnableWindow(window, FALSE);
    EXPECT_EQ(Drawn(window).Letters(), (Rows{"R.", ".K"}));

    SubSetOptions(kSubNoHover);
    EXPECT_EQ(Drawn(window).Count(kPaper), 4);
    SubSetOptions(0);
    UseHighContrast(kYellow, kBlue);
    EXPECT_EQ(Drawn(window).Count(kPaper), 4);
    SubDetachWindow(window);
    EXPECT_EQ(Text(winkit::RectInParent(window)), Text(kPlace));
}

TEST_F(Painting, ADialogHasItsBorderExceptInHighContrast) {
    SubSetDlgProps({.nBorderBitmap = IDB_FRAMES});  // Its cells are 4 x 1 then.
    Skin();
    EXPECT_EQ(Shown({0, 0, 6, 2}).Letters(), (Rows{"RRRGGG", "RRRG.."}));
    UseHighContrast(kYellow, kBlue);
    SubQueryNewPalette();
    EXPECT_EQ(Shown({0, 0, 6, 1}).Letters(), Rows{"BBBBBB"});

    SubSysColorChange();
    SubPaletteChanged(nullptr);
    EXPECT_EQ(Shown({0, 0, 6, 1}).Letters(), Rows{"RRRGGG"});
}

TEST_F(Painting, MissingResourcesDrawNothing) {
    SubTerminate();
    SubInitialize(ID_MISSING, GetModuleHandle(nullptr));
    SubBtnProps buttons;
    buttons.nPushBitmap = buttons.nCheckBitmap = ID_MISSING;
    buttons.nPushPaintMode = buttons.nCheckPaintMode = kPaintTiled;
    SubSetBtnProps(buttons);
    SubSetDlgProps({.nBorderBitmap = ID_MISSING});
    Add("button", BS_PUSHBUTTON);
    Add("button", BS_CHECKBOX);
    Add("button", BS_RADIOBUTTON);
    const HWND placeholder = Add("static", SS_LEFT);
    Skin();
    CSubRect& panel = *SubAttachRect(placeholder);
    paint.nMainBitmap = IDB_TRUNCATED;
    paint.nPaintMode = kPaintTiled;
    panel.SetPaintProps(paint);
    panel.SetRectProps({.nBorderBitmap = ID_MISSING, .nBmpXDim = 3, .nBmpYDim = 0});

    SubQueryNewPalette();
    const Picture shown = PictureOf(dialog);
    EXPECT_EQ(shown.Count(kPaper), std::ssize(shown.pixels));
}

}  // namespace
