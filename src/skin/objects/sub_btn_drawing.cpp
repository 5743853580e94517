// How each kind of button is drawn.
#include <algorithm>

#include "skin/core/window_util.h"
#include "skin/drawing/caption.h"
#include "skin/drawing/scopes.h"
#include "skin/drawing/shapes.h"
#include "skin/objects/sub_btn.h"

using winkit::ClientRect;
using winkit::Height;
using winkit::RectAt;
using winkit::Shrunk;
using winkit::Width;

namespace {

constexpr LONG kMaxFocusInset = 6;
constexpr LONG kGapBesideMark = 4;
constexpr LONG kGroupLabelPadding = 4;
constexpr LONG kGroupLabelIndent = 8;

// The focus rectangle of a button without a caption.
RECT InnerRect(const RECT& client) {
    return Shrunk(client, std::min({Width(client) / 5, Height(client) / 5, kMaxFocusInset}));
}

}  // namespace

void CSubBtn::DrawButton(HDC dc) {
    const CSubSavedDC saved(dc);
    SetTextAlign(dc, TA_LEFT);
    switch (kind_) {
        case Kind::kPush:
        case Kind::kPushLikeCheck: DrawPushButton(dc); break;
        case Kind::kCheck:
        case Kind::kRadio: DrawCheckRadio(dc); break;
        case Kind::kGroup: DrawGroupBox(dc); break;
        default: break;
    }
}

void CSubBtn::DrawPushButton(HDC dc) {
    const SubPaintProps& props = GetPaintProps();
    if (props.nMainBitmap == 0 && props.nPaintMode != kPaintPlain) return;

    const UINT state = GetState();
    const bool down = (state & (kStatePushed | kStateChecked)) != 0;
    const bool hot = (state & (kStateHovered | kStateDisabled)) == kStateHovered;
    const bool showsFace = down && face_.nPushLikeBitmap != 0;
    if (down && !showsFace) {
        SetTextState(TextState::kPushed);
    } else {
        SetTextState(hot ? TextState::kHot : TextState::kNormal);
    }

    DrawPushFace(dc, showsFace ? face_.nPushLikeBitmap : props.nMainBitmap);
    const RECT focus = DrawPushCaption(dc);
    if (state & kStateFocused) SubDrawDottedRect(dc, focus, props.rgbFocusRectColor);
}

void CSubBtn::DrawPushFace(HDC dc, int strip) {
    const int cell = static_cast<int>(GetTextState());
    RECT image = ClientRect(GetSafeHwnd());
    image.left += layout_.image.x;
    image.top += layout_.image.y;

    switch (EffectivePaintMode()) {
        case kPaintTiled:
            SubDrawBitmap(dc, SubStripCell(dc, strip, kStateCells, kStateCells + 1).GetBitmap(),
                          image, SubBitmapMode::kTile);
            SubDrawBorderBitmap(dc, SubStripCell(dc, strip, cell, kStateCells + 1).GetBitmap(),
                                image, Transparency());
            break;
        case kPaintStretched:
        case kPaintAtOrigin:
            SubDrawBitmap(dc, SubStripCell(dc, strip, cell, kStateCells).GetBitmap(), image,
                          BitmapMode(), Transparency(), IsDisabled());
            break;
        case kPaintSolid:
        case kPaintPlain: DrawPlainFace(dc); break;
    }
}

void CSubBtn::DrawPlainFace(HDC dc) {
    const RECT client = ClientRect(GetSafeHwnd());
    CSubPaint::PaintBackground(dc, client);

    const auto shade = [](COLORREF usual) {
        return SubSystem().highContrast ? SubSystem().darkGray : usual;
    };
    const COLORREF light = shade(kSubWhite);
    const COLORREF dark = shade(kSubDarkGray);
    const TextState state = GetTextState();
    SubDrawFrame(dc, client, state == TextState::kNormal ? dark : shade(kSubBlack));
    SubDrawBevel(dc, Shrunk(client, 1), state == TextState::kHot ? light : dark,
                 state == TextState::kPushed ? light : dark);
}

