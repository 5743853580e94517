/*
 * Measures and draws text in a device context, and fills areas with a colour. Measuring and
 * drawing share one routine, and with it the font and flags, so that the room reserved for a text
 * fits what is drawn later.
 */
#include "viewer/imagewnd/image_text.h"

#include <algorithm>

#include "viewer/winlayer/gdi_scope.h"

namespace {

// DT_NOPREFIX keeps "&" as a character instead of underlining the next one.
constexpr UINT kCaptionFormat = DT_WORDBREAK | DT_CENTER | DT_NOPREFIX;
constexpr UINT kPlaceholderFormat = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX;

int FormatText(HDC dc, const std::string& text, RECT& area, UINT format) {
    const SavedDcState saved(dc);
    const bool onScreen = GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY;
    SelectObject(dc, GetStockObject(onScreen ? SYSTEM_FONT : DEVICE_DEFAULT_FONT));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    return DrawTextA(dc, text.c_str(), -1, &area, format);
}

}  // namespace

SIZE ImageMeasureText(HDC dc, const std::string& text, SIZE size) {
    if (text.empty()) return size;
    RECT area{0, 0, size.cx, 0};
    FormatText(dc, text, area, kCaptionFormat | DT_CALCRECT);
    // A text of two 16-pixel lines under a picture of 200 by 100 gives 200 by 132, or more width
    // for a long word.
    return {std::max(size.cx, area.right), size.cy + area.bottom};
}

void ImageDrawText(HDC dc, const std::string& text, RECT& area) {
    if (!text.empty()) area.top += FormatText(dc, text, area, kCaptionFormat);
}

void ImageDrawPlaceholder(HDC dc, const std::string& text, RECT area) {
    ImageFill(dc, area);
    FormatText(dc, text, area, kPlaceholderFormat);
}

void ImageFill(HDC dc, const RECT& area, COLORREF color) {
    const COLORREF previous = SetBkColor(dc, color);
    // With no characters to write, ETO_OPAQUE just fills the rectangle with the background colour,
    // without a brush.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, "", 0, nullptr);
    SetBkColor(dc, previous);
}
