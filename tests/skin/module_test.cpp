// Starting and stopping the module, and how objects come and go.
#include <typeinfo>

#include "gallery/gallery_dlg.h"
#include "skin/core/free_resources.h"
#include "skin/drawing/gdi_cache.h"
#include "skin/drawing/palette.h"
#include "skin/objects/sub_btn.h"
#include "skin/objects/sub_edit.h"
#include "skin/objects/sub_lists.h"
#include "skin/objects/sub_static.h"
#include "skin/objects/subclass.h"
#include "skin/skin_fixture.h"
#include "skin/tip/popup_window.h"

namespace {

using Module = SkinDialogTest;

// A handle's low word is its place in the process's table, and is accepted by itself.
int CountGdiObjects() {
    // Counts for the whole process, including objects that the skin did not make, so only the
    // difference between two counts means something.
    int count = 0;
    // GetObjectType returns 0 for a place that holds no live object, which makes it usable as a
    // probe over the whole table.
    for (uintptr_t index = 1; index <= 0xFFFF; ++index) {
        const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(index));
        // The window manager keeps a pool of these two.
        if (type != 0 && type != OBJ_DC && type != OBJ_REGION) ++count;
    }
    return count;
}

// All that the skin changes of a window and its children.
Rows Describe(HWND parent) {
    // Gives one line per window with the parent last, so two descriptions can be compared as long
    // as no window was added or removed in between.
    std::vector<HWND> windows = ChildWindows(parent);
    windows.push_back(parent);
    Rows lines;
    for (const HWND window : windows) {
        std::string line = winkit::WindowText(window) + ' ' + Text(winkit::WindowRect(window));
        // GWL_WNDPROC exists only in 32-bit builds, where a procedure's address fits in a LONG.
        for (const int index : {GWL_WNDPROC, GWL_STYLE, GWL_EXSTYLE}) {
            line += ' ' + std::to_string(GetWindowLong(window, index));
        }
        lines.push_back(line + ' ' + std::to_string(SendMessage(window, WM_GETFONT, 0, 0)));
    }
    return lines;
}

TEST_F(Module, StartsOnceStopsOnceAndStartsAgain) {
    // The fixture has already started the module, so a second start is refused.
    EXPECT_FALSE(Start());
    EXPECT_TRUE(SubTerminate());
    EXPECT_FALSE(SubTerminate());
    EXPECT_FALSE(SubAttachWindow(dialog));

    ASSERT_TRUE(Start());
    const HWND label = Add("static", SS_BLACKRECT);
    Skin();
    // Nothing was added at this place, so the pixel shows the dialog's own background, painted by
    // the skin after the restart. The hover check below shows that the mouse is followed again
    // too.
    EXPECT_EQ(Shown(kSecondPlace).At(0, 0), kPaper);
    MoveMouseOver(label);
    EXPECT_TRUE(SubFromHandle(label)->IsHovered());

    SubSetOptions(0xFF);
    // Only the low seven bits are kept, so 0xFF comes back as 0x7F.
    EXPECT_EQ(SubGetOptions(), 0x7Fu);
    EXPECT_EQ(SubGetFreeResources(), 100);
}

