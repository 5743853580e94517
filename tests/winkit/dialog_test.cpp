/*
 * Runs a sample dialog modally and modelessly and checks what reaches its members and its window.
 * SampleDialog binds its members to controls in DoDataExchange, and its message map notes each
 * handled event in a list the tests read. Modal runs block, so a DialogResponder is told
 * beforehand what to do once the window appears. Other tests cover an owner-drawn list, centring
 * and the answering of message boxes.
 */
#include "winkit/dialog.h"

#include <gtest/gtest.h>

#include "support/dialog_responder.h"
#include "support/window_driver.h"
#include "test_dialog.h"
#include "winkit/controls.h"
#include "winkit/geometry.h"
#include "winkit/message_loop.h"

namespace {

using Lines = std::vector<std::string>;

// Dialog boxes use the first few values from WM_USER for messages of their own; the offset keeps
// clear of them.
constexpr UINT kPrivateMessage = WM_USER + 21;

class SampleDialog : public CDialog {
public:
    explicit SampleDialog(HWND parent = nullptr) : CDialog(IDD_SAMPLE, parent) {}

    std::string name = "Ann";
    bool agreed = true;
    CListBox choices;
    Lines events;

protected:
    void DoDataExchange(CDataExchange& exchange) override {
        exchange.Control(IDC_CHOICES, choices);
        exchange.Text(IDC_NAME, name);
        exchange.Check(IDC_AGREED, agreed);
    }

    bool OnInitDialog() override {
        // Goes first because AddString needs choices to be bound to its control.
        CDialog::OnInitDialog();
        for (const char* line : {"tea", "coffee"}) choices.AddString(line);
        return true;
    }

    bool RouteMessage(winkit::MessageKey key) override {
        static constexpr winkit::MapEntry<SampleDialog> kMap[] = {
            {winkit::Command(IDC_APPLY), &SampleDialog::OnApply},
            {winkit::Notification(IDC_CHOICES, LBN_DBLCLK), &SampleDialog::OnChoose},
            {winkit::Message(kPrivateMessage), &SampleDialog::OnPrivate},
        };
        // A key found in the map stops here; the others go on to the base class.
        return winkit::Route(*this, kMap, key) || CDialog::RouteMessage(key);
    }

private:
    void OnApply() { events.push_back("apply"); }
    // Relies on the double click having selected the line first.
    void OnChoose() { events.push_back(choices.GetText(choices.GetCurSel())); }
    void OnPrivate() { events.push_back("private"); }
};

class TallList : public CListBox {
public:
    static constexpr LONG kLineHeight = 31;
    Lines drawn;

protected:
    void MeasureItem(MEASUREITEMSTRUCT& item) override { item.itemHeight = kLineHeight; }
    // Noting the text at each drawing lets a test see that a paint really reached the item.
    void DrawItem(const DRAWITEMSTRUCT& item) override { drawn.push_back(GetText(item.itemID)); }
};

TEST(Dialog, ModalRunExchangesDataOnOkAlone) {
    const HostWindow host;
    DialogResponder user;
    // Each round starts with a fresh dialog holding "Ann" and a ticked box. Both rounds make the
    // same edits, so the button alone decides whether "Bob" and the cleared box reach the members.
    for (const int button : {IDCANCEL, IDOK}) {
        SampleDialog dialog(host.Handle());
        // Registered before DoModal, which doesn't return until the dialog has ended.
        user.When("Sample", [&](HWND window) {
            EXPECT_FALSE(IsWindowEnabled(host.Handle()));
            EXPECT_EQ(ItemText(window, IDC_NAME), "Ann");
            SetDlgItemTextA(window, IDC_NAME, "Bob");
            ClickButton(window, IDC_AGREED);
            SendMessageA(window, WM_COMMAND, button, 0);
        });
        EXPECT_EQ(dialog.DoModal(), button);
        EXPECT_EQ(dialog.name, button == IDOK ? "Bob" : "Ann");
        EXPECT_EQ(dialog.agreed, button != IDOK);
        EXPECT_FALSE(dialog.Exists() || dialog.choices.Exists());
    }
}

TEST(Dialog, MissingTemplateFailsAndClaimsNoOtherWindow) {
    CDialog dialog(IDD_SAMPLE + 1);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.Create(nullptr));
    // Created after the failures: an object still waiting for its window would attach itself to
    // this one.
    const HostWindow next;
    EXPECT_FALSE(dialog.Exists());
}

TEST(Dialog, RoutesMessagesAlsoInASecondWindow) {
    SampleDialog dialog;
    // The same object gets a new window in the second round, so its list must be bound and filled
    // afresh.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(dialog.Create(nullptr));
        dialog.Show();
        ClickButton(dialog.Handle(), IDC_APPLY);
        DoubleClickLine(dialog.choices.Handle(), 1);
        dialog.Send(kPrivateMessage);
        // Emptying the list here keeps the first round's events out of the second comparison.
        EXPECT_EQ(std::exchange(dialog.events, {}), (Lines{"apply", "coffee", "private"}));
        dialog.DestroyWindow();
    }
}

TEST(Dialog, ModelessKeysWorkThroughPreTranslation) {
    SampleDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.Show();
    SetFocus(dialog.Item(IDC_NAME));
    // A modeless dialog has no message loop of its own, so Tab and Escape work only if the loop
    // offers it the keys before dispatching them.
    const MessageFilter filter(winkit::PreTranslate);
    PressKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), dialog.Item(IDC_AGREED));
    PressKey(GetFocus(), VK_ESCAPE);
    // Also holds for a destroyed window, so either way of closing passes.
    EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
}

TEST(Dialog, OwnerDrawnListMeasuresAndDrawsItself) {
    SampleDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.Show();
    TallList list;
    // A list of fixed height is measured while it is still being created.
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, {165, 60, 235, 130},
                            dialog.Handle(), 200));
    list.AddString("milk");
    // Drawing happens in response to a paint message, which has to be pumped first.
    PumpMessages();
    EXPECT_EQ(winkit::Height(list.GetItemRect(0)), TallList::kLineHeight);
    ASSERT_FALSE(list.drawn.empty());
    EXPECT_EQ(list.drawn.back(), "milk");
    EXPECT_EQ(list.ItemFromPoint({5, 5}), 0);
    // The single row covers y 0 to 30, so 36 lies inside the list but below its last item.
    EXPECT_EQ(list.ItemFromPoint({5, TallList::kLineHeight + 5}), -1);
}

TEST(Dialog, CentresOnItsOwnerButStaysOnTheScreen) {
    // The host's middle is at x = (-400 + 100) / 2 = -150 and y = (200 + 500) / 2 = 350. Centring
    // would put the dialog off the left edge, so x is held at 0 while y stays centred.
    const HostWindow host("Host", {-400, 200, 100, 500});
    SampleDialog dialog;
    ASSERT_TRUE(dialog.Create(host.Handle()));
    dialog.CenterWindow();
    EXPECT_EQ(dialog.WindowRect().left, 0);
    EXPECT_EQ(winkit::Center(dialog.WindowRect()).y, 350);
}

TEST(DialogResponder, NotesAndAnswersMessageBoxes) {
    DialogResponder user;
    EXPECT_EQ(MessageBoxA(nullptr, "Go on?", "Question", MB_YESNO | MB_ICONQUESTION), IDYES);
    // A box is noted as title, then text, the reverse of the order MessageBoxA takes them in.
    EXPECT_EQ(user.TakeBoxes(), (std::vector<ShownBox>{{"Question", "Go on?"}}));
}

}  // namespace
