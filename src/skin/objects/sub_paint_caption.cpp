// How a painted object measures and draws its window's text.
#include "skin/drawing/caption.h"
#include "skin/drawing/scopes.h"
#include "skin/drawing/text_layout.h"
#include "skin/objects/sub_paint.h"
#include "winkit/geometry.h"

SIZE CSubPaint::GetTextExtent(HDC dc, const LOGFONT* font, bool stripAmpersands) const {
    if (!dc) return {};
    const SubFontScope selected(dc, font ? *font : props_.lfFont);
    return CSubTextLayout::MeasureWord(dc,
                                       stripAmpersands ? SubStripAmpersand(GetText()) : GetText());
}

UINT CSubPaint::GetDrawTextFormat() const { return DT_CENTER | DT_VCENTER | DT_SINGLELINE; }

CSubPaint::CaptionColors CSubPaint::ColorsFor(TextState state) const {
    const SubPaintProps& p = props_;
    switch (state) {
        case TextState::kHot:
            return {p.rgbTextHoverFore, p.rgbTextHoverShad, p.rgbTextHoverBack, p.nTextHoverMode,
                    p.ptShadHoverOffset};
        case TextState::kPushed:
            return {p.rgbTextDownFore, p.rgbTextDownShad, p.rgbTextDownBack, p.nTextDownMode,
                    p.ptShadDownOffset};
        default:
            return {p.rgbTextUpFore, p.rgbTextUpShad, p.rgbTextUpBack, p.nTextUpMode,
                    p.ptShadUpOffset};
    }
}

void CSubPaint::DrawCaption(HDC dc, const RECT* rect, UINT format, const LOGFONT* font) const {
    if (SubSystem().highContrast) return DrawPlainCaption(dc, rect, format, font);

    CaptionColors colors = ColorsFor(textState_);
    if (IsDisabled()) {
        colors.fore = props_.rgbDisabledTextFore;
        colors.shadow = props_.rgbDisabledTextShad;
        colors.shadowOffset = {1, 1};
    }
    DrawCaptionIn(colors, dc, rect, format, font);
}

void CSubPaint::DrawPlainCaption(HDC dc, const RECT* rect, UINT format, const LOGFONT* font) const {
    const SubSystemLook& system = SubSystem();
    const COLORREF fore =
        IsDisabled() ? SubBlendColors(system.windowText, system.window) : system.windowText;
    DrawCaptionIn({.fore = fore, .back = system.window, .backMode = TRANSPARENT}, dc, rect, format,
                  font);
}

void CSubPaint::DrawCaptionIn(const CaptionColors& colors, HDC dc, const RECT* rect, UINT format,
                              const LOGFONT* font) const {
    const RECT place = rect ? *rect : winkit::RectAt({}, GetTextExtent(dc, nullptr, true));
    const std::string text = CaptionText();
    const CSubSavedDC saved(dc);
    const SubFontScope selected(dc, font ? *font : props_.lfFont);

    SetBkColor(dc, colors.back);
    SetBkMode(dc, colors.backMode);
    if (colors.shadowOffset.x != 0 || colors.shadowOffset.y != 0) {
        SubDrawText(dc, text, place, format, colors.shadow, colors.shadowOffset);
        SetBkMode(dc, TRANSPARENT);
    }
    SubDrawText(dc, text, place, format, colors.fore);
}