TEST_F(Module, StoppingLeavesNoHookAndNoTimer) {
    // With this set, a window gets its object merely by being created, which lets the probe below
    // detect the window hook.
    SubSetWndProps({.bAutoSubclass = TRUE});
    const auto signsOfLife = [&] {
        std::string signs;
        SubObjects().SetOpen(true);  // Else a hook that was left could not show itself.
        const HWND label = Add("static", SS_LEFT);
        if (SubFromHandle(label)) signs += "window hook ";
        DestroyWindow(label);

        // A mouse move takes the tip down through the mouse hook. If the tip is still there
        // afterwards, no hook saw the move.
        SubSharedTip().Show(600, 600, "tip");
        MoveMouseOver(dialog);
        if (!SubSharedTip().Exists()) signs += "mouse hook ";
        SubSharedTip().Hide();

        // No messages are handled while this waits, so a timer that is still running leaves a
        // WM_TIMER for the filtered peek to find.
        Sleep(50);
        MSG message;
        if (PeekMessage(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) signs += "timer";
        return signs;
    };
    // The first run proves that the probe can see all three signs. Otherwise the empty result
    // after stopping would prove nothing.
    EXPECT_EQ(signsOfLife(), "window hook mouse hook timer");
    SubTerminate();
    EXPECT_EQ(signsOfLife(), "");
}

TEST_F(Module, StoppingLeavesNoGdiObject) {
    const auto showGallery = [] {
        GalleryDlg gallery;
        gallery.Create(nullptr);
        gallery.Show(SW_SHOW);
        SubSharedTip().Show(600, 600, "tip");
        PumpFor(200);
        const winkit::ClientDc screen(nullptr);
        // Two objects that the module keeps for itself. Their handles are remembered so that each
        // can be shown to be dead after the stop.
        const HGDIOBJ held[] = {SubCreatePalette(),
                                SubStripCell(screen.Handle(), IDB_GRID).GetBitmap()};
        const int whileShown = CountGdiObjects();
        // Stops the module while the gallery is still open, which is the harder case: its windows
        // are still skinned at that moment.
        SubTerminate();
        EXPECT_FALSE(SubSharedTip().Exists());
        for (const HGDIOBJ object : held) EXPECT_EQ(GetObjectType(object), 0u);
        return whileShown;
    };
    showGallery();  // Windows makes some objects at first use, and keeps them.
    const int before = CountGdiObjects();
    // Shows that the count does notice the skin's objects, without which the equality below could
    // hold for no reason.
    EXPECT_GT(showGallery(), before + 10);
    EXPECT_EQ(CountGdiObjects(), before);
}

TEST_F(Module, StoppingGivesBackProcedureStyleSizeAndFont) {
    SubSetOptions(0);
    Add("button", BS_DEFPUSHBUTTON, "push", {7, 11, 98, 37});
    Add("static", SS_SUNKEN, "label");
    Add("static", SS_ICON, "");
    Add("edit", WS_BORDER, "edit");
    Add("listbox", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT);
    // Described separately as well, because a combo box of this style has an edit control of its
    // own inside it.
    const HWND combo =
        Add("combobox", CBS_DROPDOWN | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, "", {5, 45, 99, 160});
    const Rows before = Describe(dialog);
    const Rows comboBefore = Describe(combo);

    Skin();
    const Rows skinned = Describe(dialog);
    // Every window, the dialog included, must really have been changed, or finding the old values
    // again would prove nothing.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NE(skinned[i], before[i]);
    SubTerminate();
    EXPECT_EQ(Describe(dialog), before);
    EXPECT_EQ(Describe(combo), comboBefore);
}

TEST_F(Module, DetachingKeepsOrSetsTheEnabledStateAndLeavesAHiddenControlHidden) {
    const HWND button = Add("button", BS_PUSHBUTTON);
    for (auto [mode, enabled] : {std::pair{SubEnableMode::kKeep, false},
                                 {SubEnableMode::kEnable, true},
                                 {SubEnableMode::kDisable, false}}) {
        SubAttachButton(button, SubEnableMode::kEnable);
        ShowWindow(button, SW_HIDE);
        // Starts from the state that the mode must change: kEnable begins disabled and kDisable
        // begins enabled. For kKeep the button is disabled and has to stay so.
        EnableWindow(button, mode == SubEnableMode::kDisable);
        SubDetachWindow(button, mode);
        EXPECT_EQ(IsWindowEnabled(button) != 0, enabled);
        EXPECT_FALSE(IsWindowVisible(button));
    }
}

TEST_F(Module, EachClassAndStyleGetsItsObjectOrNone) {
    struct Case {
        const char* className;
        DWORD style;
        const std::type_info& object;
        // True when the control is skinned in either pass below, false when it takes the last
        // argument of SubSkinDialogControls to include it. For a control that gets no object the
        // value makes no difference.
        bool withEveryDialog;
    };
    // Marks the cases that expect no object, since no object can have the type void.
    const std::type_info& none = typeid(void);
    const auto objectOf = [&](HWND window) {
        const CSubWnd* object = SubFromHandle(window);
        // Gives the type of the actual object and not of the pointer, because the class is
        // polymorphic.
        return object ? typeid(*object).name() : none.name();
    };
    // The upper-case name shows that class names are compared without regard to case. Owner-drawn
    // buttons and labels are left to their owner, while lists and combo boxes must be owner-drawn
    // and keep their strings.
    for (const Case& c :
         {Case{"BUTTON", BS_GROUPBOX, typeid(CSubBtn), true},
          {"button", BS_OWNERDRAW, none, true},
          {"static", SS_LEFT, typeid(CSubStatic), true},
          {"static", SS_OWNERDRAW, none, true},
          {"edit", 0, typeid(CSubEdit), true},
          {"listbox", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, typeid(CSubListBox), false},
          {"listbox", LBS_OWNERDRAWFIXED, none, false},
          {"combobox", CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, typeid(CSubComboBox), false},
          {"combobox", CBS_HASSTRINGS, none, false}}) {
        SCOPED_TRACE(std::string(c.className) + ' ' + std::to_string(c.style));
        const HWND child = Add(c.className, c.style);
        SubSkinDialogControls(dialog, 0, false);
        EXPECT_STREQ(objectOf(child), (c.withEveryDialog ? c.object : none).name());
        // Runs over the same control a second time, so one that already has its object must come
        // through with the same type.
        SubSkinDialogControls(dialog, 0, true);
        EXPECT_STREQ(objectOf(child), c.object.name());
        DestroyWindow(child);
        EXPECT_FALSE(SubFromHandle(child));
    }
    const HWND other = Add("scrollbar", 0);
    Skin();
    EXPECT_FALSE(SubFromHandle(other));
    // A class that the dialog pass skips can still be attached by hand, and then gets the plain
    // base object.
    SubAttachWindow(other);
    EXPECT_STREQ(objectOf(other), typeid(CSubWnd).name());
    EXPECT_FALSE(SubAttachWindow(nullptr));
}

TEST_F(Module, AClickMayCloseItsDialogWhichStillGetsItsLastMessages) {
    const HWND button = Add("button", BS_PUSHBUTTON, "Close");
    Skin();
    // Watches the object without keeping it alive.
    const std::weak_ptr<CSubWnd> object = SubObjects().Find(button);
    std::string events;
    onDialogMessage = [&](UINT message, WPARAM) {
        if (message == WM_DESTROY) events += "destroy ";
        if (message == WM_NCDESTROY) events += "last ";
        if (message != WM_COMMAND) return;
        // Runs inside the button's own handling of the click, so the button's object must outlive
        // its window until those calls have returned. DestroyWindow sends both last messages
        // before it returns, which puts "destroy last" ahead of "alive".
        DestroyWindow(dialog);
        events += object.expired() ? "deleted" : "alive";
    };
    MoveMouseOver(button);
    ClickMouse();
    EXPECT_EQ(events, "destroy last alive");
    EXPECT_TRUE(object.expired());
    EXPECT_TRUE(SubObjects().Windows().empty());
}

TEST_F(Module, DetachingDoesNotCutOffWhoeverSubclassedTheWindowLater) {
    // A window procedure cannot capture anything, so what it needs is static.
    static WNDPROC next;
    static int seen;
    const HWND edit = Add("edit", 0, "text");
    Skin();
    const WNDPROC later = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) WINAPI {
        ++seen;
        return CallWindowProc(next, window, message, wParam, lParam);
    };
    // `next` is now the skin's procedure and is still called after the module has stopped, so that
    // procedure must go on passing messages to the edit box.
    next = reinterpret_cast<WNDPROC>(SetWindowLong(edit, GWL_WNDPROC, LONG(later)));
    SubTerminate();
    // Messages sent during the stop do not count. Had the skin put back the procedure it found at
    // first, the later one would be bypassed and the count would stay 0.
    seen = 0;
    EXPECT_EQ(winkit::WindowText(edit), "text");
    EXPECT_GT(seen, 0);
}

