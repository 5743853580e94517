// The phrase list of the built control: its rows and tips, copying and dragging.

#include "control_fixture.h"
#include "winkit/geometry.h"
#include "winkit/ole/com_object.h"
#include "winkit/window_query.h"

namespace {

using namespace sample;

// Stands in for a host document that accepts drops. It notes the effects that the drag allows and
// the text that it delivers.
class DropTarget final : public SimpleComObject<IDropTarget> {
public:
    STDMETHODIMP DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        // On entry this holds what the source allows. Left unchanged, it accepts that as it is.
        offered = *effect;
        return S_OK;
    }
    STDMETHODIMP DragOver(DWORD, POINTL, DWORD*) override { return S_OK; }
    STDMETHODIMP DragLeave() override { return S_OK; }
    STDMETHODIMP Drop(IDataObject* data, DWORD, POINTL, DWORD*) override {
        FORMATETC format{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        if (FAILED(data->GetData(&format, &medium))) return E_FAIL;
        // The text has to be read between lock and unlock, and before the medium is released, for
        // the pointer is not valid afterwards.
        dropped.push_back(static_cast<const char*>(GlobalLock(medium.hGlobal)));
        GlobalUnlock(medium.hGlobal);
        ReleaseStgMedium(&medium);
        return S_OK;
    }

    DWORD offered = DROPEFFECT_NONE;
    Texts dropped;
};

class PhraseList : public ControlFixture {
protected:
    PhraseList() {
        // 40 times 12 characters and the last 4 make 484, far more than two lines of the list
        // hold. The tests find this phrase in row 3.
        for (int i = 0; i < 40; ++i) longPhrase_ += "Many words. ";
        longPhrase_ += "End.";
        folder_.AddPhrases("SKILL", longPhrase_).Write();
        control_->Open();
        RegisterDragDrop(editor_, target_.Get());
    }
    ~PhraseList() override { RevokeDragDrop(editor_); }

