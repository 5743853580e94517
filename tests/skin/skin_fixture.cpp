#include "skin/skin_fixture.h"

#include "phrasectl/art/art_ids.h"
#include "skin/core/services.h"
#include "winkit/module.h"

namespace {

constexpr POINT kBesideAllWindows{1000, 5};

void ResetDefaults() {
    SubPaintProps paint;
    paint.rgbMainColor = kPaper;
    paint.lfFont.lfQuality = NONANTIALIASED_QUALITY;
    SubBtnProps buttons;
    buttons.PushText.lfFont = buttons.CheckText.lfFont = buttons.RadioText.lfFont =
        buttons.GroupText.lfFont = paint.lfFont;

    SubSetOptions(0);
    SubSetWndProps({});
    SubSetPaintProps(paint);
    SubSetBtnProps(buttons);
    SubSetDlgProps({});
    SubSetListProps({});
    SubSetComboProps({});
    SubSetEditProps({});
    SubSetEditReadOnlyProps({});
}

}  // namespace

SkinTest::SkinTest() {
    MoveMouseAway();
    ResetDefaults();
    SubSystem() = {};
    EXPECT_TRUE(Start());
}

SkinTest::~SkinTest() {
    SubTerminate();
    SubServices() = {};
}

bool SkinTest::Start() { return SubInitialize(IDB_PALETTE, winkit::ModuleInstance()); }

void SkinTest::UseHighContrast(COLORREF text, COLORREF window) {
    SubSystem().highContrast = true;
    SubUseSystemColors(text, window);
}

SkinDialogTest::SkinDialogTest()
    : dialog(
          CreateDialog(winkit::ModuleInstance(), MAKEINTRESOURCE(IDD_BLANK), nullptr, DialogProc)) {
    SubSetOptions(kSubNoRescale);
    SetForegroundWindow(dialog);
    PumpMessages();
}

SkinDialogTest::~SkinDialogTest() {
    onDialogMessage = nullptr;
    DestroyWindow(dialog);
}

HWND SkinDialogTest::Add(const char* className, DWORD style, const char* text, const RECT& rect) {
    return CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                        winkit::Width(rect), winkit::Height(rect), dialog,
                        reinterpret_cast<HMENU>(nextId_++), nullptr, nullptr);
}

INT_PTR CALLBACK SkinDialogTest::DialogProc(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (onDialogMessage) onDialogMessage(message, wParam);
    return FALSE;
}

void MoveMouseTo(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
    // The display reports the move once more, a little later. Reading a pixel waits for the
    // display, so that this echo cannot arrive after the next move.
    GetPixel(winkit::ClientDc(nullptr).Handle(), 0, 0);
    PumpFor(30);
}

void MoveMouseOver(HWND window) {
    const POINT center = winkit::Center(winkit::WindowRect(window));
    // The module ignores a move to the point where it last saw the mouse, even in an earlier test.
    MoveMouseTo({center.x - 1, center.y});
    MoveMouseTo(center);
}

void MoveMouseAway() { MoveMouseTo(kBesideAllWindows); }

void MouseButtons(DWORD events) {
    mouse_event(events, 0, 0, 0, 0);
    PumpMessages();
}
