#include "phrasectl/dialogs/two_line_item.h"

#include <algorithm>

#include "skin/core/defaults.h"
#include "skin/drawing/painters.h"
#include "skin/drawing/scopes.h"
#include "skin/drawing/shapes.h"
#include "skin/drawing/text_layout.h"
#include "winkit/geometry.h"

using winkit::Height;
using winkit::Width;

namespace {

enum class SideCell { kSelected, kNormal, kSelectedHot, kNormalHot };
constexpr int kSideCells = 4;
constexpr LONG kSideMargin = 4;
constexpr LONG kItemPadding = 3;
constexpr LONG kEmptyFocusHeight = 20;

// The ridge between two columns, from the right edge inwards.
constexpr int kRidgeColors[] = {COLOR_3DDKSHADOW, COLOR_BTNFACE, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT,
                                COLOR_BTNFACE};
constexpr LONG kRidgeWidth = std::ssize(kRidgeColors);

bool InColumns(const TwoLineItem& item) { return item.listStyle & LBS_MULTICOLUMN; }

SIZE LayOutText(HDC dc, bool inColumns, std::string_view text, const RECT& rect, bool draw) {
    const int lines = inColumns ? 1 : 2;
    return CSubTextLayout().Layout(lines, dc, text, rect, {.draw = draw, .topMargin = true});
}

// Measuring and drawing agree on this, or a text could wrap differently in each.
RECT TextArea(HDC dc, const TwoLineItem& item, RECT rect) {
    if (item.sideBitmap != 0) rect.left = SideBitmapRect(dc, item.sideBitmap, rect).right;
    if (InColumns(item)) rect.right -= kRidgeWidth;
    return rect;
}

// Draws an item whose top left corner is the origin of the device context.
class ItemPainter {
public:
    ItemPainter(HDC dc, SIZE size, const DRAWITEMSTRUCT& request, const TwoLineItem& item)
        : dc_(dc), rect_(winkit::RectAt({}, size)), request_(request), item_(item) {}

    void Paint() const {
        winkit::FillSolid(dc_, rect_, BackColor());
        if (Exists()) {
            if (IsFramed())
                SubDrawFrame(dc_, winkit::Shrunk(Inside(), 1), props_.rgbFocusRectColor);
            if (item_.sideBitmap != 0) DrawSideBitmap();
            DrawItemText();
            SubDrawLines(dc_, {{0, Inside().bottom}, {rect_.right, Inside().bottom}},
                         props_.rgbSeparator);
        }
        if (Is(ODS_FOCUS)) DrawFocus();
        if (InColumns(item_)) DrawRidge();
    }

private:
    bool Exists() const { return static_cast<int>(request_.itemID) >= 0; }
    bool Is(UINT state) const { return request_.itemState & state; }
    bool HasSelectionColors() const { return Is(ODS_SELECTED) && !props_.bFrameSelect; }

    // Among several selected items the side bitmap is mark enough.
    bool IsFramed() const {
        const bool markedOtherwise = item_.sideBitmap != 0 && item_.listStyle & LBS_MULTIPLESEL;
        return Is(ODS_SELECTED) && (Is(ODS_FOCUS) || (props_.bFrameSelect && !markedOtherwise));
    }

    // Without the separator and the ridge.
    RECT Inside() const {
        return {0, 0, rect_.right - (InColumns(item_) ? kRidgeWidth : 0), rect_.bottom - 1};
    }

    COLORREF BackColor() const {
        if (!Exists()) return props_.rgbListBack;
        if (HasSelectionColors()) return props_.rgbSelBack;
        return request_.itemID % 2 ? props_.rgbOddBack : props_.rgbEvenBack;
    }

    COLORREF TextColor() const {
        if (Is(ODS_DISABLED)) return props_.rgbDisabledText;
        return HasSelectionColors() ? props_.rgbSelText : props_.rgbText;
    }

