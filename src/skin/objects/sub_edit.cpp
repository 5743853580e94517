#include "skin/objects/sub_edit.h"

#include "skin/core/defaults.h"
#include "skin/drawing/palette.h"
#include "winkit/window_query.h"

CSubEdit::CSubEdit(HWND window)
    : CSubWnd(window), ordinary_(SubGetEditProps()), readOnly_(SubGetEditReadOnlyProps()) {}

std::optional<LRESULT> CSubEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return std::nullopt;
    const SubEditProps& props =
        winkit::WindowStyle(GetSafeHwnd()) & ES_READONLY ? readOnly_ : ordinary_;
    const COLORREF back = IsDisabled() ? props.rgbDisabledBack : props.rgbBack;
    if (back != brushColor_) {
        brush_ = winkit::Brush(back);
        brushColor_ = back;
    }

    const auto dc = reinterpret_cast<HDC>(wParam);
    SubSelectPalette(dc, true, true);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, back);
    SetTextColor(dc, IsDisabled() ? props.rgbDisabledText : props.rgbText);
    return reinterpret_cast<LRESULT>(brush_.Handle());
}
