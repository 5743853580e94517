// A tool tip: a small popup with a wrapped text. Its window exists only while a tip is shown. It
// goes away by itself when the focus moves or, with bTipHideOnMove, when the mouse does.
#pragma once

#include <string>

#include "skin/core/props.h"
#include "winkit/window.h"

class CPopupWindow : public CWnd {
public:
    void SetTipProps(const SubTipProps& props) { props_ = props; }

    // Replaces the present tip by one at the screen position (x, y), or as near as keeps it on the
    // screen. A font (in points) and colours other than 0 become part of the style.
    bool Show(int x, int y, const std::string& text, HWND parent = nullptr,
              const LOGFONT* font = nullptr, COLORREF textColor = 0, COLORREF backColor = 0);
    void Hide();

    const std::string& GetTipText() const { return text_; }

protected:
    void OnShowWindow(bool shown) override;
    void OnPaint() override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnTimer(UINT_PTR id) override;

private:
    SIZE LayOutText(HDC dc, const RECT& rect, bool draw) const;

    SubTipProps props_;
    std::string text_;
    RECT textRect_{};
    POINT cursorAtShow_{};
};

// The one tip that all skin objects share.
CPopupWindow& SubSharedTip();
