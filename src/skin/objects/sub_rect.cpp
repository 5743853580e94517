#include "skin/objects/sub_rect.h"

#include "skin/core/window_util.h"
#include "skin/drawing/scopes.h"
#include "skin/objects/props_text.h"
#include "skin/objects/sub_static.h"

void CSubRect::OnAttach() {
    CSubDlgItem::OnAttach();
    if (!SubHasOption(kSubPassive)) SubSilenceStatic(*this);
    SetRectProps({});
    ApplyDialogFont();
}

void CSubRect::SetRectProps(const SubRectProps& props) {
    props_ = props;
    SetAnimationPeriod(props.dwFramePeriod);
    LayOut();
}

void CSubRect::SetAnimationPeriod(DWORD period) {
    SubWndProps props = GetWndProps();
    props.dwTimer2Period = period;
    SetWndProps(props);
}

CSubBitmapRef CSubRect::FrameCell(HDC dc, int frame) const {
    const int id = GetPaintProps().nMainBitmap;
    if (HasOneCell()) return SubStripCell(dc, id);
    CSubBitmapRef cell;
    CSubBitmapCache().AcquireCell(dc, id, frame, props_.nBmpXDim, props_.nBmpYDim,
                                  props_.nFrameCount, cell);
    return cell;
}

void CSubRect::PaintBackground(HDC dc, const RECT& /*rect*/) {
    if (props_.bSkipHighContrast && SubSystem().highContrast) return;
    if (SubHasOption(props_.dwHideOptions)) return;

    const RECT client = winkit::ClientRect(GetSafeHwnd());
    if (GetPaintProps().nPaintMode == kPaintPlain) {
        winkit::FillSolid(dc, client, GetPaintProps().rgbMainColor);
        return;
    }
    SubDrawBitmap(dc, FrameCell(dc, frame_).GetBitmap(), client, BitmapMode(), Transparency(),
                  IsDisabled());
    if (props_.nBorderBitmap == 0) return;
    SubDrawBorderBitmap(dc, SubStripCell(dc, props_.nBorderBitmap).GetBitmap(), client,
                        Transparency());
}

bool CSubRect::Resize(const RECT& /*rect*/) {
    const SubPaintProps& paint = GetPaintProps();
    if (paint.nPaintMode != kPaintAtOrigin || paint.nMainBitmap == 0) return false;

    // The strip may be in the cache already, cut by another grid.
    CSubBitmapCache().ReleaseBitmap(paint.nMainBitmap);
    const winkit::ClientDc dc(GetSafeHwnd());
    const SubPaletteScope palette(dc.Handle());
    TakeSize(SubGetBitmapSize(FrameCell(dc.Handle(), 0).GetBitmap()));
    return true;
}

void CSubRect::OnTimer(SubTimer timer, DWORD /*tick*/) {
    if (timer != SubTimer::kAnimation || IsDisabled() || HasOneCell()) return;
    if (int64_t{frame_} + 1 < props_.nFrameCount) {
        ++frame_;
    } else if (props_.nAnimateOn == kAnimateOnClick) {
        frame_ = props_.nStillFrame;
        SetAnimationPeriod(0);
    } else {
        frame_ = 0;
    }
    Repaint();
}

bool CSubRect::AnimatesOn(SubAnimateOn event) const {
    return props_.nAnimateOn == event && !HasOneCell() && !SubSystem().slowMachine;
}

void CSubRect::OnHover(bool entered) {
    CSubDlgItem::OnHover(entered);
    if (!AnimatesOn(kAnimateOnHover)) return;
    frame_ = props_.nStillFrame;
    SetAnimationPeriod(entered ? props_.dwFramePeriod : 0);
    RedrawAll();
}

void CSubRect::OnLButtonUp() {
    if (!AnimatesOn(kAnimateOnClick)) return;
    frame_ = props_.nStillFrame;
    SetAnimationPeriod(props_.dwFramePeriod);
    Repaint();
}

std::string CSubRect::FormatProps(int level) const {
    PropsText text("CSubRect");
    text.Number("nBorderBitmap", props_.nBorderBitmap)
        .Number("nPosition", props_.nPosition)
        .Number("nBmpXDim", props_.nBmpXDim)
        .Number("nBmpYDim", props_.nBmpYDim)
        .Number("nFrameCount", props_.nFrameCount)
        .Number("nStillFrame", props_.nStillFrame)
        .Number("dwFramePeriod", props_.dwFramePeriod)
        .Number("nAnimateOn", props_.nAnimateOn);
    return level > 0 ? text.Text() + '\n' + CSubDlgItem::FormatProps(level - 1) : text.Text();
}
