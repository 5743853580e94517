// Turns a static into a panel that shows one cell of a bitmap, or steps through the cells as an
// animation.
#pragma once

#include "skin/objects/sub_dlg_item.h"

class CSubBitmapRef;

class CSubRect : public CSubDlgItem {
public:
    using CSubDlgItem::CSubDlgItem;

    // Lays the panel out again and, given a frame period, starts the animation.
    void SetRectProps(const SubRectProps& props);
    const SubRectProps& GetRectProps() const { return props_; }

    int GetCurrentFrame() const { return frame_; }

    std::string FormatProps(int level) const override;
    void PaintBackground(HDC dc, const RECT& rect) override;
    bool Resize(const RECT& rect) override;
    void OnAttach() override;
    void OnTimer(SubTimer timer, DWORD tick) override;
    void OnHover(bool entered) override;
    void OnLButtonUp() override;
    void OnRButtonUp() override { OnLButtonUp(); }

private:
    bool HasOneCell() const { return props_.nBmpXDim < 2 && props_.nBmpYDim < 2; }
    bool AnimatesOn(SubAnimateOn event) const;
    void SetAnimationPeriod(DWORD period);
    CSubBitmapRef FrameCell(HDC dc, int frame) const;

    SubRectProps props_;
    int frame_ = 0;
};
