// List boxes, combo boxes and edit boxes, which the skin colours through their dialog.
#include "skin/drawing/list_item.h"
#include "skin/skin_fixture.h"

namespace {

// An owner-drawn list box without LBS_HASSTRINGS gets no skin object, so both styles are needed.
// LBS_NOINTEGRALHEIGHT keeps the box from shrinking to whole rows, so that bare background can
// show below the last one.
constexpr DWORD kSkinnedList = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;

class Lists : public SkinDialogTest {
protected:
    // `look` already has its values when this body runs, though it is declared further down. The
    // three edit backgrounds differ, so one pixel tells a normal, a disabled and a read-only box
    // apart.
    Lists() {
        SubSetListProps(look);
        SubSetComboProps(look);
        SubSetEditProps({.rgbText = kRed,
                         .rgbBack = kGreen,
                         .rgbDisabledText = kYellow,
                         .rgbDisabledBack = kBlue});
        SubSetEditReadOnlyProps({.rgbText = kBlue, .rgbBack = kCyan});
    }

    // Its items are four pixels high and have no text.
    HWND AddList(DWORD style, int items) {
        const HWND list = Add("listbox", kSkinnedList | style);
        // For items of one fixed height the index must be 0, and the height holds for the whole
        // list.
        SendMessage(list, LB_SETITEMHEIGHT, 0, 4);
        while (items-- > 0) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
        Skin();
        return list;
    }

    // Joins a strip one pixel wide, read from the top of the list down, into one letter per pixel.
    // `x` counts from the left edge of the list, whose corner is taken to be at 10,10.
    std::string Column(LONG x, LONG height) const {
        std::string column;
        for (const std::string& row : Shown({10 + x, 10, 11 + x, 10 + height}).Letters()) {
            column += row;
        }
        return column;
    }

    // Calls the drawing function directly, without skinning the dialog. The list box only supplies
    // the text: itemID stays 0, which is the string just added. `look` is read at each call, so a
    // test may change it in between.
    Picture Item(const char* text, UINT state) {
        const HWND list = Add("listbox", kSkinnedList);
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        const Canvas canvas(200, 24);
        SubDrawListItem({.CtlType = ODT_LISTBOX,
                         .itemState = state,
                         .hwndItem = list,
                         .hDC = canvas.Dc(),
                         .rcItem = {0, 0, 200, 24}},
                        look, false);
        return canvas.Shown();
    }

