// How buttons are drawn and laid out, and how the default button follows the focus.
#include "skin/drawing/caption.h"
#include "skin/objects/sub_btn.h"
#include "skin/skin_fixture.h"

namespace {

// A test changes `look` first and then calls AddSkinned, which publishes it for the button it
// attaches. The bitmaps have one plain colour per state, so that a state can be read as a letter
// from a row of pixels.
class Button : public SkinDialogTest {
protected:
    Button() {
        look.nPushBitmap = look.nCheckBitmap = look.nRadioBitmap = IDB_STATES;
        look.nPushPaintMode = kPaintStretched;
        look.nCheckPaintMode = look.nRadioPaintMode = kPaintTiled;
        look.PushText.rgbTextUpFore = look.GroupText.rgbTextUpFore = kCyan;
    }

    HWND AddSkinned(DWORD style, const char* text = "", const RECT& rect = kPlace) {
        const HWND button = Add("button", style, text, rect);
        // The properties are set before the button is attached, so that what the test changed in
        // `look` counts for this button.
        SubSetBtnProps(look);
        SubAttachButton(button);
        // The dialog is attached with the first button; for later ones it already has its object.
        if (!SubFromHandle(dialog)) SubAttachWindow(dialog);
        return button;
    }

    // The letters that `look` gives for a button at rest, hot, pushed under the mouse, and pushed.
    Rows InEachState(HWND button, const std::function<std::string()>& look) const {
        Rows states{look()};
        SubFromHandle(button)->OnHover(true);
        states.push_back(look());
        SendMessage(button, BM_SETSTATE, TRUE, 0);
        states.push_back(look());
        // The mouse goes but the push stays, and the button is left in that state. A test that
        // goes on with a button at rest has to send BM_SETSTATE with FALSE first.
        SubFromHandle(button)->OnHover(false);
        states.push_back(look());
        return states;
    }

    // Row 24 of the dialog crosses the marks as well as the faces: a mark 2 pixels high, centred
    // in a button of 30 that starts at 10, begins at 10 + 14 = 24.
    std::string RowStart(LONG length) const {
        return Shown({10, 24, 10 + length, 25}).Letters()[0];
    }

    int DefaultId() const { return LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0)); }

    SubBtnProps look = SubGetBtnProps();
};

TEST_F(Button, APushButtonShowsTheCellOfItsState) {
    const HWND button = AddSkinned(BS_PUSHBUTTON);
    EXPECT_EQ(InEachState(button, [&] { return RowStart(1); }), (Rows{"R", "G", "B", "B"}));

    // The push is taken back and the mouse put over the button before it is disabled. Its face is
    // then the red of the resting cell in spite of the mouse, and on just half of the 3000 pixels;
    // the paper shows through the other 1500.
    SendMessage(button, BM_SETSTATE, FALSE, 0);
    SubFromHandle(button)->OnHover(true);
    EnableWindow(button, FALSE);
    EXPECT_EQ(Shown().Count(kRed), 100 * 30 / 2);
    EXPECT_EQ(Shown().Count(kPaper), 100 * 30 / 2);
}

TEST_F(Button, ATiledPushButtonFramesItsFace) {
    look.nPushBitmap = IDB_FRAMES;
    look.nPushPaintMode = kPaintTiled;
    const HWND button = AddSkinned(BS_PUSHBUTTON);
    // The first letter is the frame, which changes with the state, and the second the face, which
    // stays yellow.
    EXPECT_EQ(InEachState(button, [&] { return RowStart(2); }), (Rows{"RY", "GY", "BY", "BY"}));
    EnableWindow(button, FALSE);
    // A frame one pixel wide leaves 98 by 28 of the 100 by 30 pixels for the face, and disabling
    // does not thin it out.
    EXPECT_EQ(Shown().Count(kYellow), 98 * 28);
}

TEST_F(Button, APlainPushButtonIsRaisedWhenHotAndSunkenWhenPushed) {
    look.nPushBitmap = 0;
    look.nPushPaintMode = kPaintPlain;
    // The button is five pixels wide, so that RowStart(5) shows it from edge to edge.
    const HWND button = AddSkinned(BS_PUSHBUTTON, "", {10, 10, 15, 40});
    // The white edge that makes the button look raised lies on the left while it is hot and moves
    // to the right when it is pushed. At rest there is no black outline.
    EXPECT_EQ(InEachState(button, [&] { return RowStart(5); }),
              (Rows{"??.??", "KW.?K", "K?.WK", "K?.WK"}));

    AddSkinned(BS_PUSHBUTTON, "H", kSecondPlace);
    EXPECT_NEAR(winkit::Center(Shown(kSecondPlace).BoundsOf(kCyan)).x, 50, 2);
}

