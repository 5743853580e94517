#include "skin/objects/sub_wnd.h"

#include "skin/core/defaults.h"
#include "skin/core/environment.h"
#include "skin/core/window_util.h"
#include "skin/drawing/palette.h"
#include "skin/objects/props_text.h"
#include "skin/objects/registry.h"
#include "skin/objects/subclass.h"
#include "skin/tip/popup_window.h"
#include "winkit/gdi.h"

namespace {

constexpr int64_t kMsPerPeriodUnit = 10;
constexpr int kTipOffsetFromCursor = 10;
// The colour request of 16-bit Windows.
constexpr UINT kWmCtlColor = 0x0019;

// The child that a message to `parent` is about; null for other messages.
HWND ChildConcerned(HWND parent, UINT message, LPARAM lParam) {
    const bool asksForColors =
        message == kWmCtlColor || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
    if (asksForColors || message == WM_COMMAND) return reinterpret_cast<HWND>(lParam);
    if (lParam == 0) return nullptr;
    if (message == WM_DRAWITEM) return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    if (message == WM_MEASUREITEM) {
        return GetDlgItem(parent, reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->CtlID);
    }
    return nullptr;
}

void Restart(Deadline& timer, DWORD period, DWORD now) {
    timer.Set(now, period * kMsPerPeriodUnit);
}

// True once in each period.
bool Expires(Deadline& timer, DWORD period, DWORD now) {
    if (period == 0 || !timer.HasPassed(now)) return false;
    Restart(timer, period, now);
    return true;
}

void Play(CSubSound& sound, int id) {
    if (id == 0) return;
    if (!sound.IsLoaded()) sound.Load(SubGetResourceModule(), id);
    sound.Play(true);
}

}  // namespace

CSubWnd::CSubWnd(HWND window) : window_(window), savedStyle_(winkit::WindowStyle(window)) {}

void CSubWnd::OnAttach() {
    SetWndProps(SubGetWndProps());
    ownProc_ = SubHookWindow(window_);
    CacheText();
}

void CSubWnd::OnDetach() {
    // Whether the window shows is its owner's business, not part of the look.
    const DWORD ours = changedStyle_ & ~DWORD{WS_VISIBLE};
    if (!IsDialogWindow(window_)) ChangeStyle(window_, ours, savedStyle_ & ours);
    SubUnhookWindow(window_);
}

void CSubWnd::ChangeOwnStyle(DWORD remove, DWORD add) {
    const DWORD before = winkit::WindowStyle(window_);
    ChangeStyle(window_, remove, add);
    changedStyle_ |= before ^ winkit::WindowStyle(window_);
}

void CSubWnd::SetWndProps(const SubWndProps& props) {
    if (props.nHoverID != props_.nHoverID) hoverSound_.Reset();
    if (props.nClickID != props_.nClickID) clickSound_.Reset();
    props_ = props;
    SubObjects().SetTimed(*this, props.dwTimer1Period != 0 || props.dwTimer2Period != 0);
    if (props.nPopTip != 0) tipText_ = SubLoadString(props.nPopTip);
    SubSharedTip().SetTipProps(props.tip);
}

std::string CSubWnd::GetText() const {
    return SubHasOption(kSubLiveText) ? winkit::WindowText(window_) : text_;
}

const std::string& CSubWnd::GetTextRef() {
    if (SubHasOption(kSubLiveText)) CacheText();
    return text_;
}

void CSubWnd::CacheText() { text_ = winkit::WindowText(window_); }

std::string CSubWnd::FormatProps(int /*level*/) const {
    return PropsText("CSubWnd")
        .Number("dwTimer1Period", props_.dwTimer1Period)
        .Number("dwTimer2Period", props_.dwTimer2Period)
        .Number("bTimer1AfterMove", props_.bTimer1AfterMove)
        .Number("bTimer2AfterMove", props_.bTimer2AfterMove)
        .Number("nPopTip", props_.nPopTip)
        .Number("bFormPopTipFromProps", props_.bFormPopTipFromProps)
        .Number("nBaseClassLevel", props_.nBaseClassLevel)
        .Number("nHoverID", props_.nHoverID)
        .Number("nClickID", props_.nClickID)
        .Number("bAutoSubclass", props_.bAutoSubclass)
        .Number("nTipMaxWidth", props_.tip.nTipMaxWidth)
        .Number("nTipMinWidth", props_.tip.nTipMinWidth)
        .Text();
}