    static HWND List() { return Item(IDC_PHRASES); }
    static RECT RowRect(int line) {
        RECT rect{};
        SendMessageA(List(), LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    static HWND Tip() { return FindTopWindow("PopupWindow"); }

    // These move the real pointer, for a drag follows nothing else.
    static void MoveMouse(HWND window, POINT point) {
        ClientToScreen(window, &point);
        SetCursorPos(point.x, point.y);
        mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
    }
    // Presses a button on a row, waits, moves a little to start the drag, and then moves on to the
    // editor. The waits let the list handle each real mouse event before the next one comes.
    void DragToHost(int line, DWORD press, DWORD release) {
        MoveMouse(List(), winkit::Center(RowRect(line)));
        PumpFor(100);
        mouse_event(press, 0, 0, 0, 0);
        PumpFor(100);
        MoveMouse(List(), {winkit::Center(RowRect(line)).x + 5, winkit::Center(RowRect(line)).y});
        PumpFor(50);

        // The drag runs a loop of its own, so a timer lets go of the button.
        static DWORD pendingRelease;
        // Static because a timer callback cannot capture. The callback sets it to 0 as it releases
        // the button, and that ends the wait below.
        pendingRelease = release;
        // Must be set before the pointer moves on, since the pumping below may not return until
        // the drag is over.
        SetTimer(nullptr, 0, 700, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
            KillTimer(nullptr, timer);
            mouse_event(std::exchange(pendingRelease, 0), 0, 0, 0, 0);
        });
        MoveMouse(editor_, {10, 10});
        PumpUntil([] { return pendingRelease == 0; });
        PumpFor(100);
    }

    // A popup in the corner of the screen, so that {10, 10} lies inside it. As a member it exists
    // before the constructor's body registers it as a target.
    const HWND editor_ = CreateWindowA("EDIT", "", WS_POPUP | WS_VISIBLE, 0, 0, 90, 40,
                                       host_.Handle(), nullptr, nullptr, nullptr);
    std::string longPhrase_;
    ComPtr<DropTarget> target_ = MakeCom<DropTarget>();
};

TEST_F(PhraseList, ALongPhraseTakesTwoLinesAndNoMore) {
    const LONG one = winkit::Height(RowRect(0)), two = winkit::Height(RowRect(3));
    EXPECT_GT(two, one);
    EXPECT_LT(two, 2 * one);
    Choose(IDC_SECTION, kLanguages);
    EXPECT_LE(winkit::Height(RowRect(0)), one);
    // The languages stand in columns of 5/16 of the list's width: 100 pixels in a list of 320.
    EXPECT_EQ(winkit::Width(RowRect(0)), winkit::Width(winkit::WindowRect(List())) * 5 / 16);
}

TEST_F(PhraseList, ATipShowsTheWholePhraseOrOnTheMarkerTheDragHint) {
    const auto tipAt = [](POINT point) {
        MoveMouse(List(), point);
        // Gives the list time to take down the tip of the previous spot, which the search for a
        // tip window would otherwise find at once. If none comes within 1.5 seconds, the empty
        // rectangle has height 0.
        PumpFor(100);
        return PumpUntil(Tip, 1500) ? winkit::WindowRect(Tip()) : RECT{};
    };
    const POINT center = winkit::Center(RowRect(3));
    const RECT phraseTip = tipAt(center);
    const RECT dragTip = tipAt({6, center.y});
    EXPECT_GT(winkit::Height(dragTip), 0);
    EXPECT_GT(winkit::Height(phraseTip), 3 * winkit::Height(dragTip));
    // Just above the bottom edge of the list, where no row lies and no tip may come.
    EXPECT_EQ(winkit::Height(tipAt({center.x, winkit::ClientRect(List()).bottom - 2})), 0);
    EXPECT_EQ(GetCapture(), nullptr);

    PressKey(List(), VK_SPACE);
    EXPECT_TRUE(Tip());
    PressKey(List(), VK_DOWN);
    EXPECT_FALSE(Tip());
}

TEST_F(PhraseList, ControlCCopiesTheSelectedPhrase) {
    constexpr WPARAM kControlC = 3;
    SelectLine(List(), 1);
    SendMessageA(List(), WM_CHAR, kControlC, 0);
    // With nothing selected, the second Control+C must leave the clipboard as the first one filled
    // it.
    SelectLine(List(), -1);
    SendMessageA(List(), WM_CHAR, kControlC, 0);
    EXPECT_EQ(ClipboardText(), "Works well in a team!");
}

TEST_F(PhraseList, EitherButtonDragsThePhraseIntoTheHost) {
    DragToHost(2, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(target_->offered, DWORD{DROPEFFECT_COPY});
    Choose(IDC_SECTION, kLanguages);
    DragToHost(0, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    // The phrase arrives with a line feed added, whichever button dragged it.
    EXPECT_EQ(target_->dropped, (Texts{"Punctual\n", "Dutch\n"}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PhraseList, ADragNeedsAButtonThatIsDownAndInRowsAMomentsWait) {
    // Armed, the list keeps moves from the list box, which would select the row under the pointer.
    const auto lineAfterPressAndMove = [] {
        SendMouse(List(), WM_LBUTTONDOWN, winkit::Center(RowRect(0)), MK_LBUTTON);
        SendMouse(List(), WM_MOUSEMOVE, winkit::Center(RowRect(1)), MK_LBUTTON);
        SendMouse(List(), WM_LBUTTONUP, winkit::Center(RowRect(1)));
        return SelectedLine(List());
    };
    // In rows a move straight after the press comes too early to arm a drag, so the list box gets
    // it and selects row 1. Among the languages the press arms at once, and the selection stays on
    // row 0.
    EXPECT_EQ(lineAfterPressAndMove(), 1);
    Choose(IDC_SECTION, kLanguages);
    EXPECT_EQ(lineAfterPressAndMove(), 0);

    // With the real pointer over the editor, a drag wrongly started by the next move, which has no
    // button down, would enter the target and change what it was offered.
    MoveMouse(editor_, {10, 10});
    SendMouse(List(), WM_MOUSEMOVE, {-50, -50});
    EXPECT_EQ(target_->offered, DWORD{DROPEFFECT_NONE});
}

}  // namespace
