// A skinned button's settings, layout and messages.
#include "skin/objects/sub_btn.h"

#include "skin/core/defaults.h"
#include "skin/core/window_util.h"
#include "skin/drawing/caption.h"
#include "skin/drawing/scopes.h"
#include "skin/objects/props_text.h"
#include "skin/objects/registry.h"
#include "skin/objects/sub_dlg.h"

namespace {

SubPaintProps WithLook(SubPaintProps props, int strip, int paintMode, const SubBtnTextProps& text) {
    static_cast<SubBtnTextProps&>(props) = text;
    if (strip != 0) props.nMainBitmap = strip;
    props.nPaintMode = paintMode;
    return props;
}

void RedrawButton(HWND button) {
    if (const auto skinned = SubObjects().Find<CSubBtn>(button)) {
        skinned->Repaint();
    } else if (button && HasClass(button, "button")) {
        InvalidateRect(button, nullptr, FALSE);
    }
}

// The dialog would redraw the two buttons itself, but it does not know owner-drawn ones as such.
void SetDefaultButton(HWND dialog, int id) {
    const int oldId = LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0));
    if (id == oldId) return;
    SendMessage(dialog, DM_SETDEFID, id, 0);
    RedrawButton(GetDlgItem(dialog, oldId));
    RedrawButton(GetDlgItem(dialog, id));
}

}  // namespace

CSubBtn::CSubBtn(HWND window) : CSubDlgItem(window), kind_(KindOf(SavedStyle())) {}

CSubBtn::Kind CSubBtn::KindOf(DWORD style) {
    switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: return Kind::kPush;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return style & BS_PUSHLIKE ? Kind::kPushLikeCheck : Kind::kCheck;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return Kind::kRadio;
        case BS_GROUPBOX: return Kind::kGroup;
        case BS_USERBUTTON:
        case BS_OWNERDRAW: return Kind::kOwnerDrawn;
        default: return Kind::kUnknown;
    }
}

bool CSubBtn::Suits(HWND window) {
    return KindOf(winkit::WindowStyle(window)) != Kind::kOwnerDrawn;
}

bool CSubBtn::IsPushButton(HWND window) {
    if (const auto skinned = SubObjects().Find<CSubBtn>(window)) {
        return skinned->kind_ == Kind::kPush;
    }
    const Kind kind = KindOf(winkit::WindowStyle(window));
    return HasClass(window, "button") && (kind == Kind::kPush || kind == Kind::kOwnerDrawn);
}

void CSubBtn::OnAttach() {
    CSubDlgItem::OnAttach();
    if (!SubHasOption(kSubPassive)) {
        if (kind_ == Kind::kPush) ChangeOwnStyle(BS_TYPEMASK, BS_OWNERDRAW);
        TakeSettingsOfKind();
    }
    ApplyDialogFont();
}

void CSubBtn::TakeSettingsOfKind() {
    const SubBtnProps& all = SubGetBtnProps();
    SubPaintProps props = GetPaintProps();
    switch (kind_) {
        case Kind::kPushLikeCheck: face_.nPushLikeBitmap = all.nPushLikeBitmap; [[fallthrough]];
        case Kind::kPush:
            props = WithLook(props, all.nPushBitmap, all.nPushPaintMode, all.PushText);
            break;
        case Kind::kCheck:
            props = WithLook(props, all.nCheckBitmap, all.nCheckPaintMode, all.CheckText);
            break;
        case Kind::kRadio:
            props = WithLook(props, all.nRadioBitmap, all.nRadioPaintMode, all.RadioText);
            break;
        case Kind::kGroup: static_cast<SubGroupTextProps&>(props) = all.GroupText; break;
        default: return;
    }
    SetPaintProps(props);
}

std::string CSubBtn::FormatProps(int level) const {
    return PropsText("CSubBtn").Text() + CSubDlgItem::FormatProps(level);
}

