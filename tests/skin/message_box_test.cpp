/*
 * Runs the skinned message box as a user would and checks its answer, layout, sound, help and
 * plain fallback. Each scripted test hands Run a callback, which the responder calls once a box
 * with the caption "Box" is up; the callback inspects the box and must close it, since
 * SubMessageBox returns only then. Beeps and help calls go to replacements that record their
 * arguments in static members for the test to compare.
 */
#include "skin/message_box.h"

#include "phrasectl/art/art_ids.h"
#include "phrasectl/control/skin_look.h"
#include "skin/core/services.h"
#include "skin/message_box_ids.h"
#include "skin/objects/sub_paint.h"
#include "skin/skin_fixture.h"
#include "support/dialog_responder.h"
#include "winkit/application.h"

namespace {

class SkinnedMessageBox : public SkinTest {
protected:
    SkinnedMessageBox() {
        InstallSkinLook();
        SubSetMessageBoxId(IDD_MESSAGE_BOX);
        SubServices().beep = [](UINT sound) WINAPI -> BOOL {
            lastBeep = sound;
            return TRUE;
        };
        // A lambda can become a plain function pointer only if it captures nothing, so the
        // recorded values have to live in static members.
        SubServices().showHelp = [](HWND, const char*, UINT command, ULONG_PTR data)
                                     WINAPI -> BOOL {
            lastHelp = {command, data};
            return TRUE;
        };
    }

    // `act` plays the user, and must close the box.
    int Run(UINT style, std::function<void(HWND)> act, DWORD helpId = 0,
            const std::string& text = "Text") {
        // Has to come before the call below, which blocks until the box is closed.
        responder.When("Box", std::move(act));
        return SubMessageBox(text.c_str(), "Box", style, helpId);
    }

    // Only posts: the box's own loop must see the key.
    static void Press(UINT key) { PostMessage(GetFocus(), WM_KEYDOWN, key, 1); }

