/*
 * Builds a property record for each kind of skinned part and hands them all to the skin as its
 * defaults. InstallSkinLook is the way in; the helpers return fresh values and keep no state. The
 * control's InitFL calls it after trying to start the skin, and again whenever the host repeats
 * InitFL with no dialog open.
 */
#include "phrasectl/control/skin_look.h"

#include "phrasectl/art/art_ids.h"
#include "skin/core/defaults.h"

namespace {

// PALETTERGB has GDI pick the nearest entry of the palette selected in the device context, which
// matters on 256-colour displays. kHotText is a plain RGB and is not matched that way.
constexpr COLORREF kShadow = PALETTERGB(170, 159, 170);
constexpr COLORREF kDisabledText = PALETTERGB(212, 191, 170);
constexpr COLORREF kHotText = RGB(255, 0, 0);
constexpr COLORREF kEvenRow = PALETTERGB(255, 255, 255);
constexpr COLORREF kRowSeparator = PALETTERGB(212, 223, 170);
constexpr COLORREF kReadOnlyBackground = PALETTERGB(255, 251, 240);

void UseCaptionFont(LOGFONT& font) {
    font.lfHeight = -8;  // Points.
    lstrcpyA(font.lfFaceName, "Arial");
}

SubWndProps WindowLook() {
    SubWndProps look;
    // The tip colours are a snapshot of the system's, taken when the look is installed.
    look.tip.rgbTipText = GetSysColor(COLOR_INFOTEXT);
    look.tip.rgbTipBack = GetSysColor(COLOR_INFOBK);
    return look;
}

SubPaintProps PaintLook() {
    SubPaintProps look;
    look.nMainBitmap = IDB_BACKGROUND;
    look.bTransparentSwitch = TRUE;
    look.nPaintMode = kPaintTiled;
    UseCaptionFont(look.lfFont);

    look.rgbTextUpFore = kSubBlack;
    look.rgbTextUpShad = kShadow;
    look.rgbTextUpBack = kSubWhite;
    look.ptShadUpOffset = {1, 0};

    look.rgbTextDownFore = kSubBlack;
    look.rgbTextDownShad = kSubDarkGray;
    look.rgbTextDownBack = kSubWhite;
    look.ptShadDownOffset = {1, 1};

    look.rgbTextHoverFore = kHotText;
    look.rgbTextHoverShad = kShadow;
    look.rgbTextHoverBack = kSubWhite;
    look.ptShadHoverOffset = {1, 1};

    look.rgbDisabledTextFore = kDisabledText;
    look.rgbDisabledTextShad = kShadow;
    return look;
}

SubBtnProps ButtonLook() {
    SubBtnProps look;
    look.nPushBitmap = IDB_PUSH_BUTTON;
    look.nRadioBitmap = IDB_RADIO_BUTTON;
    look.nCheckBitmap = IDB_CHECK_BOX;
    look.nPushPaintMode = look.nRadioPaintMode = look.nCheckPaintMode = kPaintTiled;
    UseCaptionFont(look.PushText.lfFont);
    UseCaptionFont(look.RadioText.lfFont);
    UseCaptionFont(look.CheckText.lfFont);
    UseCaptionFont(look.GroupText.lfFont);
    return look;
}

SubListProps ListLook() {
    // Fields left out here keep the defaults of SubListProps. Lists and combo boxes both take this
    // record, so a change shows in both.
    return {.nSelBitmap = IDB_CHECK_BOX,
            .rgbEvenBack = kEvenRow,
            .rgbText = kSubBlack,
            .rgbTextShad = kShadow,
            .rgbSeparator = kRowSeparator,
            .rgbDisabledText = kDisabledText,
            .rgbDisabledShad = kShadow};
}

SubPaintProps EditPaintLook() {
    // Starting from the general look keeps the fonts and text colours of edit boxes in step with
    // it; only the tiled background is replaced.
    SubPaintProps look = PaintLook();
    look.nMainBitmap = 0;
    look.rgbMainColor = kSubBlack;
    look.nPaintMode = kPaintPlain;
    return look;
}

// The background is all that tells the two kinds apart: white for editable boxes,
// kReadOnlyBackground for read-only ones.
SubEditProps EditLook(COLORREF background) {
    return {.rgbText = kSubBlack,
            .rgbBack = background,
            .rgbDisabledText = kDisabledText,
            .rgbDisabledBack = kShadow};
}

}  // namespace

void InstallSkinLook() {
    SubSetWndProps(WindowLook());
    SubSetPaintProps(PaintLook());
    SubSetBtnProps(ButtonLook());
    SubSetDlgProps({.bSubclassItems = FALSE, .nBorderBitmap = IDB_DIALOG_BORDER});
    SubSetPushLikeProps({});
    SubSetListProps(ListLook());
    SubSetComboProps(ListLook());
    SubSetEditPaintProps(EditPaintLook());
    SubSetEditProps(EditLook(kSubWhite));
    SubSetEditReadOnlyProps(EditLook(kReadOnlyBackground));
}
