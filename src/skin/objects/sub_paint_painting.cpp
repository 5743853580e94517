// How a painted object, with the children that it paints, gets onto the screen.
#include <algorithm>

#include "skin/core/window_util.h"
#include "skin/drawing/scopes.h"
#include "skin/objects/registry.h"
#include "skin/objects/sub_paint.h"

using winkit::ClientRect;
using winkit::Height;
using winkit::Width;

namespace {

// Larger areas are painted in bands, which bounds the size of the memory bitmap.
constexpr int64_t kMaxUnbandedPixels = 350000;
constexpr int kBandCount = 4;

LONG BandHeight(const RECT& update) {
    const bool large = int64_t{Width(update)} * Height(update) > kMaxUnbandedPixels;
    return large ? Height(update) / kBandCount + 1 : Height(update);
}

// Copies between two contexts that use the same logical coordinates.
void CopyArea(HDC to, HDC from, const RECT& area) {
    BitBlt(to, area.left, area.top, Width(area), Height(area), from, area.left, area.top, SRCCOPY);
}

// The part of `rect` that a visible child covers, both in the parent's client coordinates.
std::optional<RECT> OverlapWith(HWND child, const RECT& rect) {
    const RECT place = winkit::RectInParent(child);
    RECT overlap{};
    if (!IsWindowVisible(child) || !IntersectRect(&overlap, &place, &rect)) return std::nullopt;
    return overlap;
}

}  // namespace

std::shared_ptr<CSubPaint> CSubPaint::PainterOf(HWND window) {
    std::shared_ptr<CSubPaint> object = SubObjects().Find<CSubPaint>(window);
    return object && !object->PaintsItself() ? object : nullptr;
}

bool CSubPaint::IsPaintedByParent() const {
    return PainterOf(ContainerOf(GetSafeHwnd())) && !GetWindow(GetSafeHwnd(), GW_CHILD);
}

void CSubPaint::Redraw(const RECT* rect) {
    const HWND window = GetSafeHwnd();
    const RECT area = rect ? *rect : ClientRect(window);
    if (IsPaintedByParent()) {
        const HWND parent = ContainerOf(window);
        const RECT inParent = MapRect(area, window, parent);
        PainterOf(parent)->Redraw(&inParent);
    }
    // With kSubSelfPaint the parent only renews the background.
    if (!IsPaintedByParent() || SubHasOption(kSubSelfPaint)) InvalidateRect(window, &area, FALSE);
}

void CSubPaint::UpdateNow() {
    if (IsPaintedByParent()) {
        PainterOf(ContainerOf(GetSafeHwnd()))->UpdateNow();
    } else {
        UpdateWindow(GetSafeHwnd());
    }
}

void CSubPaint::Repaint() {
    RedrawAll();
    UpdateNow();
}

bool CSubPaint::OnPaint() {
    RECT update{};
    if (SubHasOption(kSubPassive) || PaintsItself()) return false;
    if (!GetUpdateRect(GetSafeHwnd(), &update, FALSE)) return false;

    if (IsPaintedByParent() && !SubHasOption(kSubSelfPaint)) {
        Redraw(&update);
        // Not by BeginPaint, which may take the area out of the parent's update region again.
        ValidateRect(GetSafeHwnd(), nullptr);
    } else {
        const winkit::PaintDc dc(GetSafeHwnd());
        PaintAll(dc.Handle(), update);
    }
    return true;
}

void CSubPaint::PaintAll(HDC dc, const RECT& update) {
    const bool alone = SubHasOption(kSubSelfPaint);
    if (IsRectEmpty(&update) || (IsPaintedByParent() && !alone)) return;
    const SubPaletteScope screenState(dc);
    if (!firstPaint_) ClipToVisible(dc, update);

    const LONG bandHeight = BandHeight(update);
    const winkit::Bitmap bitmap(dc, Width(update), bandHeight);
    const winkit::MemoryDc memory(dc, bitmap.Handle());
    for (LONG top = update.top; top < update.bottom; top += bandHeight) {
        const RECT band{update.left, top, update.right, std::min(top + bandHeight, update.bottom)};
        const SubPaletteScope bandState(memory.Handle());
        SetWindowOrgEx(memory.Handle(), band.left, band.top, nullptr);
        if (alone) CopyArea(memory.Handle(), dc, band);
        PaintBackground(memory.Handle(), band);
        if (!alone) PaintChildren(memory.Handle(), band);
        CopyArea(dc, memory.Handle(), band);
    }
    firstPaint_ = false;
}

void CSubPaint::ClipToVisible(HDC dc, const RECT& rect) const {
    for (const HWND child : ChildrenOf(GetSafeHwnd())) {
        const std::optional<RECT> overlap = OverlapWith(child, rect);
        if (!overlap || PainterOf(child)) continue;
        ExcludeClipRect(dc, overlap->left, overlap->top, overlap->right, overlap->bottom);
    }
}

void CSubPaint::PaintChildren(HDC dc, const RECT& rect) {
    std::vector<HWND> children = ChildrenOf(GetSafeHwnd());
    std::reverse(children.begin(), children.end());  // The topmost is painted last.
    for (const HWND child : children) {
        if (const auto overlap = OverlapWith(child, rect)) PaintChild(dc, child, *overlap);
    }
}

void CSubPaint::PaintChild(HDC dc, HWND child, const RECT& overlap) {
    const RECT inChild = MapRect(overlap, GetSafeHwnd(), child);
    ValidateRect(child, &inChild);

    if (const std::shared_ptr<CSubPaint> painter = PainterOf(child)) {
        const CSubSavedDC saved(dc);
        IntersectClipRect(dc, overlap.left, overlap.top, overlap.right, overlap.bottom);
        OffsetWindowOrgEx(dc, inChild.left - overlap.left, inChild.top - overlap.top, nullptr);
        painter->PaintBackground(dc, inChild);
        painter->PaintChildren(dc, inChild);
    } else if (!SubHasOption(kSubNoChildRedraw)) {
        RedrawWindow(child, &inChild, nullptr,
                     RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    }
}

void CSubPaint::PaintBackground(HDC dc, const RECT& rect) {
    const int mode = EffectivePaintMode();
    if (mode == kPaintSolid || mode == kPaintPlain) {
        winkit::FillSolid(dc, rect, SolidColor());
    } else if (mode == kPaintTiled || mode == kPaintStretched || mode == kPaintAtOrigin) {
        SubDrawBitmap(dc, SubStripCell(dc, props_.nMainBitmap).GetBitmap(),
                      mode == kPaintTiled ? rect : ClientRect(GetSafeHwnd()), BitmapMode(),
                      std::nullopt, /*disabled=*/false, /*alignToOrigin=*/true);
    }
}

SubBitmapMode CSubPaint::BitmapMode() const {
    switch (props_.nPaintMode) {
        case kPaintTiled: return SubBitmapMode::kTile;
        case kPaintStretched: return SubBitmapMode::kStretch;
        default: return SubBitmapMode::kAtOrigin;
    }
}

COLORREF CSubPaint::SolidColor() const {
    const SubSystemLook& system = SubSystem();
    if (!system.highContrast) return props_.rgbMainColor;
    switch (textState_) {
        case TextState::kHot: return system.middleGray;
        case TextState::kPushed: return system.lightGray;
        default: return system.window;
    }
}
