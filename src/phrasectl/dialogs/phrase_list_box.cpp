#include "phrasectl/dialogs/phrase_list_box.h"

#include "winkit/clipboard.h"
#include "winkit/ole/keep_alive.h"
#include "winkit/ole/text_drag.h"

namespace {

constexpr UINT_PTR kArmingTimer = 201;
constexpr UINT kArmingMilliseconds = 10;
constexpr UINT kControlC = 3;

}  // namespace

void CPhraseListBox::PreSubclassWindow() {
    drag_ = Drag::kIdle;
    CTwoLineListBox::PreSubclassWindow();
}

void CPhraseListBox::OnLButtonDown(UINT keys, POINT point) {
    StartArming();
    CTwoLineListBox::OnLButtonDown(keys, point);
}

void CPhraseListBox::OnRButtonDown(UINT keys, POINT point) {
    StartArming();
    CTwoLineListBox::OnRButtonDown(keys, point);
}

void CPhraseListBox::OnLButtonUp(UINT keys, POINT point) {
    Disarm();
    CTwoLineListBox::OnLButtonUp(keys, point);
}

void CPhraseListBox::OnRButtonUp(UINT keys, POINT point) {
    Disarm();
    CTwoLineListBox::OnRButtonUp(keys, point);
}

// Columns need no wait: there, a move with the button down would scroll the list away.
void CPhraseListBox::StartArming() {
    drag_ = IsMultiColumn() ? Drag::kArmed : Drag::kIdle;
    SetTimer(Handle(), kArmingTimer, kArmingMilliseconds, nullptr);
}

void CPhraseListBox::Disarm() {
    drag_ = Drag::kIdle;
    KillTimer(Handle(), kArmingTimer);
    ReleaseOwnCapture();
}

void CPhraseListBox::OnTimer(UINT_PTR id) {
    if (id == kArmingTimer) {
        KillTimer(Handle(), kArmingTimer);
        if (drag_ == Drag::kIdle) drag_ = Drag::kArmed;
    }
    CTwoLineListBox::OnTimer(id);
}

void CPhraseListBox::OnMouseMove(UINT keys, POINT point) {
    static RepeatedMoveFilter filter;
    if (filter.IsRepeat(point) || drag_ == Drag::kRunning) return;

    const bool pressed = keys & (MK_LBUTTON | MK_RBUTTON);
    if (!pressed || drag_ == Drag::kIdle) return CTwoLineListBox::OnMouseMove(keys, point);
    if (SelectedText().empty()) return;

    const RECT client = ClientRect();
    if (!PtInRect(&client, point)) return RunDrag(point);
    // A list box follows only the left button beyond its edge by itself.
    if (GetCapture() != Handle()) SetCapture(Handle());
}

void CPhraseListBox::RunDrag(POINT point) {
    const KeepAlive alive(lifetimeOwner_);
    drag_ = Drag::kRunning;
    DragText(SelectedText() + '\n');
    // The drag has swallowed the real release.
    Send(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void CPhraseListBox::OnChar(UINT character) {
    if (character != kControlC) return CTwoLineListBox::OnChar(character);
    const std::string text = SelectedText();
    if (!text.empty()) winkit::SetClipboardText(Handle(), text);
}
