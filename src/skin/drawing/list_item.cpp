#include "skin/drawing/list_item.h"

#include "skin/core/defaults.h"
#include "skin/drawing/caption.h"
#include "skin/drawing/painters.h"
#include "skin/drawing/scopes.h"
#include "skin/drawing/shapes.h"
#include "winkit/controls.h"
#include "winkit/geometry.h"

namespace {

constexpr UINT kNoItem = static_cast<UINT>(-1);
constexpr int kStripCells = 3;
constexpr LONG kStripMargin = 2;
constexpr LONG kTextMargin = 3;

class ItemPainter {
public:
    ItemPainter(const DRAWITEMSTRUCT& item, const SubListProps& props)
        : item_(item), props_(props), dc_(item.hDC), rect_(item.rcItem) {}

    void Paint(bool withStrip) const {
        DrawBackground();
        LONG indent = 0;
        if (withStrip && props_.nSelBitmap != 0) {
            indent = DrawStripCell() + 1;
        } else if (Is(ODS_SELECTED) && props_.bFrameSelect && !Is(ODS_COMBOBOXEDIT)) {
            SubDrawFrame(dc_, winkit::Shrunk(AboveSeparator(), 1), kSubBlack);
        }
        DrawItemText(indent + kTextMargin);
        if (Is(ODS_COMBOBOXEDIT)) return;
        const LONG lastRow = rect_.bottom - 1;
        SubDrawLines(dc_, {{rect_.left, lastRow}, {rect_.right, lastRow}}, props_.rgbSeparator);
    }

private:
    bool Is(UINT state) const { return (item_.itemState & state) != 0; }
    bool HasSelectionColors() const { return Is(ODS_SELECTED) && !props_.bFrameSelect; }
    RECT AboveSeparator() const { return {rect_.left, rect_.top, rect_.right, rect_.bottom - 1}; }

    COLORREF BackColor() const {
        if (!Is(ODS_COMBOBOXEDIT)) return item_.itemID % 2 ? props_.rgbOddBack : props_.rgbEvenBack;
        return Is(ODS_DISABLED) ? SubGetEditProps().rgbDisabledBack : props_.rgbListBack;
    }

    void DrawBackground() const {
        const COLORREF back = BackColor();
        SubDrawBox(dc_, AboveSeparator(), HasSelectionColors() ? props_.rgbSelBack : back, back);
    }

    // Returns the width of the cell.
    LONG DrawStripCell() const {
        const CSubBitmapRef cell =
            SubStripCell(dc_, props_.nSelBitmap, Is(ODS_SELECTED) ? 1 : 0, kStripCells);
        const SIZE size = SubGetBitmapSize(cell.GetBitmap());
        const POINT at{rect_.left + kStripMargin,
                       rect_.top + (winkit::Height(rect_) - size.cy) / 2};
        SubTransparency transparent;
        if (props_.bTransparentSwitch) transparent = props_.rgbTransparentColor;
        SubDrawBitmap(dc_, cell.GetBitmap(), winkit::RectAt(at, size), SubBitmapMode::kAtOrigin,
                      transparent, Is(ODS_DISABLED));
        return size.cx;
    }

    COLORREF TextColor() const {
        if (Is(ODS_DISABLED)) return kSubDarkGray;
        return HasSelectionColors() ? props_.rgbSelText : props_.rgbText;
    }

    COLORREF ShadowColor() const {
        if (Is(ODS_DISABLED)) return kSubLightGray;
        return Is(ODS_SELECTED) ? SubBlendColors(props_.rgbTextShad, props_.rgbSelBack)
                                : props_.rgbTextShad;
    }

    void DrawItemText(LONG indent) const {
        const int line = static_cast<int>(item_.itemID);
        const std::string text = item_.CtlType == ODT_COMBOBOX
                                     ? winkit::ComboBoxText(item_.hwndItem, line)
                                     : winkit::ListBoxText(item_.hwndItem, line);
        const std::string literal = SubEscapeAmpersand(text);
        const UINT format =
            DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | SubTabFormat(props_.nTabChars);
        const RECT place{rect_.left + indent, rect_.top, rect_.right, rect_.bottom};

        SetBkMode(dc_, TRANSPARENT);
        if (props_.ptShadOffset.x != 0 || props_.ptShadOffset.y != 0) {
            SubDrawText(dc_, literal, place, format, ShadowColor(),
                        Is(ODS_DISABLED) ? POINT{1, 1} : props_.ptShadOffset);
        }
        SubDrawText(dc_, literal, place, format, TextColor());
    }

    const DRAWITEMSTRUCT& item_;
    const SubListProps& props_;
    const HDC dc_;
    const RECT rect_;
};

}  // namespace

void SubDrawListItem(const DRAWITEMSTRUCT& item, const SubListProps& props, bool withStrip) {
    if (!item.hDC) return;
    const SubPaletteScope saved(item.hDC);
    if (item.itemID == kNoItem) {
        winkit::FillSolid(item.hDC, item.rcItem, props.rgbListBack);
    } else {
        ItemPainter(item, props).Paint(withStrip);
    }
    if (item.itemState & ODS_FOCUS) {
        RECT focus = item.rcItem;
        focus.bottom -= 2;
        SubDrawDottedRect(item.hDC, focus, props.rgbFocusRectColor);
    }
}
