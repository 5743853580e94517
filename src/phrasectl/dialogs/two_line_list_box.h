// An owner-drawn list box whose texts wrap onto at most two lines, or take one line each in a list
// with columns. A tool tip shows the whole text of the item that the mouse rests on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "phrasectl/dialogs/two_line_item.h"
#include "skin/tip/popup_window.h"
#include "winkit/controls.h"

// Windows also reports a move when only the windows under the mouse have changed.
class RepeatedMoveFilter {
public:
    bool IsRepeat(POINT point);

private:
    POINT last_{};
};

// The window needs LBS_HASSTRINGS, and LBS_OWNERDRAWVARIABLE or, with columns, LBS_OWNERDRAWFIXED.
class CTwoLineListBox : public CListBox {
public:
    CTwoLineListBox();

    // A strip of four cells (see TwoLineItem) of which one stands before each item; 0 for none.
    // Counts for the items that are added from now on.
    void SetSideBitmap(int id) { sideBitmap_ = id; }
    // The tip for the side bitmap.
    void SetFixedTip(const std::string& text) { fixedTip_ = text; }

    // Replaces all items, and repaints once.
    void SetItems(const std::vector<std::string>& texts);

    bool IsMultiColumn() const { return Style() & LBS_MULTICOLUMN; }
    void HideItemTip() { tip_.Hide(); }
    // No tip shows while a mouse button is down.
    void SetButtonUp(bool up);

protected:
    void PreSubclassWindow() override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;
    void OnRButtonDown(UINT keys, POINT point) override;
    void OnRButtonUp(UINT keys, POINT point) override;
    void OnTimer(UINT_PTR id) override;

    void ReleaseOwnCapture() const;

private:
    static constexpr int kNoItem = LB_ERR;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void MeasureItem(MEASUREITEMSTRUCT& item) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnKeyDown(UINT key) override;
    void OnDestroy() override;

    TwoLineItem Item(int line) const;
    LONG Measure(int line) const;
    void TrackSideBitmap(POINT point);
    void RestartTipTimer(POINT point);
    void StopTipTimer() const;
    void ShowItemTip(POINT point);

    CPopupWindow tip_;
    POINT tipPoint_{};  // Where the mouse rests.
    std::string fixedTip_;
    bool buttonUp_ = true;
    int sideBitmap_ = 0;
    std::optional<LONG> heightOfNewItem_;  // SetItems measures all its texts with one ruler.
    int hoveredItem_ = kNoItem;            // The item whose side bitmap is under the mouse.
};
