#include "skin/drawing/caption.h"

#include <algorithm>
#include <cstdint>

#include "winkit/geometry.h"

std::string SubStripAmpersand(std::string text) {
    std::erase(text, '&');
    return text;
}

std::string SubEscapeAmpersand(const std::string& text) {
    std::string escaped;
    for (const char character : text) escaped.append(character == '&' ? 2 : 1, character);
    return escaped;
}

LOGFONT SubBoldFont(LOGFONT font) {
    constexpr int64_t kBoldPercent = 157;
    constexpr int64_t kMaxWeight = 1000;
    font.lfWeight =
        static_cast<LONG>(std::clamp<int64_t>(font.lfWeight * kBoldPercent / 100, 0, kMaxWeight));
    return font;
}

void SubDrawText(HDC dc, const std::string& text, const RECT& rect, UINT format, COLORREF color,
                 POINT offset) {
    RECT place = winkit::Shifted(rect, offset.x, offset.y);
    SetTextColor(dc, color);
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &place, format);
}