    SubListProps look{.nSelBitmap = IDB_FACES,
                      .rgbListBack = kSubWhite,
                      .rgbEvenBack = kRed,
                      .rgbOddBack = kGreen,
                      .rgbText = kCyan,
                      .rgbTextShad = RGB(100, 100, 100),
                      .rgbSeparator = kSubMagenta,
                      .rgbSelText = kYellow,
                      .rgbSelBack = kBlue};
};

TEST_F(Lists, RowsAlternateAboveTheirSeparators) {
    SendMessage(AddList(0, 3), LB_SETCURSEL, 2, 0);
    // Three rows of four pixels fill 12 of the 14: RRRM, GGGM and RBRM, each ending in its magenta
    // separator. Rows 0 and 2 count as even, and the blue pixel marks the selected row. The last
    // two pixels are the list's own background.
    EXPECT_EQ(Column(3, 14), "RRRMGGGMRBRMWW");
}

TEST_F(Lists, AListThatSelectsManyMarksEachRow) {
    SendMessage(AddList(LBS_MULTIPLESEL, 2), LB_SETSEL, TRUE, 1);
    // Here an unselected row has a mark too: row 0 reads RYYM and the selected row 1 reads GCCM.
    EXPECT_EQ(Column(3, 8), "RYYMGCCM");
}

TEST_F(Lists, AnEmptyListShowsItsFocus) {
    const Canvas canvas(5, 4);
    // Windows passes -1 as the item when the list has none. The focus dots fall where x + y is
    // even within the first three lines, and neither a row colour nor a separator is drawn.
    SubDrawListItem(
        {.itemID = UINT(-1), .itemState = ODS_FOCUS, .hDC = canvas.Dc(), .rcItem = {0, 0, 5, 4}},
        look, false);
    EXPECT_EQ(canvas.Shown().Letters(), (Rows{"KWKWK", "WWWWW", "KWKWK", "WWWWW"}));
}

TEST_F(Lists, TheTextTakesTheColoursOfItsState) {
    struct Case {
        UINT state;
        COLORREF text, shadow;
    };
    // The selected shadow is halfway between the shadow colour and the blue behind it, rounded
    // down: (100 + 0) / 2 = 50 and (100 + 255) / 2 = 177. The disabled colours do not come from
    // `look`.
    for (const Case& c : {Case{0, kCyan, RGB(100, 100, 100)},
                          {ODS_SELECTED, kYellow, RGB(50, 50, 177)},
                          {ODS_DISABLED, kSubDarkGray, kSubLightGray}}) {
        const Picture item = Item("H", c.state);
        EXPECT_GT(item.Count(c.text), 0) << c.state;
        EXPECT_EQ(item.BoundsOf(c.shadow).right, item.BoundsOf(c.text).right + 1) << c.state;
    }
    look.bFrameSelect = TRUE;
    const Picture framed = Item("H", ODS_SELECTED);
    // The separator takes the last of the 24 lines, and the frame is inset by one pixel on each
    // side of the remaining 200x23, hence 198x21. The text keeps its unselected colour.
    EXPECT_EQ(Text(framed.BoundsOf(kSubBlack)), "1,1 198x21");
    EXPECT_EQ(framed.Count(kBlue), 0);
    EXPECT_GT(framed.Count(kCyan), 0);
}

TEST_F(Lists, TheTextKeepsItsAmpersandsAndTabStops) {
    const auto endOf = [&](const char* text) { return Item(text, 0).BoundsOf(kCyan).right; };
    EXPECT_GT(endOf("R&D"), endOf("RD"));
    // Subtracting the end of the bare letter leaves the width of the tab alone. Four characters
    // give half of it, so the width used when nTabChars is unset equals eight.
    const LONG wide = endOf("\tH") - endOf("H");
    look.nTabChars = 4;
    EXPECT_EQ(endOf("\tH") - endOf("H"), wide / 2);
    // Without this, tabs of no width would pass the comparison above as 0 == 0.
    EXPECT_GT(wide, 0);
}

TEST_F(Lists, AComboBoxShowsItsChoiceOnTheBackgroundOfItsState) {
    constexpr DWORD kSkinned = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    const HWND choice = Add("combobox", CBS_DROPDOWNLIST | kSkinned);
    // This kind has an edit part, which shows the green of the edit settings and not the white of
    // the list.
    Add("combobox", CBS_DROPDOWN | kSkinned, "", kSecondPlace);
    SendMessage(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("H"));
    SendMessage(choice, CB_SETCURSEL, 0, 0);
    Skin();
    EXPECT_GT(Shown().Count(kCyan), 0);
    EXPECT_EQ(Shown().At(50, 10), kSubWhite);
    EXPECT_EQ(Shown().Count(kSubMagenta), 0);
    EXPECT_EQ(Shown(kSecondPlace).At(50, 10), kGreen);
    EnableWindow(choice, FALSE);
    EXPECT_EQ(Shown().At(50, 10), kBlue);
}

TEST_F(Lists, AnEditBoxTakesTheColoursOfItsState) {
    const HWND edit = Add("edit", 0, "H");
    Skin();
    const auto colors = [&](COLORREF text, COLORREF back) {
        return Shown().Count(text) > 0 && Shown().At(90, 25) == back;
    };
    EXPECT_TRUE(colors(kRed, kGreen));
    EnableWindow(edit, FALSE);
    EXPECT_EQ(Shown().At(90, 25), kBlue);
    EnableWindow(edit, TRUE);
    SendMessage(edit, EM_SETREADONLY, TRUE, 0);
    // Asks for a repaint with erasing, so that the text and the whole background are drawn in the
    // read-only colours.
    InvalidateRect(edit, nullptr, TRUE);
    EXPECT_TRUE(colors(kBlue, kCyan));
}

// After the skin lets go, the style and the behaviour agree with what the host set last.
TEST_F(Lists, AnEditBoxKeepsTheReadOnlyStateThatTheHostGaveIt) {
    for (const bool readOnly : {false, true}) {
        for (const char* release : {"edit", "dialog", "module"}) {
            for (const bool betweenLettingGo : {false, true}) {
                const std::string order =
                    std::string(readOnly ? "made read-only" : "made writable") + ", " + release +
                    " let go first" + (betweenLettingGo ? ", changed between" : "");
                // The box starts in the opposite state, so that the message makes a real change in
                // every round.
                const HWND edit = Add("edit", readOnly ? 0 : ES_READONLY, "text");
                Skin();
                if (!betweenLettingGo) SendMessage(edit, EM_SETREADONLY, readOnly, 0);
                if (release == std::string("module")) {
                    SubTerminate();
                    if (betweenLettingGo) SendMessage(edit, EM_SETREADONLY, readOnly, 0);
                    Start();
                } else {
                    const bool editFirst = release == std::string("edit");
                    // Between the two detachments one of the windows is still skinned, and a
                    // change made then must survive the second one too.
                    SubDetachWindow(editFirst ? edit : dialog);
                    if (betweenLettingGo) SendMessage(edit, EM_SETREADONLY, readOnly, 0);
                    SubDetachWindow(editFirst ? dialog : edit);
                }
                EXPECT_EQ((winkit::WindowStyle(edit) & ES_READONLY) != 0, readOnly) << order;
                // The style bit alone does not prove the behaviour: a typed letter must change the
                // text exactly when the box is writable.
                SendMessage(edit, WM_CHAR, 'x', 0);
                EXPECT_EQ(winkit::WindowText(edit) == "text", readOnly) << order;
                DestroyWindow(edit);
            }
        }
    }
}

TEST_F(Lists, TheDialogStillDrawsTheItemsOfUnskinnedControls) {
    int requests = 0;
    onDialogMessage = [&](UINT message, WPARAM) { requests += message == WM_DRAWITEM; };
    AddList(0, 2);
    PumpMessages();
    EXPECT_EQ(requests, 0);
    // Added after the dialog was skinned, and owner-drawn, so this button has no skin object and
    // its drawing requests must reach the dialog.
    Add("button", BS_OWNERDRAW, "", kSecondPlace);
    PumpMessages();
    EXPECT_GT(requests, 0);
}

}  // namespace
