#include "skin/objects/sub_static.h"

#include "skin/core/window_util.h"
#include "skin/drawing/caption.h"
#include "skin/drawing/scopes.h"
#include "skin/drawing/shapes.h"
#include "skin/objects/props_text.h"

namespace {

constexpr DWORD kBasicTypeMask = 0x0F;
constexpr int kTabChars = 4;

// In the order of the three rectangle styles, and of the three frame styles.
constexpr COLORREF kShades[] = {kSubBlack, kSubLightGray, kSubWhite};

}  // namespace

void SubSilenceStatic(CSubWnd& object) { object.ChangeOwnStyle(kBasicTypeMask, SS_OWNERDRAW); }

bool CSubStatic::Suits(HWND window) {
    const DWORD type = winkit::WindowStyle(window) & SS_TYPEMASK;
    return type != SS_USERITEM && type != SS_OWNERDRAW;
}

void CSubStatic::OnAttach() {
    CSubDlgItem::OnAttach();
    if (!SubHasOption(kSubPassive)) {
        // A picture is handed out only by a static of its type.
        const bool holdsPicture = Type() == SS_ICON || Type() == SS_BITMAP || PaintsItself();
        if (!holdsPicture) SubSilenceStatic(*this);
        ChangeOwnStyle(SS_SUNKEN, 0);
    }
    ApplyDialogFont();
}

std::string CSubStatic::FormatProps(int level) const {
    return PropsText("CSubStatic").Text() + CSubDlgItem::FormatProps(level);
}

UINT CSubStatic::GetDrawTextFormat() const {
    const UINT base = DT_EXPANDTABS | DT_WORDBREAK | (SavedStyle() & SS_NOPREFIX ? DT_NOPREFIX : 0);
    switch (Type()) {
        case SS_CENTER: return base | DT_CENTER;
        case SS_RIGHT: return base | DT_RIGHT;
        case SS_LEFTNOWORDWRAP: return base | DT_SINGLELINE;
        case SS_USERITEM:
        case SS_OWNERDRAW:
        case SS_ENHMETAFILE:
        case SS_ETCHEDHORZ:
        case SS_ETCHEDVERT: return 0;
        default: return Type() > SS_ETCHEDFRAME ? 0 : base;
    }
}

SIZE CSubStatic::GetTextExtent(HDC dc, const LOGFONT* font, bool stripAmpersands) const {
    if (!dc) return {};
    const SubFontScope selected(dc, font ? *font : GetPaintProps().lfFont);
    RECT rect = winkit::ClientRect(GetSafeHwnd());
    const UINT format = GetDrawTextFormat() | DT_CALCRECT | (stripAmpersands ? DT_NOPREFIX : 0);
    DrawText(dc, GetText().c_str(), -1, &rect, format);
    return winkit::Size(rect);
}

std::string CSubStatic::CaptionText() const {
    return SavedStyle() & SS_NOPREFIX ? SubEscapeAmpersand(GetText()) : GetText();
}

HBITMAP CSubStatic::ControlBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(GetSafeHwnd(), STM_GETIMAGE, IMAGE_BITMAP, 0));
}

bool CSubStatic::Resize(const RECT& rect) {
    switch (Type()) {
        case SS_ICON: TakeSize({GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}); break;
        case SS_BITMAP: TakeSize(SubGetBitmapSize(ControlBitmap())); break;
        default: TakeSize(winkit::Size(rect));
    }
    return true;
}

void CSubStatic::PaintBackground(HDC dc, const RECT& /*rect*/) {
    const SubPaletteScope saved(dc);
    const bool sunken = (SavedStyle() & SS_SUNKEN) != 0;
    const bool bordered = (SavedStyle() & WS_BORDER) != 0;
    const RECT client = winkit::ClientRect(GetSafeHwnd());
    const RECT border = winkit::Shrunk(client, sunken ? 1 : 0);

    DrawContent(dc, winkit::Shrunk(border, bordered ? 1 : 0));
    if (bordered) SubDrawFrame(dc, border, kSubBlack);
    if (sunken) DrawSunkenEdge(dc, client);
}

void CSubStatic::DrawContent(HDC dc, const RECT& rect) const {
    const DWORD type = Type();
    if (type == SS_ICON) {
        const auto icon = reinterpret_cast<HICON>(SendMessage(GetSafeHwnd(), STM_GETICON, 0, 0));
        if (icon) DrawIcon(dc, rect.left, rect.top, icon);
    } else if (type == SS_BITMAP) {
        const HBITMAP bitmap = ControlBitmap();
        SubDrawBitmap(dc, bitmap, winkit::RectAt({rect.left, rect.top}, SubGetBitmapSize(bitmap)),
                      SubBitmapMode::kAtOrigin);
    } else if (type >= SS_BLACKRECT && type <= SS_WHITERECT) {
        winkit::FillSolid(dc, rect, kShades[type - SS_BLACKRECT]);
    } else if (type >= SS_BLACKFRAME && type <= SS_WHITEFRAME) {
        SubDrawFrame(dc, rect, kShades[type - SS_BLACKFRAME]);
    } else if (type >= SS_ETCHEDHORZ && type <= SS_ETCHEDFRAME) {
        DrawEtched(dc, rect);
    } else if (GetPaintProps().nPaintMode == kPaintPlain) {
        winkit::FillSolid(dc, rect, GetPaintProps().rgbMainColor);
    } else {
        DrawCaption(dc, &rect, GetDrawTextFormat() | SubTabFormat(kTabChars), nullptr);
    }
}

void CSubStatic::DrawEtched(HDC dc, const RECT& rect) const {
    const auto draw = [&](const RECT& at, COLORREF color) {
        const POINT start{at.left, at.top};
        switch (Type()) {
            case SS_ETCHEDHORZ: SubDrawLines(dc, {start, {at.right, at.top}}, color); break;
            case SS_ETCHEDVERT: SubDrawLines(dc, {start, {at.left, at.bottom}}, color); break;
            default: SubDrawFrame(dc, at, color);
        }
    };
    const RECT shape{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    draw(winkit::Shifted(shape, 1, 1), GetPaintProps().rgbDisabledTextShad);
    draw(shape, GetPaintProps().rgbDisabledTextFore);
}

void CSubStatic::DrawSunkenEdge(HDC dc, const RECT& rect) const {
    const LONG right = rect.right - 1;
    const LONG bottom = rect.bottom - 1;
    SubDrawLines(dc, {{rect.left, bottom}, {right, bottom}, {right, rect.top}},
                 GetPaintProps().rgbDisabledTextShad);
    SubDrawLines(dc, {{rect.left, bottom - 1}, {rect.left, rect.top}, {rect.right, rect.top}},
                 GetPaintProps().rgbDisabledTextFore);
}