    static inline UINT lastBeep;
    static inline std::pair<UINT, DWORD> lastHelp;
    DialogResponder responder;
};

// In tab order.
std::vector<HWND> ShownButtons(HWND box) {
    // Hidden buttons are left out, so the first and last entries are the outer buttons that the
    // user sees.
    std::vector<HWND> buttons = ChildWindows(box);
    std::erase_if(buttons,
                  [](HWND child) { return !HasClass(child, "button") || !IsWindowVisible(child); });
    return buttons;
}

// Null when the box shows no icon.
HWND IconOf(HWND box) { return GetDlgItem(box, 0xFFFF); }

TEST_F(SkinnedMessageBox, TheStyleChoosesButtonsIconBeepAndWhatEnterAnswers) {
    struct Case {
        UINT style;
        const char* buttons;
        int result;
    };
    // Enter answers with the default button, so MB_OKCANCEL with MB_DEFBUTTON2 gives IDCANCEL.
    // Asking for a second button where there is only one still gives OK, and so does 7, which
    // names no set of buttons.
    for (const Case& c : {Case{MB_OK, "OK ", IDOK},
                          {MB_OK | MB_DEFBUTTON2 | MB_ICONINFORMATION, "OK ", IDOK},
                          {MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING, "OK Cancel ", IDCANCEL},
                          {MB_ABORTRETRYIGNORE | MB_ICONERROR, "&Abort &Retry &Ignore ", IDABORT},
                          {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, "&Abort &Retry &Ignore ", IDIGNORE},
                          {MB_YESNOCANCEL, "&Yes &No Cancel ", IDYES},
                          {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, "&Yes &No ", IDNO},
                          {MB_RETRYCANCEL, "&Retry Cancel ", IDRETRY},
                          {7, "OK ", IDOK}}) {
        SCOPED_TRACE(c.style);
        const int result = Run(c.style, [&](HWND box) {
            std::string buttons;
            for (const HWND button : ShownButtons(box)) buttons += winkit::WindowText(button) + ' ';
            EXPECT_EQ(buttons, c.buttons);
            EXPECT_EQ(IconOf(box) != nullptr, (c.style & MB_ICONMASK) != 0);
            Press(VK_RETURN);
        });
        EXPECT_EQ(result, c.result);
        // The sound is the icon part of the style alone, thus 0 for a box without an icon.
        EXPECT_EQ(lastBeep, c.style & MB_ICONMASK);
    }
    // Escape gives IDCANCEL even though this box has no Cancel button.
    EXPECT_EQ(Run(MB_OK, [](HWND) { Press(VK_ESCAPE); }), IDCANCEL);
    EXPECT_FALSE(SubGetDlgProps().bSubclassItems);
    EXPECT_TRUE(SubObjects().Windows().empty());
}

TEST_F(SkinnedMessageBox, FitsAroundAShortOrALongText) {
    // One text is far shorter than the row of buttons and the other has 660 characters, so each of
    // the two rows gets to decide the width.
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "many words ";
    for (const std::string& text : {std::string("Hi"), longText}) {
        const auto check = [](HWND box) {
            // A later layout must keep to the new size.
            SubSysColorChange();
            const RECT client = winkit::ClientRect(box);
            const RECT label = winkit::RectInParent(GetDlgItem(box, IDC_SUBMSG_TEXT));
            const RECT icon = winkit::RectInParent(IconOf(box));
            const RECT yes = winkit::RectInParent(ShownButtons(box).front());
            const RECT no = winkit::RectInParent(ShownButtons(box).back());
            // The wider of the two rows, icon with text or buttons, keeps a margin of 15, and the
            // other is centred. Centring may be off by one pixel where the space left over is odd.
            EXPECT_EQ(std::min(icon.left, yes.left), 15);
            EXPECT_NEAR(icon.left, client.right - label.right, 1);
            EXPECT_NEAR(yes.left, client.right - no.right, 1);
            EXPECT_NEAR(winkit::Center(icon).y, winkit::Center(label).y, 1);
            // Half an icon's width separates the two: with an icon 32 wide the text starts 48 from
            // the icon's left edge.
            EXPECT_EQ(label.left - icon.left, winkit::Width(icon) * 3 / 2);
            EXPECT_EQ(no.left - yes.right, 15);
            // The text row counts as at least two icons high, so with an icon 32 high and a short
            // text the buttons start at 2 * 32 + 30 = 94.
            EXPECT_EQ(yes.top, std::max(winkit::Height(label), 2 * winkit::Height(icon)) + 30);
            EXPECT_EQ(client.bottom - yes.bottom, 15);
            EXPECT_NEAR(winkit::Center(winkit::WindowRect(box)).x,
                        GetSystemMetrics(SM_CXSCREEN) / 2, 1);

            const auto pointsOf = [box](int id) {
                return SubPaintFromHandle(GetDlgItem(box, id))->GetPaintProps().lfFont.lfHeight;
            };
            EXPECT_EQ(pointsOf(IDC_SUBMSG_TEXT), pointsOf(IDC_SUBMSG_YES) - 2);
            ClickButton(box, IDC_SUBMSG_NO);
        };
        EXPECT_EQ(Run(MB_YESNO | MB_ICONQUESTION, check, 0, text), IDNO);
    }
}

TEST_F(SkinnedMessageBox, HelpOpensItsTopicOrTheIndexAndLeavesTheBoxOpen) {
    const auto helpThenOk = [](HWND box) {
        ClickButton(box, IDC_SUBMSG_HELP);
        // The help id is offset by 65536, so 5 arrives as 65541. The later click on OK works only
        // if help left the box open.
        EXPECT_EQ(lastHelp, (std::pair<UINT, DWORD>{HELP_CONTEXT, 65541}));
        ClickButton(box, IDC_SUBMSG_OK);
    };
    EXPECT_EQ(Run(MB_OKCANCEL, helpThenOk, 5), IDOK);
    Run(MB_OK, [](HWND box) {
        // This box was given no help id, so the request opens the index.
        SendMessage(box, WM_HELP, 0, 0);
        ClickButton(box, IDC_SUBMSG_OK);
    });
    EXPECT_EQ(lastHelp.first, UINT{HELP_INDEX});
}

TEST_F(SkinnedMessageBox, WorksWithoutTheSkinButNotWithoutItsTemplate) {
    SubTerminate();
    EXPECT_EQ(SubMessageBox("Text", ""), IDOK);
    EXPECT_EQ(SubMessageBox(nullptr, "Caption"), IDOK);
    // An empty caption is replaced by the application's name, and a null text is shown as an empty
    // one.
    EXPECT_EQ(responder.TakeBoxes(),
              (std::vector<ShownBox>{{CWinApp::AppName(), "Text"}, {"Caption", ""}}));
    SubSetMessageBoxId(ID_MISSING);
    // -1 is no button's id, so a caller can tell this failure from an answer.
    EXPECT_EQ(SubMessageBox("Text"), -1);
}

}  // namespace
