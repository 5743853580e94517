#include "viewer/winlayer/error_box.h"

#include <algorithm>

#include "viewer/records/viewer.h"
#include "viewer/winlayer/font_layer.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

// Selects the title's first font for one scope: a box may interrupt a run of text in another.
class BoxFont {
public:
    explicit BoxFont(Viewer& viewer)
        : viewer_(viewer), saved_(viewer.device.dc), font_(viewer.font), charMap_(viewer.charMap) {
        FontSelect(viewer, 0);
    }
    ~BoxFont() {
        viewer_.font = font_;
        viewer_.charMap = charMap_;
    }
    BoxFont(const BoxFont&) = delete;
    BoxFont& operator=(const BoxFont&) = delete;

private:
    Viewer& viewer_;
    SavedDcState saved_;
    CurrentFont font_;
    const CharTable* charMap_;
};

SIZE TextSize(HDC dc, std::string_view text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

// The stock brush needs no memory, so the box shows even when no brush can be made.
HBRUSH ColoredBrush(HDC dc, COLORREF color) {
    SetDCBrushColor(dc, color);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}  // namespace

SIZE EmbedErrorBoxSize(Viewer& viewer, std::string_view text) {
    const BoxFont font(viewer);
    const TEXTMETRICA& metrics = viewer.font.metrics;
    const LONG width = TextSize(viewer.device.dc, text).cx + 2 * metrics.tmMaxCharWidth;
    const LONG height = 2 * metrics.tmAscent + metrics.tmHeight;
    return {std::clamp<LONG>(width, 0, kMaxObjectExtent),
            std::clamp<LONG>(height, 0, kMaxObjectExtent)};
}

void EmbedDrawErrorBox(Viewer& viewer, std::string_view text, const RECT& box, bool inverted) {
    const BoxFont font(viewer);
    const HDC dc = viewer.device.dc;
    COLORREF ink = GetTextColor(dc);
    COLORREF paper = GetBkColor(dc);
    if (inverted) std::swap(ink, paper);
    FillRect(dc, &box, ColoredBrush(dc, paper));
    FrameRect(dc, &box, ColoredBrush(dc, ink));

    const SIZE size = TextSize(dc, text);
    const int spareX = box.right - box.left - size.cx;
    const int spareY = box.bottom - box.top - size.cy;
    if (spareX < 0 || spareY < 0) return;
    SetTextColor(dc, ink);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, box.left + spareX / 2, box.top + spareY / 2, text.data(),
             static_cast<int>(text.size()));
}
