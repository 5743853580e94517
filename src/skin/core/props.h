// The settings records of the skin objects. Every new object copies the module-wide record of
// its kind (see defaults.h). Fonts are measured in points, periods in units of 10 ms, and a
// resource id of 0 means "none".
#pragma once

#include <windows.h>

inline constexpr COLORREF kSubBlack = RGB(0, 0, 0);
inline constexpr COLORREF kSubWhite = RGB(255, 255, 255);
inline constexpr COLORREF kSubLightGray = RGB(192, 192, 192);
inline constexpr COLORREF kSubDarkGray = RGB(96, 96, 96);
inline constexpr COLORREF kSubMagenta = RGB(255, 0, 255);

// Plain "MS Sans Serif" of the given height.
LOGFONT SubDefaultFont(LONG points);

// The look of a tool tip.
struct SubTipProps {
    LOGFONT lfTipFont = SubDefaultFont(-8);
    COLORREF rgbTipText = kSubBlack;
    COLORREF rgbTipBack = RGB(255, 255, 225);
    BOOL bTipHideOnMove = TRUE;
    int nTipMaxWidth = 400;  // of the text, in pixels
    int nTipMinWidth = 0;
    int nTipBorderWidth = 2;
};

// What every skin object has: two timers, a tool tip and two sounds.
struct SubWndProps {
    DWORD dwTimer1Period = 0;      // shows the tool tip; 0 is off
    DWORD dwTimer2Period = 0;      // drives blinking and animation; 0 is off
    BOOL bTimer1AfterMove = TRUE;  // the mouse restarts the timer
    BOOL bTimer2AfterMove = FALSE;
    int nPopTip = 0;                    // string resource of the tool tip
    BOOL bFormPopTipFromProps = FALSE;  // the tip lists the object's settings instead
    int nBaseClassLevel = 2;            // how many base classes that list covers
    int nHoverID = 0;                   // WAVE resources of a button
    int nClickID = 0;
    BOOL bAutoSubclass = FALSE;  // module-wide only: skin every new window of the thread
    SubTipProps tip{.nTipBorderWidth = 1};
};

// How an object fills its background.
enum SubPaintMode : int {
    kPaintSolid = 0,
    kPaintTiled = 1,
    kPaintStretched = 2,
    kPaintAtOrigin = 3,  // buttons, panels and dialogs take the size of the bitmap
    kPaintPlain = 4,     // solid, and needs no bitmap even on a button or a panel
};

// A caption with one state, as on a group box.
struct SubGroupTextProps {
    LOGFONT lfFont = SubDefaultFont(8);
    COLORREF rgbTextUpFore = kSubBlack;
    COLORREF rgbTextUpShad = kSubLightGray;
    COLORREF rgbTextUpBack = kSubBlack;
    int nTextUpMode = TRANSPARENT;
    POINT ptShadUpOffset = {1, 0};
};

// A caption that also has a pushed and a hot state.
struct SubBtnTextProps : SubGroupTextProps {
    COLORREF rgbTextDownFore = kSubBlack;
    COLORREF rgbTextDownShad = kSubLightGray;
    COLORREF rgbTextDownBack = kSubBlack;
    int nTextDownMode = TRANSPARENT;
    POINT ptShadDownOffset = {1, 0};
    COLORREF rgbTextHoverFore = kSubBlack;
    COLORREF rgbTextHoverShad = kSubLightGray;
    COLORREF rgbTextHoverBack = kSubBlack;
    int nTextHoverMode = TRANSPARENT;
    POINT ptShadHoverOffset = {1, 0};
    BOOL bTextOutside = FALSE;  // a button's caption goes beside or below its image
};

// The background and caption of a painted object.
struct SubPaintProps : SubBtnTextProps {
    int nMainBitmap = 0;
    COLORREF rgbMainColor = kSubWhite;
    COLORREF rgbTransparentColor = kSubMagenta;
    BOOL bTransparentSwitch = TRUE;
    int nPaintMode = kPaintSolid;
    COLORREF rgbDisabledTextFore = RGB(92, 92, 92);
    COLORREF rgbDisabledTextShad = kSubWhite;
    COLORREF rgbFocusRectColor = kSubBlack;
    DWORD dwTextBlinkDelay = 0;  // nonzero: timer 2 shows the blink text line by line
    int nBlinkText = 0;          // string resource
    BOOL bShowText = TRUE;
};

// What each kind of button lays over the paint defaults. A strip is one row of cells: normal,
// hot and pushed (or unchecked, checked and indeterminate). A tiled push button uses those three
// as frames around a fourth cell, its face.
struct SubBtnProps {
    SubPaintProps paint;
    int nPushBitmap = 0;
    int nRadioBitmap = 0;
    int nCheckBitmap = 0;
    int nPushLikeBitmap = 0;  // shown by a push-like check box while it is down
    int nPushPaintMode = kPaintSolid;
    int nRadioPaintMode = kPaintSolid;
    int nCheckPaintMode = kPaintSolid;
    SubBtnTextProps PushText;
    SubBtnTextProps RadioText;
    SubBtnTextProps CheckText;
    SubGroupTextProps GroupText;
};

struct SubPushLikeProps {
    int nPushLikeBitmap = 0;
};

struct SubDlgProps {
    BOOL bSubclassItems = FALSE;  // the dialog skins each of its children
    int nBorderBitmap = 0;        // cut 3 x 3 and drawn around the client area
};

// What starts a panel's animation.
enum SubAnimateOn : int {
    kAnimateAlways = 1,  // as does any value but the next two
    kAnimateOnHover = 2,
    kAnimateOnClick = 3,  // one cycle
};

// A panel shows one cell of its nMainBitmap, which is cut into a grid.
struct SubRectProps {
    int nBorderBitmap = 0;
    int nPosition = 0;  // for the owner's use
    int nBmpXDim = 1;
    int nBmpYDim = 1;
    int nFrameCount = 1;
    int nStillFrame = 0;
    DWORD dwFramePeriod = 0;  // 0: no animation
    int nAnimateOn = 0;
    BOOL bSkipHighContrast = FALSE;
    DWORD dwHideOptions = 0;  // nothing is painted while the module has one of these options
};

// The items of a list box or a combo box.
struct SubListProps {
    int nSelBitmap = 0;  // three cells, the first two for unselected and selected items
    COLORREF rgbListBack = kSubWhite;
    COLORREF rgbEvenBack = RGB(255, 255, 225);
    COLORREF rgbOddBack = kSubWhite;
    COLORREF rgbText = kSubBlack;
    COLORREF rgbTextShad = kSubLightGray;
    POINT ptShadOffset = {1, 0};
    COLORREF rgbSeparator = kSubLightGray;
    COLORREF rgbTransparentColor = kSubMagenta;
    BOOL bTransparentSwitch = TRUE;
    BOOL bFrameSelect = FALSE;  // a frame marks the selection, not the selection colours
    COLORREF rgbSelText = kSubWhite;
    COLORREF rgbSelBack = kSubBlack;
    COLORREF rgbDisabledText = kSubDarkGray;
    COLORREF rgbDisabledShad = kSubLightGray;
    COLORREF rgbFocusRectColor = kSubBlack;
    int nTabChars = 8;
};

struct SubEditProps {
    COLORREF rgbText = kSubBlack;
    COLORREF rgbBack = kSubWhite;
    COLORREF rgbDisabledText = kSubDarkGray;
    COLORREF rgbDisabledBack = kSubLightGray;
};
