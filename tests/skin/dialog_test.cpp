// The grid that a skinned dialog is put on, and the quiet changes of its controls.
#include <array>
#include <functional>
#include <optional>

#include "skin/objects/sub_btn.h"
#include "skin/objects/sub_dlg.h"
#include "skin/objects/sub_rect.h"
#include "skin/skin_fixture.h"
#include "winkit/module.h"

namespace {

class Dialog : public SkinDialogTest {
protected:
    // MapDialogRect turns the 100 by 100 dialog units in `units` into pixels of the dialog's font,
    // so from here on the rectangle says how many pixels 100 units take.
    Dialog() { MapDialogRect(dialog, &units); }

    // On the grid 100 units take 200 pixels. If they take 150 in the dialog's font, an edge at 15
    // moves to 15 * 200 / 150 = 20. The division drops fractions, as the expected places must.
    RECT OnGrid(const RECT& rect) const {
        return {rect.left * 200 / units.right, rect.top * 200 / units.bottom,
                rect.right * 200 / units.right, rect.bottom * 200 / units.bottom};
    }

    RECT units{0, 0, 100, 100};
};

// A window that uses the system font answers WM_GETFONT with null; the structure then stays zero
// and so does the height.
LONG FontHeightOf(HWND window) {
    LOGFONT font{};
    GetObject(reinterpret_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

// The rectangle is that of the combo box with its list dropped down, which the height of the
// closed window does not show.
LONG OpenHeightOf(HWND combo) {
    RECT open{};
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&open));
    return winkit::Height(open);
}

// MulDiv rounds to the nearest pixel: 8 points at 96 dots per inch are 10.67 pixels and give 11.
LONG InPixels(LONG points) {
    return MulDiv(points, GetDeviceCaps(winkit::ClientDc(nullptr).Handle(), LOGPIXELSY), 72);
}

TEST_F(Dialog, GoesOntoAGridOfTwoPixelsPerUnitWithItsFonts) {
    // With the options cleared, attaching rescales the dialog. The test further down that leaves
    // them as they are sees its dialog keep its size.
    SubSetOptions(0);
    SubSetDlgProps({.bSubclassItems = TRUE});
    const RECT client = winkit::ClientRect(dialog);
    const HWND label = Add("static", SS_LEFT, "", {15, 16, 90, 41});
    const HWND ownerDrawn = Add("button", BS_OWNERDRAW);
    const HWND combo = Add("combobox", CBS_DROPDOWNLIST, "", {10, 50, 110, 170});
    // Measured before the dialog is attached, because the list has to grow along with the closed
    // box.
    const LONG openBefore = OpenHeightOf(combo);
    SubAttachWindow(dialog);

    EXPECT_EQ(Text(winkit::ClientRect(dialog)), Text(OnGrid(client)));
    EXPECT_EQ(Text(winkit::RectInParent(label)), Text(OnGrid({15, 16, 90, 41})));
    EXPECT_GT(OpenHeightOf(combo), openBefore);

    // The font grows with the height of the units. If 100 units take 160 pixels, 8 points become 8
    // * 200 / 160 = 10.
    const LONG points = 8 * 200 / units.bottom;
    // The paint properties hold the height in points, while the font that the owner-drawn button
    // gets is measured in pixels.
    EXPECT_EQ(SubPaintFromHandle(label)->GetPaintProps().lfFont.lfHeight, points);
    EXPECT_EQ(FontHeightOf(ownerDrawn), InPixels(points));
    SubDetachWindow(dialog);
    // Letting go of the dialog also lets go of the items that were attached along with it.
    EXPECT_FALSE(SubFromHandle(label));
}

// The page is moved onto the dialog's grid by the dialog's object, and rescaled by its own.
TEST_F(Dialog, NestedDialogsGetBackExactlyTheirOwnPlacesInAnyOrder) {
    ASSERT_NE(units.right, 200) << "the dialog font puts dialogs on the grid already";
    SubSetOptions(0);
    const RECT dialogPlace = winkit::WindowRect(dialog);
    const DLGPROC pageProc = [](HWND, UINT, WPARAM, LPARAM) WINAPI -> INT_PTR { return FALSE; };
    // Both orders of attaching are paired with three ways of letting go, because the two objects
    // change the same rectangle and neither may take the other's result for the original place.
    for (const bool pageFirst : {false, true}) {
        for (const char* release : {"page", "dialog", "module"}) {
            const HWND page = CreateDialog(winkit::ModuleInstance(), MAKEINTRESOURCE(IDD_INNER),
                                           dialog, pageProc);
            const RECT place = winkit::RectInParent(page);
            for (const HWND window :
                 pageFirst ? std::array{page, dialog} : std::array{dialog, page})
                SubAttachWindow(window);
            // If the page had not been scaled, getting its old place back would prove nothing.
            EXPECT_GT(winkit::Width(winkit::RectInParent(page)), winkit::Width(place));
            if (release == std::string("module")) {
                // SubTerminate lets go of both windows at once. The skin has to be started again
                // for the rounds that follow.
                SubTerminate();
                Start();
            } else {
                const bool pageGoesFirst = release == std::string("page");
                SubDetachWindow(pageGoesFirst ? page : dialog);
                SubDetachWindow(pageGoesFirst ? dialog : page);
            }
            const std::string order = std::string(pageFirst ? "page" : "dialog") +
                                      " attached first, " + release + " let go first";
            EXPECT_EQ(Text(winkit::RectInParent(page)), Text(place)) << order;
            EXPECT_EQ(Text(winkit::WindowRect(dialog)), Text(dialogPlace)) << order;
            DestroyWindow(page);
        }
    }
}

// The host may move or size a page while the skin holds it, before either object lets go or between
// the two. The page gets back what the host gave it, taken back out of the scaling that was in
// force then, and its own place in all that the host left alone.
TEST_F(Dialog, APageKeepsWhatTheHostGaveItOutsideTheSkinsScaling) {
    ASSERT_NE(units.right, 200) << "the dialog font puts dialogs on the grid already";
    SubSetOptions(0);
    const DLGPROC pageProc = [](HWND, UINT, WPARAM, LPARAM) WINAPI -> INT_PTR { return FALSE; };
    // The factor that takes a length on the grid back to the dialog's own pixels: 0.75 if 100
    // units take 150 pixels.
    const double back = units.right / 200.0;
    // An empty member is something the host leaves alone, and `act` turns it into SWP_NOMOVE or
    // SWP_NOSIZE.
    struct Change {
        const char* name;
        std::optional<POINT> to;
        std::optional<SIZE> size;
    };
    const Change changes[] = {
        {"moved", POINT{3, 4}, {}},
        {"sized", {}, SIZE{60, 40}},
        {"moved and sized", POINT{3, 4}, SIZE{60, 40}},
    };
    for (const Change& change : changes) {
        for (const bool pageFirst : {false, true}) {
            for (const char* release : {"page", "dialog", "module"}) {
                for (const bool between : {false, true}) {
                    // SubTerminate lets both objects go in one call, which leaves no moment
                    // between the two.
                    if (between && release == std::string("module")) continue;
                    const std::string order = std::string(change.name) +
                                              (between ? " between letting go, " : ", ") +
                                              (pageFirst ? "page" : "dialog") +
                                              " attached first, " + release + " let go first";
                    const HWND page = CreateDialog(winkit::ModuleInstance(),
                                                   MAKEINTRESOURCE(IDD_INNER), dialog, pageProc);
                    const RECT place = winkit::RectInParent(page);
                    for (const HWND window :
                         pageFirst ? std::array{page, dialog} : std::array{dialog, page})
                        SubAttachWindow(window);

                    // The dialog's grid moves and sizes the page; the page's own scaling sizes it.
                    RECT expected = place;
                    // Makes the host's change and works out what the page should have in the end.
                    // `grid` and `own` say whether the dialog's grid and the page's own scaling
                    // are still in force at that moment, since just those have to be taken back
                    // out.
                    const auto act = [&](bool grid, bool own) {
                        const POINT to = change.to.value_or(POINT{});
                        const SIZE size = change.size.value_or(SIZE{});
                        SetWindowPos(page, nullptr, to.x, to.y, size.cx, size.cy,
                                     SWP_NOZORDER | SWP_NOACTIVATE | (change.to ? 0 : SWP_NOMOVE) |
                                         (change.size ? 0 : SWP_NOSIZE));
                        // A position is scaled back once, by the grid, and a size once for each
                        // scaling in force. With a factor of 0.75 and both in force, x = 3 gives
                        // 2.25 and so 2, and a width of 60 gives 60 * 0.75 * 0.75 = 33.75 and so
                        // 33.
                        const double moved = grid ? back : 1;
                        const double sized = moved * (own ? back : 1);
                        // `expected` still has the original place here, so the offset is the new
                        // position less the old one, and a move without sizing keeps the page's
                        // own size.
                        if (change.to)
                            OffsetRect(&expected, LONG(to.x * moved) - place.left,
                                       LONG(to.y * moved) - place.top);
                        // This follows the move because the right and bottom edges are counted
                        // from the new left and top.
                        if (change.size) {
                            expected.right = expected.left + LONG(size.cx * sized);
                            expected.bottom = expected.top + LONG(size.cy * sized);
                        }
                    };
                    const bool pageGoesFirst = release == std::string("page");
                    // Before anything has let go, both scalings are in force.
                    if (!between) act(true, true);
                    if (release == std::string("module")) {
                        SubTerminate();
                        Start();
                    } else {
                        SubDetachWindow(pageGoesFirst ? page : dialog);
                        // One object has let go and the other still holds. If the page went first
                        // its own scaling is gone and the grid remains, and the other way round.
                        if (between) act(pageGoesFirst, !pageGoesFirst);
                        SubDetachWindow(pageGoesFirst ? dialog : page);
                    }
                    const RECT got = winkit::RectInParent(page);
                    // Scaling back loses what a pixel holds.
                    for (const auto& [a, b] :
                         {std::pair{got.left, expected.left},
                          {got.top, expected.top},
                          {got.right - got.left, expected.right - expected.left},
                          {got.bottom - got.top, expected.bottom - expected.top}})
                        EXPECT_LE(std::abs(a - b), 1)
                            << order << ": " << Text(got) << " for " << Text(expected);
                    DestroyWindow(page);
                }
            }
        }
    }
}

// An item that sizes itself is moved onto the dialog's grid by the dialog's object, and sized again
// by its own, whichever of the two comes first.
TEST_F(Dialog, ItemsThatSizeThemselvesGetBackExactlyTheirOwnPlacesInAnyOrder) {
    ASSERT_NE(units.right, 200) << "the dialog font puts dialogs on the grid already";
    SubSetOptions(0);
    SubBtnProps buttons = SubGetBtnProps();
    buttons.nPushBitmap = IDB_STATES;
    // Painting at the origin makes a button take its size from its image, which is the resizing
    // this test needs.
    buttons.nPushPaintMode = kPaintAtOrigin;
    SubSetBtnProps(buttons);
    // These properties are not published like those of the buttons. The attach function of the
    // last kind hands them to its own object, so the other kinds do not get the picture.
    SubPaintProps picture = SubGetPaintProps();
    picture.nMainBitmap = IDB_GRID;
    picture.nPaintMode = kPaintAtOrigin;
    struct Kind {
        const char* name;
        const char* className;
        DWORD style;
        std::function<void(HWND)> attach;
    };
    const Kind kinds[] = {
        {"button around its image", "button", BS_PUSHBUTTON, [](HWND w) { SubAttachButton(w); }},
        {"icon", "static", SS_ICON, [](HWND w) { SubAttachStatic(w); }},
        {"panel of one cell", "static", SS_LEFT,
         [&picture](HWND w) { SubAttachRect(w)->SetPaintProps(picture); }},
    };
    const RECT dialogPlace = winkit::WindowRect(dialog);
    for (const Kind& kind : kinds) {
        for (const bool itemFirst : {false, true}) {
            for (const char* release : {"item", "dialog", "module"}) {
                const HWND item = Add(kind.className, kind.style);
                const std::string order = std::string(kind.name) + ", " +
                                          (itemFirst ? "item" : "dialog") + " attached first, " +
                                          release + " let go first";
                // The item is attached either before the dialog or after it, so its object meets a
                // place that is still the item's own or one that is already on the grid.
                if (itemFirst) kind.attach(item);
                SubAttachWindow(dialog);
                if (!itemFirst) kind.attach(item);
                // The width has to change first, or finding the old place again at the end would
                // say nothing.
                EXPECT_NE(winkit::Width(winkit::RectInParent(item)), winkit::Width(kPlace))
                    << order;
                if (release == std::string("module")) {
                    SubTerminate();
                    Start();
                } else if (release == std::string("item")) {
                    SubDetachWindow(item);
                    SubDetachWindow(dialog);
                } else {
                    SubDetachWindow(dialog);
                    SubDetachWindow(item);
                }
                EXPECT_EQ(Text(winkit::RectInParent(item)), Text(kPlace)) << order;
                EXPECT_EQ(Text(winkit::WindowRect(dialog)), Text(dialogPlace)) << order;
                DestroyWindow(item);
            }
        }
    }
}

TEST_F(Dialog, WithoutRescalingOnlyTheCaptionsOfItsItemsGrow) {
    const RECT before = winkit::WindowRect(dialog);
    const HWND label = Add("static", SS_LEFT);
    const HWND ownerDrawn = Add("button", BS_OWNERDRAW);
    SubSetDlgProps({.bSubclassItems = TRUE});
    SubAttachWindow(dialog);
    EXPECT_EQ(Text(winkit::WindowRect(dialog)), Text(before));
    EXPECT_EQ(Text(winkit::RectInParent(label)), Text(kPlace));
    // The owner-drawn button keeps a font of 8 points, while the label's caption gets the height
    // it would have on the grid, although the label itself stays where it was.
    EXPECT_EQ(FontHeightOf(ownerDrawn), InPixels(8));
    EXPECT_EQ(SubPaintFromHandle(label)->GetPaintProps().lfFont.lfHeight, 8 * 200 / units.bottom);
}

TEST_F(Dialog, TakesTheSizeOfAPictureAtItsOrigin) {
    const HWND page = Add("#32770", WS_BORDER);
    SubPaintProps paint;
    paint.nMainBitmap = IDB_FRAMES;
    paint.nPaintMode = kPaintAtOrigin;
    SubSetPaintProps(paint);
    SubAttachWindow(page);
    // The picture's size goes to the client area, so the window with its border is larger than
    // 12x3.
    EXPECT_EQ(Text(winkit::ClientRect(page)), "0,0 12x3");
}

TEST_F(Dialog, AControlIsRedrawnOnlyWhenItsStateChanges) {
    // The probe counts the calls to DrawButton and draws nothing itself.
    struct Probe : CSubBtn {
        using CSubBtn::CSubBtn;
        void DrawButton(HDC) override { ++draws; }
        int draws = 0;
    };
    Skin();
    const HWND box = Add("button", BS_AUTOCHECKBOX);
    Probe& probe = AttachProbe<Probe>(box);
    // Waiting paint messages are handled before the counter is cleared, so that they do not count.
    // No messages are pumped after the send, so a redraw has to happen within it.
    const auto redrawsAfter = [&](UINT message, WPARAM wParam) {
        PumpMessages();
        probe.draws = 0;
        SendMessage(box, message, wParam, 0);
        return probe.draws > 0;
    };
    EXPECT_TRUE(redrawsAfter(BM_SETCHECK, BST_CHECKED));
    // The box is already checked, and in the next line already up, so neither message changes its
    // state.
    EXPECT_FALSE(redrawsAfter(BM_SETCHECK, BST_CHECKED));
    EXPECT_FALSE(redrawsAfter(BM_SETSTATE, FALSE));
    // TRUE is also the whole state of a checked box, which must not keep it from being pushed.
    EXPECT_TRUE(redrawsAfter(BM_SETSTATE, TRUE));
    EXPECT_EQ(probe.GetState(), kStateChecked | kStatePushed);

    // Switching redrawing back on with WM_SETREDRAW makes a hidden window visible, so a quiet
    // change has to leave that out here. The new check state must arrive all the same.
    ShowWindow(box, SW_HIDE);
    EXPECT_FALSE(redrawsAfter(BM_SETCHECK, BST_UNCHECKED));
    EXPECT_FALSE(IsWindowVisible(box));
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Dialog, DisablingTheFocusedControlPassesTheFocusOn) {
    const HWND first = Add("button", WS_TABSTOP);
    const HWND second = Add("button", WS_TABSTOP, "", kSecondPlace);
    const HWND third = Add("edit", WS_TABSTOP, "", kThirdPlace);
    Skin();
    SetFocus(second);
    // The focus is on the second button, so disabling the first must leave it there.
    EnableWindow(first, FALSE);
    EXPECT_EQ(GetFocus(), second);
    // The first button is disabled too by now, so the edit field is the next control that can take
    // the focus.
    EnableWindow(second, FALSE);
    EXPECT_EQ(GetFocus(), third);
}

TEST_F(Dialog, TextsComeFromTheCacheUnlessTheyAreAskedForLive) {
    const HWND label = Add("static", SS_LEFT, "first");
    CSubWnd& object = *SubAttachWindow(label);
    // DefWindowProc is called directly, past the window procedure of the object, so the object
    // does not hear of the new text and its cached copy stays "first".
    DefWindowProc(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("behind its back"));
    EXPECT_EQ(object.GetTextRef(), "first");
    // With live text on, the window is asked again, and GetTextRef gives the new text as well.
    SubSetOptions(kSubLiveText);
    EXPECT_EQ(object.GetText(), "behind its back");
    EXPECT_EQ(object.GetTextRef(), "behind its back");
}

}  // namespace