TEST_F(Button, InHighContrastFacesAndFramesTakeTheSystemsColours) {
    UseHighContrast(RGB(80, 160, 240), kSubBlack);
    const HWND button = AddSkinned(BS_PUSHBUTTON);
    const auto redOfFace = [&] { return std::to_string(GetRValue(Shown().At(50, 15))); };
    // The red of the system colour is 80. A hot face has three eighths of it, 30, and a pushed one
    // a quarter, 20, while at rest the face has none.
    EXPECT_EQ(InEachState(button, redOfFace), (Rows{"0", "30", "20", "20"}));
    // The frame is five eighths of the system colour: 80, 160, 240 becomes 50, 100, 150. The frame
    // of a group box, below, has it in full.
    EXPECT_EQ(Shown().At(0, 0), RGB(50, 100, 150));

    AddSkinned(BS_GROUPBOX, "", kSecondPlace);
    EXPECT_EQ(Shown(kSecondPlace).At(0, 15), RGB(80, 160, 240));
}

TEST_F(Button, APushLikeCheckBoxShowsItsFaceWhileDown) {
    look.nPushLikeBitmap = IDB_FACES;
    const HWND box = AddSkinned(BS_AUTOCHECKBOX | BS_PUSHLIKE);
    EXPECT_EQ(InEachState(box, [&] { return RowStart(1); }), (Rows{"R", "G", "C", "Y"}));
    // InEachState has left the box pushed. It comes up before it is checked, so that the "Y" is
    // due to the check mark alone.
    SendMessage(box, BM_SETSTATE, FALSE, 0);
    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(RowStart(1), "Y");
}

TEST_F(Button, ClicksTakeACheckBoxThroughItsMarks) {
    const HWND box = AddSkinned(BS_AUTO3STATE);
    MoveMouseOver(box);
    // A three-state box goes from unchecked to checked to indeterminate and back to unchecked. The
    // mouse rests on it throughout, so the changes of colour come from the clicks and not from
    // hovering.
    for (const char* mark : {"RRRR.", "GGGG.", "BBBB.", "RRRR."}) {
        EXPECT_EQ(RowStart(5), mark);
        // The mark is 4 by 2 pixels, and the rest of the box has to stay paper.
        EXPECT_EQ(Shown().Count(kPaper), 100 * 30 - 4 * 2);
        ClickMouse();
    }
}

TEST_F(Button, ARadioButtonHasItsCaptionBesideItsMark) {
    look.RadioText.rgbTextUpFore = kCyan;
    AddSkinned(BS_AUTORADIOBUTTON, "H");
    AddSkinned(BS_AUTORADIOBUTTON | BS_LEFTTEXT, "H", kSecondPlace);
    EXPECT_EQ(Text(Shown().BoundsOf(kRed)), "0,14 4x2");
    // The caption begins a gap of 4 beyond the 4 pixels of the mark. BS_LEFTTEXT mirrors this,
    // with the mark from 96 to 100 and the caption ending near 91.
    EXPECT_NEAR(Shown().BoundsOf(kCyan).left, 4 + 4 + 1, 1);
    EXPECT_EQ(Text(Shown(kSecondPlace).BoundsOf(kRed)), "96,14 4x2");
    EXPECT_NEAR(Shown(kSecondPlace).BoundsOf(kCyan).right, 100 - 4 - 4 - 1, 1);
}

TEST_F(Button, AGroupBoxLeavesAGapInItsFrameForItsLabel) {
    for (const DWORD alignment : {BS_LEFT, BS_CENTER, BS_RIGHT}) {
        const HWND group = AddSkinned(BS_GROUPBOX | alignment, "Label");
        const SIZE text = SubPaintFromHandle(group)->GetTextExtent(winkit::ClientDc(group).Handle(),
                                                                   nullptr, true);
        // The gap is 4 pixels wider than the text and keeps 8 from the sides. A text of 30 gives a
        // gap of 34, which starts at 8 on the left, at 92 - 34 = 58 on the right and at (100 - 34)
        // / 2 = 33 in the centre.
        const LONG width = text.cx + 4;
        const LONG left = alignment == BS_LEFT    ? 8
                          : alignment == BS_RIGHT ? 92 - width
                                                  : (100 - width) / 2;
        // In this row the frame is black on both sides of the gap, so the first and the last
        // letter other than K are the ends of the gap.
        const std::string top = Shown().Letters()[text.cy / 2 + 1];
        EXPECT_EQ(LONG(top.find_first_not_of('K')), left);
        EXPECT_EQ(LONG(top.find_last_not_of('K')), left + width - 1);
        EXPECT_GT(Shown().Count(kCyan), 0);
        // The next group box takes the same place, so this one has to go first.
        DestroyWindow(group);
    }
}

