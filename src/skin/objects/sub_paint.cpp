// A painted object's settings, layout and messages.
#include "skin/objects/sub_paint.h"

#include <utility>

#include "skin/core/defaults.h"
#include "skin/core/environment.h"
#include "skin/core/window_util.h"
#include "skin/objects/placements.h"
#include "skin/objects/props_text.h"

namespace {

// Nothing when the text has no such line.
std::optional<std::string> LineOf(const std::string& text, size_t index) {
    size_t start = 0;
    for (; index > 0; --index) {
        start = text.find('\n', start);
        if (start == std::string::npos) return std::nullopt;
        ++start;
    }
    return text.substr(start, text.find('\n', start) - start);
}

RECT WithSize(const RECT& rect, SIZE size) {
    return {rect.left, rect.top, rect.left + size.cx, rect.top + size.cy};
}

bool HasSize(HWND window, SIZE size) {
    const SIZE present = winkit::Size(winkit::WindowRect(window));
    return present.cx == size.cx && present.cy == size.cy;
}

}  // namespace

CSubPaint::CSubPaint(HWND window)
    : CSubWnd(window), windowRect_(winkit::RectInParent(window)), props_(SubGetPaintProps()) {
    LoadBlinkText();
}

void CSubPaint::OnAttach() {
    CSubWnd::OnAttach();
    // A window that is showing already would keep its old look until something uncovers it.
    InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
}

void CSubPaint::OnDetach() {
    // Measured before anything changes the window. A size that the owner has chosen since is not
    // ours to undo.
    const RECT present = SubPlaceOf(GetSafeHwnd());
    const bool sized = takenSize_ && HasSize(GetSafeHwnd(), *takenSize_);
    const RECT place =
        ReleasePlace(present, sized ? WithSize(present, winkit::Size(windowRect_)) : present);
    CSubWnd::OnDetach();
    PutBack(place);
    NotePlace();
    RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void CSubPaint::SetPaintProps(const SubPaintProps& props) {
    props_ = props;
    LoadBlinkText();
    LayOut();
}

void CSubPaint::Place(const RECT& rect) {
    // The owner has chosen this place, so letting go is not to undo it.
    const RECT present = SubPlaceOf(GetSafeHwnd());
    ReleasePlace(present, present);
    windowRect_ = rect;
    SetWindowRect(GetSafeHwnd(), rect);
    LayOut();
}

bool CSubPaint::Resize(const RECT& rect) {
    TakeSize(winkit::Size(rect));
    return true;
}

void CSubPaint::TakeSize(SIZE size) {
    takenSize_ = size;
    // Sizing may send WM_SIZE, which lays a button out again.
    if (HasSize(GetSafeHwnd(), size)) return;
    HoldPlace();
    SetWindowSize(GetSafeHwnd(), size);
    NotePlace();
}

void CSubPaint::HoldPlace() {
    if (!std::exchange(holdsPlace_, true))
        SubPlaces().Hold(GetSafeHwnd(), SubPlaceOf(GetSafeHwnd()));
}

void CSubPaint::NotePlace() const { SubPlaces().Note(GetSafeHwnd(), SubPlaceOf(GetSafeHwnd())); }

RECT CSubPaint::ReleasePlace(const RECT& present, const RECT& undone) {
    if (!std::exchange(holdsPlace_, false)) return undone;
    return SubPlaces().Release(GetSafeHwnd(), present, undone);
}

void CSubPaint::PutBack(const RECT& place) const {
    if (const RECT present = SubPlaceOf(GetSafeHwnd()); !EqualRect(&place, &present)) {
        SetWindowRect(GetSafeHwnd(), place);
    }
}

int CSubPaint::EffectivePaintMode() const {
    return SubSystem().highContrast ? kPaintPlain : props_.nPaintMode;
}

SubTransparency CSubPaint::Transparency() const {
    return props_.bTransparentSwitch ? SubTransparency(props_.rgbTransparentColor) : std::nullopt;
}

LRESULT CSubPaint::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!SubHasOption(kSubPassive)) {
        if (message == WM_ERASEBKGND && !PaintsItself()) return TRUE;
        if (message == WM_SHOWWINDOW && !wParam) firstPaint_ = true;
    }
    return CSubWnd::WindowProc(message, wParam, lParam);
}

void CSubPaint::OnTimer(SubTimer timer, DWORD tick) {
    if (timer == SubTimer::kAnimation && props_.dwTextBlinkDelay != 0) ShowNextBlinkLine();
    CSubWnd::OnTimer(timer, tick);
}

void CSubPaint::LoadBlinkText() {
    if (props_.nBlinkText != 0) blinkText_ = SubLoadString(props_.nBlinkText);
}

void CSubPaint::ShowNextBlinkLine() {
    if (!LineOf(blinkText_, blinkIndex_)) blinkIndex_ = 0;
    SetWindowText(GetSafeHwnd(), LineOf(blinkText_, blinkIndex_++)->c_str());
}

std::string CSubPaint::FormatProps(int level) const {
    PropsText text("CSubPaint");
    text.Number("nMainBitmap", props_.nMainBitmap)
        .Color("rgbMainColor", props_.rgbMainColor)
        .Color("rgbTransparentColor", props_.rgbTransparentColor)
        .Number("bTransparentSwitch", props_.bTransparentSwitch)
        .Number("nPaintMode", props_.nPaintMode)
        .Line("lfFont", "-")
        .Number("lfFont.lfHeight", props_.lfFont.lfHeight)
        .Number("lfFont.lfWeight", props_.lfFont.lfWeight)
        .Line("szFontFaceName", '"' + std::string(props_.lfFont.lfFaceName) + '"');
    for (const auto& [name, state] : {std::pair<std::string, TextState>{"Up", TextState::kNormal},
                                      {"Down", TextState::kPushed},
                                      {"Hover", TextState::kHot}}) {
        const CaptionColors colors = ColorsFor(state);
        text.Color("rgbText" + name + "Fore", colors.fore)
            .Color("rgbText" + name + "Shad", colors.shadow)
            .Color("rgbText" + name + "Back", colors.back)
            .Number("nText" + name + "Mode", colors.backMode)
            .Offset("ptShad" + name + "Offset", colors.shadowOffset);
    }
    text.Color("rgbDisabledTextFore", props_.rgbDisabledTextFore)
        .Color("rgbDisabledTextShad", props_.rgbDisabledTextShad)
        .Color("rgbFocusRectColor", props_.rgbFocusRectColor)
        .Number("bTextOutside", props_.bTextOutside)
        .Number("dwTextBlinkDelay", props_.dwTextBlinkDelay)
        .Number("nBlinkText", props_.nBlinkText)
        .Number("bShowText", props_.bShowText);
    return level > 0 ? text.Text() + '\n' + CSubWnd::FormatProps(level - 1) : text.Text();
}