UINT CSubWnd::GetState() const {
    UINT state = 0;
    if (!IsWindowEnabled(window_)) state |= kStateDisabled;
    if (IsHovered()) state |= kStateHovered;
    if (GetFocus() == window_) state |= kStateFocused;
    return state;
}

void CSubWnd::Redraw(const RECT* rect) {
    const RECT area = rect ? *rect : winkit::ClientRect(window_);
    RedrawWindow(window_, &area, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

LRESULT CSubWnd::CallOwnProc(UINT message, WPARAM wParam, LPARAM lParam) const {
    return CallWindowProc(ownProc_, window_, message, wParam, lParam);
}

LRESULT CSubWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            if (OnPaint()) return 0;
            [[fallthrough]];
        case WM_SETTEXT: {
            const LRESULT result = CallOwnProc(message, wParam, lParam);
            CacheText();
            return result;
        }
        case WM_QUERYNEWPALETTE: RealizeSharedPalette(false); return TRUE;
        case WM_PALETTECHANGED:
            if (reinterpret_cast<HWND>(wParam) != window_) RealizeSharedPalette(true);
            break;
    }
    if (const SubWndPtr child = SubObjects().Find(ChildConcerned(window_, message, lParam))) {
        if (const auto answer = child->OnChildNotify(message, wParam, lParam)) return *answer;
    }
    return CallOwnProc(message, wParam, lParam);
}

std::optional<LRESULT> CSubWnd::OnChildNotify(UINT, WPARAM, LPARAM) { return std::nullopt; }

void CSubWnd::RealizeSharedPalette(bool asBackground) {
    const winkit::ClientDc dc(window_);
    const HPALETTE previous = SubSelectPalette(dc.Handle(), asBackground, true);
    RedrawAll();
    if (!previous) return;
    SelectPalette(dc.Handle(), previous, TRUE);
    RealizePalette(dc.Handle());
}

void CSubWnd::RunTimers(DWORD now) {
    if (Expires(tipTimer_, props_.dwTimer1Period, now) &&
        !IsWindowVisible(SubSharedTip().Handle())) {
        OnTimer(SubTimer::kTip, now);
    }
    if (Expires(animationTimer_, props_.dwTimer2Period, now)) OnTimer(SubTimer::kAnimation, now);
}

void CSubWnd::RestartTimersAfterMove(DWORD now) {
    if (props_.dwTimer1Period != 0 && props_.bTimer1AfterMove) {
        Restart(tipTimer_, props_.dwTimer1Period, now);
    }
    if (props_.dwTimer2Period != 0 && props_.bTimer2AfterMove) {
        Restart(animationTimer_, props_.dwTimer2Period, now);
    }
}

void CSubWnd::OnTimer(SubTimer timer, DWORD /*tick*/) {
    if (timer != SubTimer::kTip || !SubObjects().IsHoverObject(*this)) return;
    // The mouse still rests on a button whose click has opened a modal dialog.
    const bool behindModalDialog = !IsWindowEnabled(GetAncestor(window_, GA_ROOT));
    if (behindModalDialog || SubSharedTip().Exists()) return;
    ShowTip(props_.bFormPopTipFromProps ? FormatProps(props_.nBaseClassLevel) : tipText_);
}

void CSubWnd::ShowTip(const std::string& text) const {
    POINT cursor{};
    if (text.empty() || !GetCursorPos(&cursor)) return;
    SubSharedTip().Show(cursor.x + kTipOffsetFromCursor, cursor.y + kTipOffsetFromCursor, text,
                        GetParent(window_));
}

void CSubWnd::PlayHoverSound() { Play(hoverSound_, props_.nHoverID); }
void CSubWnd::PlayClickSound() { Play(clickSound_, props_.nClickID); }
