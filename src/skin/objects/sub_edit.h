// The skin object of an edit box. It answers the colour requests that the skinned parent hands
// back to it.
#pragma once

#include "skin/objects/sub_wnd.h"
#include "winkit/gdi.h"

class CSubEdit : public CSubWnd {
public:
    explicit CSubEdit(HWND window);

    std::optional<LRESULT> OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    const SubEditProps ordinary_;
    const SubEditProps readOnly_;
    winkit::Brush brush_;
    COLORREF brushColor_ = CLR_INVALID;
};