TEST_F(Button, TheLayoutFollowsTheAlignment) {
    const auto describe = [](const ButtonLayout& layout) {
        return Rows{Text(winkit::RectAt(layout.image, layout.size)),
                    Text(SIZE{layout.caption.x, layout.caption.y})};
    };
    struct Case {
        DWORD style;
        bool outside;
        Rows imageAndSizeThenCaption;
    };
    // A caption of 40x13 inside an image of 60x20 is centred, at (60 - 40) / 2 = 10 and (20 - 13)
    // / 2 = 3. Outside, the size grows to 20 + 13 = 33 in height if the caption is above or below,
    // or to 60 + 40 - 2 = 98 in width if it is at a side.
    for (const Case& c : {Case{0, false, {"0,0 60x20", "10x3"}},
                          {BS_BOTTOM, true, {"0,0 60x33", "10x18"}},
                          {0, true, {"0,11 60x33", "10x0"}},
                          {BS_LEFT, true, {"38,0 98x20", "0x3"}},
                          {BS_RIGHT, true, {"0,0 98x20", "56x3"}}}) {
        EXPECT_EQ(describe(LayOutAroundImage({60, 20}, {40, 13}, c.style, c.outside)),
                  c.imageAndSizeThenCaption);
    }
    // The image is smaller than the caption, so the caption sets the size: 40 + 4 by 13 + 4. The
    // image is centred in that, at (44 - 10) / 2 = 17 and (17 - 5) / 2 = 6.
    EXPECT_EQ(describe(LayOutAroundImage({10, 5}, {40, 13}, 0, false)),
              (Rows{"17,6 44x17", "2x2"}));
    // The caption keeps 4 pixels from the edges it is aligned to: 60 - 40 - 4 = 16 from the left
    // here, and 30 - 13 - 4 = 13 from the top in the line below.
    EXPECT_EQ(describe(LayOutCaption({60, 30}, {40, 13}, BS_RIGHT | BS_TOP))[1], "16x4");
    EXPECT_EQ(describe(LayOutCaption({60, 30}, {40, 13}, BS_LEFT | BS_BOTTOM))[1], "4x13");
}

TEST_F(Button, AButtonAroundItsImageGrowsWithItsCaption) {
    look.nPushPaintMode = kPaintAtOrigin;
    const HWND button = AddSkinned(BS_PUSHBUTTON, "a");
    const LONG narrow = winkit::ClientRect(button).right;
    EXPECT_LT(narrow, 30);
    SetWindowText(button, "a longer one");
    EXPECT_GT(winkit::ClientRect(button).right, narrow);
    // The size that followed the caption belongs to the skin; letting go brings back the rectangle
    // the button was created with.
    SubDetachWindow(button);
    EXPECT_EQ(Text(winkit::RectInParent(button)), Text(kPlace));
}

TEST_F(Button, AButtonAroundItsImageKeepsThePlaceThatItsOwnerGivesIt) {
    look.nPushPaintMode = kPaintAtOrigin;
    const HWND button = AddSkinned(BS_PUSHBUTTON, "a");
    SubPaintFromHandle(button)->Place(kSecondPlace);
    EXPECT_EQ(winkit::RectInParent(button).top, kSecondPlace.top);
    // What the owner passed to Place has replaced the original rectangle, so that is what the
    // button returns to, in its full size.
    SubDetachWindow(button);
    EXPECT_EQ(Text(winkit::RectInParent(button)), Text(kSecondPlace));
}

TEST_F(Button, TheFocusOfAButtonWithoutCaptionLiesInsideIt) {
    const RECT place{10, 10, 40, 30};
    const HWND button = AddSkinned(BS_PUSHBUTTON, "", place);
    SetFocus(button);
    // In a button of 30x20 the focus keeps 4 pixels from the left, the right and the top, and 3
    // from the bottom.
    EXPECT_EQ(Text(Shown(place).BoundsOf(kSubBlack)), "4,4 22x13");
    SetFocus(Add("edit", 0, "", kSecondPlace));
    EXPECT_EQ(Shown(place).Count(kSubBlack), 0);
}

