// The skin object of a push button, check box, radio button or group box. It draws each state from
// a bitmap strip, and makes the dialog's default button follow the focus.
#pragma once

#include "skin/objects/button_layout.h"
#include "skin/objects/sub_dlg_item.h"

class CSubBtn : public CSubDlgItem {
public:
    explicit CSubBtn(HWND window);

    // False for the buttons that their owner draws.
    static bool Suits(HWND window);

    virtual void DrawButton(HDC dc);
    virtual void DrawPushButton(HDC dc);
    virtual void DrawCheckRadio(HDC dc);
    virtual void DrawGroupBox(HDC dc);

    std::string FormatProps(int level) const override;
    UINT GetState() const override;
    void PaintBackground(HDC dc, const RECT& /*rect*/) override { DrawButton(dc); }
    bool Resize(const RECT& rect) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnAttach() override;
    void OnHover(bool entered) override;
    void OnLButtonDown() override { PlayClickSound(); }
    void OnRButtonDown() override { PlayClickSound(); }

private:
    enum class Kind { kPush, kPushLikeCheck, kCheck, kRadio, kGroup, kOwnerDrawn, kUnknown };

    // Cells of a strip, one for each TextState. A tiled push button has its face in a further one.
    static constexpr int kStateCells = 3;

    static Kind KindOf(DWORD style);
    static bool IsPushButton(HWND window);

    void TakeSettingsOfKind();

    void OnSetFocus(HWND old);
    LRESULT OnKillFocus(HWND next);

    bool IsDefaultButton() const;
    void DrawPushFace(HDC dc, int strip);
    void DrawPlainFace(HDC dc);
    RECT DrawPushCaption(HDC dc) const;
    RECT GroupLabelRect(HDC dc) const;

    const Kind kind_;
    SubPushLikeProps face_;
    ButtonLayout layout_;     // for the bold caption
    POINT boldCorrection_{};  // centres the normal caption on the bold one
};
