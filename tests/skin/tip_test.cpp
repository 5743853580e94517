/*
 * Checks the size, place, colours and lifetime of the tip window. Show passes the current style to
 * the tip before each display, so a test changes the style first and then calls Show. Timer and
 * mouse messages are partly sent straight to the tip, which spares the tests from waiting.
 */
#include "skin/drawing/scopes.h"
#include "skin/drawing/text_layout.h"
#include "skin/skin_fixture.h"
#include "skin/tip/popup_window.h"

namespace {

class ToolTip : public SkinDialogTest {
protected:
    ToolTip() { style.lfTipFont.lfQuality = NONANTIALIASED_QUALITY; }

    RECT Show(const std::string& text, POINT at = {500, 400}) {
        tip.SetTipProps(style);
        EXPECT_TRUE(tip.Show(at.x, at.y, text, dialog));
        return tip.WindowRect();
    }

    bool StaysForATick() {
        constexpr WPARAM kWatchTimer = 20;
        tip.Send(WM_TIMER, kWatchTimer);
        return tip.Exists();
    }

    SubTipProps style;
    CPopupWindow tip;
};

TEST_F(ToolTip, FitsItsTextBetweenTheLeastAndTheGreatestWidth) {
    const winkit::ClientDc screen(nullptr);
    const SubFontScope font(screen.Handle(), style.lfTipFont);
    const SIZE word = CSubTextLayout::MeasureWord(screen.Handle(), "word");
    // Halving comes before doubling, so an odd width loses a pixel: 7 gives 6. The further 6
    // pixels below are 3 on each side.
    const LONG margins = CSubTextLayout::MeasureWord(screen.Handle(), "n").cx / 2 * 2;
    EXPECT_EQ(Text(Show("word")), "500,400 " + Text(SIZE{word.cx + margins + 6, word.cy + 6}));

    // One and a half words leave room for one word a line, hence three lines.
    style.nTipMaxWidth = word.cx * 3 / 2;
    EXPECT_EQ(Text(winkit::Size(Show("word word word"))),
              Text(SIZE{style.nTipMaxWidth + 6, 3 * word.cy + 6}));
    style.nTipMinWidth = 200;
    EXPECT_EQ(winkit::Width(Show("word")), 206);
    // The dialog and a single tip: showing again must not leave older tips behind.
    EXPECT_EQ(VisibleTopWindows().size(), 2u);
}

TEST_F(ToolTip, StaysOnTheScreen) {
    const RECT screen = winkit::WindowRect(GetDesktopWindow());
    const RECT corner = Show("word", {screen.right - 5, screen.bottom - 5});
    EXPECT_EQ(corner.right, screen.right - 60);
    EXPECT_EQ(corner.bottom, screen.bottom - 60);
    EXPECT_TRUE(Text(Show("word", {-50, -50})).starts_with("0,0 "));
}

TEST_F(ToolTip, KeepsTheColoursThatItWasGivenExceptInHighContrast) {
    const auto expectColors = [&](COLORREF border, COLORREF back, COLORREF text) {
        const Picture shown = PictureOf(tip.Handle());
        EXPECT_EQ(shown.At(0, 0), border);
        EXPECT_EQ(shown.At(2, 2), back);
        EXPECT_GT(shown.Part(winkit::Shrunk(tip.ClientRect(), 3)).Count(text), 0);
    };
    tip.Show(500, 400, "word", nullptr, &style.lfTipFont, kRed, kGreen);
    // Names no colours, so those of the call before must still hold.
    tip.Show(500, 400, "word");
    expectColors(kSubBlack, kGreen, kRed);
    UseHighContrast(kYellow, kBlue);
    tip.Show(500, 400, "word");
    expectColors(kYellow, kBlue, kYellow);
}

TEST_F(ToolTip, GoesWhenTheFocusOrTheMouseMoves) {
    Show("word");
    // The second tick shows that the first did not merely delay the closing.
    EXPECT_TRUE(StaysForATick() && StaysForATick());
    SetFocus(Add("edit", 0));
    EXPECT_FALSE(StaysForATick());

    Show("word");
    MoveMouseOver(dialog);
    EXPECT_TRUE(PumpUntil([&] { return !tip.Exists(); }));

    Show("word");
    tip.Send(WM_MOUSEMOVE);  // As when a tip opens under the resting mouse.
    ASSERT_TRUE(tip.Exists());
    MoveMouseOver(tip.Handle());
    EXPECT_FALSE(tip.Exists());
}

TEST_F(ToolTip, WithoutHideOnMoveWaitsForItsOwner) {
    style.bTipHideOnMove = FALSE;
    Show("word");
    MoveMouseOver(tip.Handle());
    EXPECT_TRUE(StaysForATick() && StaysForATick());
    // Kept beforehand, to ask about the same window after Hide.
    const HWND window = tip.Handle();
    tip.Hide();
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