TEST_F(Button, APressThatEndsBesideTheButtonDoesNotHideItsNextFocus) {
    const HWND button = AddSkinned(BS_CHECKBOX, "H");
    const HWND edit = Add("edit", 0, "", kSecondPlace);
    // The press starts on the button and ends over the dialog, so the box is not clicked but has
    // the focus. That look is the measure for the one it gets when the focus comes back.
    MoveMouseOver(button);
    MouseButtons(MOUSEEVENTF_LEFTDOWN);
    MoveMouseOver(dialog);
    MouseButtons(MOUSEEVENTF_LEFTUP);
    const Picture focused = Shown();
    SetFocus(edit);
    EXPECT_FALSE(Shown() == focused);
    SetFocus(button);
    EXPECT_TRUE(Shown() == focused);
}

TEST_F(Button, TheKeyboardPressesAButtonWhichComesUpWhenTheFocusLeaves) {
    const HWND button = AddSkinned(BS_PUSHBUTTON | WS_TABSTOP, "&Go");
    const HWND box = AddSkinned(BS_AUTOCHECKBOX | WS_TABSTOP, "", kSecondPlace);
    // IsDialogMessage is what turns Return, the letter of "&Go" and Tab into a click or a move of
    // the focus, so the posted keys have to go through it.
    const MessageFilter keys([&](MSG& message) { return IsDialogMessage(dialog, &message); });
    int clicks = 0;
    onDialogMessage = [&](UINT message, WPARAM wParam) {
        // A wParam equal to the bare id has a high word of 0, which is BN_CLICKED, so other
        // notifications of the button are not counted.
        clicks += message == WM_COMMAND && wParam == WPARAM(GetDlgCtrlID(button));
    };
    SetFocus(button);
    for (const UINT key : {VK_SPACE, VK_RETURN, int{'G'}}) PressKey(button, key);
    EXPECT_EQ(clicks, 3);

    for (const HWND pressed : {button, box}) {
        SetFocus(pressed);
        // The key goes down and does not come up, which leaves the button pushed until Tab takes
        // the focus away. That must end the push and the mouse capture without a click, so the
        // count stays at 3.
        SendMessage(pressed, WM_KEYDOWN, VK_SPACE, 1);
        EXPECT_TRUE(SubFromHandle(pressed)->GetState() & kStatePushed);
        PressKey(pressed, VK_TAB);
        EXPECT_EQ(SubFromHandle(pressed)->GetState(), 0u);
        EXPECT_EQ(GetCapture(), nullptr);
    }
    EXPECT_EQ(clicks, 3);
}

TEST_F(Button, TheDefaultFollowsTheFocusAmongPushButtonsAndThenGoesBack) {
    const HWND usual = Add("button", BS_DEFPUSHBUTTON, "Same");
    SendMessage(dialog, DM_SETDEFID, GetDlgCtrlID(usual), 0);
    const HWND other = Add("button", BS_PUSHBUTTON, "Same", kSecondPlace);
    const HWND edit = Add("edit", 0, "", kThirdPlace);
    const HWND box = Add("button", BS_CHECKBOX, "", {120, 10, 160, 30});
    SubSetBtnProps(look);
    Skin();
    // This button is added after Skin(), so it has no object of its own, but the default has to
    // follow the focus to it as well.
    const HWND unskinned = Add("button", BS_PUSHBUTTON, "", {120, 50, 160, 70});
    // Both captions read "Same", so more cyan pixels mean bolder letters. The count taken here is
    // the measure for the loop below.
    const int bold = Shown().Count(kCyan);
    EXPECT_GT(bold, Shown(kSecondPlace).Count(kCyan));
    EXPECT_EQ(SubBoldFont(SubDefaultFont(8)).lfWeight, 628);

    // A push button that gets the focus becomes the default. On an edit field or a check box the
    // default goes back to the usual button, the one set with DM_SETDEFID, and its caption is bold
    // just while it is the default.
    for (auto [focus, expected] : {std::pair{usual, usual},
                                   {other, other},
                                   {edit, usual},
                                   {other, other},
                                   {box, usual},
                                   {other, other},
                                   {unskinned, unskinned}}) {
        SetFocus(focus);
        EXPECT_EQ(DefaultId(), GetDlgCtrlID(expected));
        EXPECT_EQ(Shown().Count(kCyan) > bold * 9 / 10, expected == usual);
    }

    // Without tracking, the default stays where the loop left it, on the unskinned button,
    // although the focus moves on. The focus rectangle is still drawn.
    SubSetOptions(kSubNoDefaultTracking);
    SetFocus(other);
    EXPECT_EQ(DefaultId(), GetDlgCtrlID(unskinned));
    EXPECT_GT(Shown(kSecondPlace).Count(kSubBlack), 0);
}

}  // namespace