    COLORREF ShadowColor() const {
        if (Is(ODS_DISABLED)) return props_.rgbDisabledShad;
        return Is(ODS_SELECTED) ? SubBlendColors(props_.rgbTextShad, props_.rgbSelBack)
                                : props_.rgbTextShad;
    }

    SideCell Cell() const {
        if (Is(ODS_SELECTED)) return item_.hovered ? SideCell::kSelectedHot : SideCell::kSelected;
        return item_.hovered ? SideCell::kNormalHot : SideCell::kNormal;
    }

    void DrawSideBitmap() const {
        const CSubBitmapRef cell =
            SubStripCell(dc_, item_.sideBitmap, static_cast<int>(Cell()), kSideCells);
        SubDrawBitmap(dc_, cell.GetBitmap(), SideBitmapRect(dc_, item_.sideBitmap, rect_),
                      SubBitmapMode::kAtOrigin, kSubMagenta);
    }

    void DrawItemText() const {
        const RECT area = TextArea(dc_, item_, rect_);
        const auto draw = [&](COLORREF color, POINT shift) {
            SetTextColor(dc_, color);
            LayOutText(dc_, InColumns(item_), item_.text, winkit::Shifted(area, shift.x, shift.y),
                       true);
        };
        SetBkMode(dc_, TRANSPARENT);
        const POINT shadow = Is(ODS_DISABLED) ? POINT{1, 1} : props_.ptShadOffset;
        if (shadow.x != 0 || shadow.y != 0) draw(ShadowColor(), shadow);
        draw(TextColor(), {});
    }

    void DrawFocus() const {
        const RECT focus = Inside();
        SetTextColor(dc_, kSubBlack);  // The dots are made of the text and background colours.
        DrawFocusRect(dc_, &focus);
    }

    void DrawRidge() const {
        LONG x = rect_.right;
        for (const int color : kRidgeColors) {
            --x;
            SubDrawLines(dc_, {{x, 0}, {x, rect_.bottom}}, GetSysColor(color));
        }
    }

    const HDC dc_;
    const RECT rect_;
    const DRAWITEMSTRUCT& request_;
    const TwoLineItem& item_;
    const SubListProps props_ = SubGetListProps();
};

}  // namespace

RECT SideBitmapRect(HDC dc, int sideBitmap, const RECT& item) {
    const SIZE size = SubGetBitmapSize(SubStripCell(dc, sideBitmap, 0, kSideCells).GetBitmap());
    return winkit::RectAt({item.left + kSideMargin, item.top + kSideMargin}, size);
}

TwoLineRuler::TwoLineRuler(HDC dc, const TwoLineItem& model, const RECT& client)
    : dc_(dc),
      font_(dc, model.font),
      inColumns_(InColumns(model)),
      textArea_(TextArea(dc, model, client)) {
    if (model.sideBitmap != 0)
        leastHeight_ = SideBitmapRect(dc, model.sideBitmap, {}).bottom + kSideMargin;
}

LONG TwoLineRuler::HeightOf(std::string_view text) const {
    const SIZE size = LayOutText(dc_, inColumns_, text.empty() ? "junk" : text, textArea_, false);
    return std::max(size.cy, leastHeight_) + kItemPadding;
}

void DrawTwoLineItem(const DRAWITEMSTRUCT& request, const TwoLineItem& item) {
    const RECT& place = request.rcItem;
    const SIZE size{Width(place), Height(place) > 0 ? Height(place) : kEmptyFocusHeight};
    const SubPaletteScope screenPalette(request.hDC);
    const winkit::Bitmap picture(request.hDC, size.cx, size.cy);
    const winkit::MemoryDc memory(request.hDC, picture.Handle());
    const SubPaletteScope memoryPalette(memory.Handle());
    const winkit::Selection font(memory.Handle(), item.font);

    ItemPainter(memory.Handle(), size, request, item).Paint();
    BitBlt(request.hDC, place.left, place.top, size.cx, size.cy, memory.Handle(), 0, 0, SRCCOPY);
}