UINT CSubBtn::GetState() const {
    const LRESULT button = SendMessage(GetSafeHwnd(), BM_GETSTATE, 0, 0);
    UINT state = CSubDlgItem::GetState();
    if (button & BST_CHECKED) state |= kStateChecked;
    if (button & BST_INDETERMINATE) state |= kStateIndeterminate;
    if (button & BST_PUSHED) state |= kStatePushed;
    return state;
}

bool CSubBtn::Resize(const RECT& rect) {
    const SubPaintProps& props = GetPaintProps();
    const winkit::ClientDc dc(GetSafeHwnd());
    const SubPaletteScope palette(dc.Handle());
    const LOGFONT boldFont = SubBoldFont(props.lfFont);
    const SIZE normal = GetTextExtent(dc.Handle(), nullptr, true);
    const SIZE bold = GetTextExtent(dc.Handle(), &boldFont, true);
    boldCorrection_ = {(bold.cx - normal.cx) / 2, (bold.cy - normal.cy) / 2};

    if (props.nPaintMode != kPaintAtOrigin || props.nMainBitmap == 0) {
        layout_ = LayOutCaption(winkit::Size(rect), bold, SavedStyle());
        return false;
    }
    // The strip may be in the cache already, cut by another grid.
    CSubBitmapCache().ReleaseBitmap(props.nMainBitmap);
    const SIZE image =
        SubGetBitmapSize(SubStripCell(dc.Handle(), props.nMainBitmap, 0, kStateCells).GetBitmap());
    layout_ = LayOutAroundImage(image, bold, SavedStyle(), props.bTextOutside);
    TakeSize(layout_.size);
    return true;
}

LRESULT CSubBtn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool active = !SubHasOption(kSubPassive);
    const bool tracksDefault = active && !SubHasOption(kSubNoDefaultTracking);
    if (message == WM_SIZE && active) LayOut();
    if (message == WM_SETFOCUS && tracksDefault) {
        OnSetFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    }
    if (message == WM_KILLFOCUS && tracksDefault) {
        return OnKillFocus(reinterpret_cast<HWND>(wParam));
    }
    return CSubDlgItem::WindowProc(message, wParam, lParam);
}

void CSubBtn::OnSetFocus(HWND old) {
    const HWND window = GetSafeHwnd();
    if (!IsWindowVisible(window)) {
        if (old != window && IsWindowVisible(old)) SendMessage(old, WM_SETFOCUS, 0, 0);
        return;
    }
    const HWND parent = GetParent(window);
    if (kind_ == Kind::kPush && IsDialogWindow(parent)) {
        SetDefaultButton(parent, GetDlgCtrlID(window));
    }
    RedrawButton(old);
    // The press that brought the focus is about to redraw the button anyway.
    if (!IsMouseButtonDown()) Repaint();
}

LRESULT CSubBtn::OnKillFocus(HWND next) {
    // The control may not hear of the loss, so a press that is under way has to be ended for it.
    if (GetCapture() == GetSafeHwnd()) ReleaseCapture();
    if (IsWindow(next) && !IsWindowVisible(next)) return 0;

    const HWND parent = GetParent(GetSafeHwnd());
    const auto dialog = SubObjects().Find<CSubDlg>(parent);
    if (kind_ == Kind::kPush && dialog) {
        const bool staysOnPushButton = GetParent(next) == parent && IsPushButton(next);
        SetDefaultButton(parent, staysOnPushButton ? GetDlgCtrlID(next) : dialog->GetDefaultId());
        Repaint();
        return 0;
    }
    // Another skinned button redraws this one when it gets the focus.
    if (SubObjects().Find<CSubBtn>(next)) return 0;
    return CSubDlgItem::WindowProc(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next), 0);
}

void CSubBtn::OnHover(bool entered) {
    CSubDlgItem::OnHover(entered);
    if (SubSystem().slowMachine || kind_ == Kind::kGroup) return;
    if (entered) PlayHoverSound();
    Repaint();
}
