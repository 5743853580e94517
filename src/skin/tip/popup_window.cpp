#include "skin/tip/popup_window.h"

#include <algorithm>
#include <optional>

#include "skin/drawing/scopes.h"
#include "skin/drawing/shapes.h"
#include "skin/drawing/text_layout.h"
#include "winkit/geometry.h"
#include "winkit/module.h"

namespace {

constexpr UINT_PTR kWatchTimer = 20;
constexpr UINT kWatchPeriodMs = 500;
constexpr int kMaxLines = 200;
constexpr LONG kTextMargin = 3;
constexpr LONG kScreenMargin = 30;
constexpr SIZE kSizeBeforeLayout = {10, 10};

// Who had the focus at the first tick of the newest tip; null is an answer too.
std::optional<HWND> watchedFocus;

CPopupWindow sharedTip;

RECT KeptOnScreen(const RECT& rect) {
    const RECT room = winkit::Shrunk(winkit::WindowRect(GetDesktopWindow()), kScreenMargin);
    const SIZE size = winkit::Size(rect);
    return winkit::RectAt({std::max(0L, std::min(rect.left, winkit::Width(room) - size.cx)),
                           std::max(0L, std::min(rect.top, winkit::Height(room) - size.cy))},
                          size);
}

bool CursorIsAt(POINT point) {
    POINT cursor{};
    GetCursorPos(&cursor);
    return cursor.x == point.x && cursor.y == point.y;
}

}  // namespace

CPopupWindow& SubSharedTip() { return sharedTip; }

bool CPopupWindow::Show(int x, int y, const std::string& text, HWND parent, const LOGFONT* font,
                        COLORREF textColor, COLORREF backColor) {
    Hide();
    watchedFocus.reset();
    text_ = text;
    if (font) props_.lfTipFont = *font;
    if (textColor != 0) props_.rgbTipText = textColor;
    if (backColor != 0) props_.rgbTipBack = backColor;

    const char* windowClass = winkit::RegisterWindowClass("SubPopupWindow", CS_OWNDC);
    const RECT rect = winkit::RectAt({x, y}, kSizeBeforeLayout);
    if (!CreateEx(0, windowClass, "PopupWindow", WS_POPUP, rect, parent)) return false;
    GetCursorPos(&cursorAtShow_);
    const bool watching = SetTimer(Handle(), kWatchTimer, kWatchPeriodMs, nullptr) != 0;
    ShowWindow(Handle(), SW_SHOWNA);
    return watching;
}

// The timer goes with the window.
void CPopupWindow::Hide() { DestroyWindow(); }

SIZE CPopupWindow::LayOutText(HDC dc, const RECT& rect, bool draw) const {
    const SubFontScope font(dc, props_.lfTipFont);
    return CSubTextLayout::Layout(kMaxLines, dc, text_, rect,
                                  {.draw = draw, .lineFeedBreaks = true});
}

void CPopupWindow::OnShowWindow(bool shown) {
    if (shown) {
        const winkit::WindowDc dc(Handle());
        SIZE text = LayOutText(dc.Handle(), {0, 0, props_.nTipMaxWidth, 0}, false);
        text.cx = std::max<LONG>(text.cx, props_.nTipMinWidth);
        textRect_ = winkit::RectAt({kTextMargin, kTextMargin}, text);

        const RECT present = WindowRect();
        const SIZE size{text.cx + 2 * kTextMargin, text.cy + 2 * kTextMargin};
        Move(KeptOnScreen(winkit::RectAt({present.left, present.top}, size)), false);
    }
    Default();
}

void CPopupWindow::OnPaint() {
    const winkit::PaintDc paint(Handle());
    const HDC dc = paint.Handle();
    const SubSystemLook& system = SubSystem();
    const bool plain = system.highContrast;

    SubDrawBox(dc, ClientRect(), plain ? system.window : props_.rgbTipBack,
               plain ? system.windowText : kSubBlack, props_.nTipBorderWidth);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, plain ? system.windowText : props_.rgbTipText);
    LayOutText(dc, textRect_, true);
}

void CPopupWindow::OnMouseMove(UINT, POINT) {
    // Windows also reports a move when a tip merely opens under the resting mouse.
    if (props_.bTipHideOnMove && !CursorIsAt(cursorAtShow_)) Hide();
    Default();
}

void CPopupWindow::OnTimer(UINT_PTR id) {
    if (id != kWatchTimer) {
        Default();
    } else if (!watchedFocus) {
        watchedFocus = GetFocus();
    } else if (GetFocus() == *watchedFocus && !props_.bTipHideOnMove) {
        KillTimer(Handle(), kWatchTimer);
    } else if (GetFocus() != *watchedFocus || !CursorIsAt(cursorAtShow_)) {
        Hide();
    }
}