// Another subclasser may take its procedure out again in any way, also by putting back the one
// that it found before the skin came, which cuts the skin out of the window's way.
TEST_F(Module, ADestroyedWindowLosesItsObjectWhateverBecameOfItsProcedure) {
    static WNDPROC found;
    const WNDPROC other = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) WINAPI {
        return CallWindowProc(found, window, message, wParam, lParam);
    };
    const auto subclass = [&](HWND window) {
        // Holds whatever procedure was in place at that moment: the button's own if the other came
        // first, the skin's if it came later.
        found = reinterpret_cast<WNDPROC>(SetWindowLong(window, GWL_WNDPROC, LONG(other)));
    };
    const auto restore = [](HWND window) { SetWindowLong(window, GWL_WNDPROC, LONG(found)); };
    // In the first order the restored procedure is the one from before the skin, so the window's
    // last message never passes through the skin's procedure, and yet the object has to go.
    const std::pair<const char*, std::function<void(HWND)>> orders[] = {
        {"the other came first and went while skinned",
         [&](HWND window) { subclass(window), SubAttachWindow(window), restore(window); }},
        {"the other came first and stays",
         [&](HWND window) { subclass(window), SubAttachWindow(window); }},
        {"the other came later and went",
         [&](HWND window) { SubAttachWindow(window), subclass(window), restore(window); }},
        {"the other came later and stays",
         [&](HWND window) { SubAttachWindow(window), subclass(window); }},
        {"the skin alone", [&](HWND window) { SubAttachWindow(window); }},
    };
    // An uninvolved window, which must remain the only one with an object after each round.
    const HWND skinned = Add("static", SS_LEFT);
    SubAttachWindow(skinned);
    for (const auto& [order, act] : orders) {
        const HWND button = Add("button", BS_PUSHBUTTON);
        act(button);
        ASSERT_TRUE(SubFromHandle(button)) << order;
        DestroyWindow(button);
        EXPECT_FALSE(SubFromHandle(button)) << order;
        EXPECT_EQ(SubObjects().Windows(), std::vector{skinned}) << order;
        // A new window that comes to have the handle is subclassed afresh, not taken for this one.
        EXPECT_EQ(SubHookWindow(button), nullptr) << order;
    }
}