bool CSubBtn::IsDefaultButton() const {
    const LRESULT answer = SendMessage(GetParent(GetSafeHwnd()), DM_GETDEFID, 0, 0);
    return HIWORD(answer) == DC_HASDEFID && LOWORD(answer) == LOWORD(GetDlgCtrlID(GetSafeHwnd()));
}

// Returns the rectangle that shows the focus.
RECT CSubBtn::DrawPushCaption(HDC dc) const {
    const SubPaintProps& props = GetPaintProps();
    const bool shown = (props.bShowText || SubSystem().highContrast) && !GetText().empty();
    if (!shown) return InnerRect(ClientRect(GetSafeHwnd()));

    const bool bold = IsDefaultButton();
    const LOGFONT font = bold ? SubBoldFont(props.lfFont) : props.lfFont;
    RECT caption = RectAt(layout_.caption, GetTextExtent(dc, &font, true));
    if (!bold) OffsetRect(&caption, boldCorrection_.x, boldCorrection_.y);
    DrawCaption(dc, &caption, DT_SINGLELINE, &font);
    return caption;
}

void CSubBtn::DrawCheckRadio(HDC dc) {
    const SubPaintProps& props = GetPaintProps();
    if (props.nMainBitmap == 0) return;

    const UINT state = GetState();
    if (state & kStateIndeterminate) {
        SetTextState(TextState::kPushed);
    } else {
        SetTextState(state & kStateChecked ? TextState::kHot : TextState::kNormal);
    }
    const RECT client = ClientRect(GetSafeHwnd());
    const bool textFirst = (SavedStyle() & BS_LEFTTEXT) != 0;
    // A rectangle that is `indent` away from the side where the mark is.
    const auto place = [&](SIZE size, LONG indent) {
        const LONG x = textFirst ? client.right - indent - size.cx : indent;
        return RectAt({x, (Height(client) - size.cy) / 2}, size);
    };

    const CSubBitmapRef mark =
        SubStripCell(dc, props.nMainBitmap, static_cast<int>(GetTextState()), kStateCells);
    const SIZE markSize = SubGetBitmapSize(mark.GetBitmap());
    if (props.nPaintMode == kPaintTiled) {
        SubDrawBitmap(dc, mark.GetBitmap(), place(markSize, 0), SubBitmapMode::kAtOrigin,
                      Transparency(), IsDisabled());
    }

    RECT caption = place(GetTextExtent(dc, nullptr, true), markSize.cx + kGapBesideMark);
    DrawCaption(dc, &caption, GetDrawTextFormat(), nullptr);
    if ((state & kStateFocused) && !IsRectEmpty(&caption)) {
        caption.right += 2;
        SubDrawDottedRect(dc, caption, props.rgbFocusRectColor);
    }
}

// Empty when the group has no text.
RECT CSubBtn::GroupLabelRect(HDC dc) const {
    if (GetText().empty()) return {};
    const LONG room = Width(ClientRect(GetSafeHwnd()));
    SIZE size = GetTextExtent(dc, nullptr, true);
    size.cx = std::min(size.cx + kGroupLabelPadding, room);
    switch (SavedStyle() & BS_CENTER) {
        case BS_CENTER: return RectAt({(room - size.cx) / 2, 0}, size);
        case BS_RIGHT: return RectAt({room - size.cx - kGroupLabelIndent, 0}, size);
        default: return RectAt({kGroupLabelIndent, 0}, size);
    }
}

void CSubBtn::DrawGroupBox(HDC dc) {
    const RECT label = GroupLabelRect(dc);
    const bool labelled = !IsRectEmpty(&label);
    if (labelled && GetPaintProps().bShowText) {
        DrawCaption(dc, &label, GetDrawTextFormat(), nullptr);
    }

    RECT frame = ClientRect(GetSafeHwnd());
    if (labelled) frame.top += Height(label) / 2 + 1;
    const CSubSavedDC saved(dc);
    ExcludeClipRect(dc, label.left, label.top, label.right, label.bottom);
    SubDrawFrame(dc, frame, SubSystem().highContrast ? SubSystem().windowText : kSubBlack);
}