TEST_F(Module, SettingsTextsListAsManyBaseClassesAsAsked) {
    const HWND button = Add("button", BS_PUSHBUTTON);
    SubSetDlgProps({.nBorderBitmap = 7});
    Skin();
    const std::string rule = std::string(37, '=') + '\n';
    // The argument counts further base classes, so 0 still lists the object's own settings below
    // the heading.
    EXPECT_EQ(SubFromHandle(dialog)->FormatProps(0),
              "CSubDlg" + rule + "bSubclassItems: 0\nnBorderBitmap: 7\n");

    const std::string own = SubFromHandle(button)->FormatProps(0);
    // Three headings follow one another before the first value, all of them already at 0. Colours
    // are written in hexadecimal without leading zeros, so black is 0x0, and points as x,y.
    EXPECT_TRUE(own.starts_with("CSubBtn" + rule + "CSubDlgItem" + rule + "CSubPaint" + rule +
                                "nMainBitmap: 0\nrgbMainColor: 0x5AAAC8\n"));
    EXPECT_NE(own.find("nTextDownMode: 1\nptShadDownOffset: 1,0\nrgbTextHoverFore: 0x0\n"),
              std::string::npos);
    EXPECT_TRUE(own.ends_with("bShowText: 1\n"));
    const std::string all = SubFromHandle(button)->FormatProps(1);
    // Asking for one more class keeps the shorter text unchanged at the front and adds CSubWnd
    // after an empty line.
    EXPECT_TRUE(all.starts_with(own + "\nCSubWnd" + rule + "dwTimer1Period: 0\n"));
    EXPECT_TRUE(all.ends_with("nTipMaxWidth: 400\nnTipMinWidth: 0\n"));
}

}  // namespace
