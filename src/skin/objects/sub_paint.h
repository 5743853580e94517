// A skin object that paints its window, without flicker, through a memory bitmap. Painted children
// that have no children themselves go into their parent's picture, and so look transparent.
#pragma once

#include <memory>

#include "skin/drawing/painters.h"
#include "skin/objects/sub_wnd.h"

class CSubPaint : public CSubWnd {
public:
    explicit CSubPaint(HWND window);

    // Lays the object out again.
    void SetPaintProps(const SubPaintProps& props);
    const SubPaintProps& GetPaintProps() const { return props_; }

    // Moves the window to `rect` in its parent. Unlike a plain move, later layouts keep to it.
    void Place(const RECT& rect);

    // Paints `update`, with the painted children that lie in it.
    virtual void PaintAll(HDC dc, const RECT& update);
    // Draws the object itself; what lies outside `rect` may be left out.
    virtual void PaintBackground(HDC dc, const RECT& rect);
    virtual void PaintChildren(HDC dc, const RECT& rect);
    // Takes the children that paint themselves out of the clipping region.
    virtual void ClipToVisible(HDC dc, const RECT& rect) const;
    virtual bool IsPaintedByParent() const;

    void Redraw(const RECT* rect) override;
    // Paints what is invalid, at once.
    virtual void UpdateNow();
    // RedrawAll, then UpdateNow.
    void Repaint();

    // Lays the object out in `rect`. Returns whether that decided the window's size.
    virtual bool Resize(const RECT& rect);

    // The size of the window's text in `font` (in points), or in the caption font for null.
    virtual SIZE GetTextExtent(HDC dc, const LOGFONT* font, bool stripAmpersands) const;
    virtual UINT GetDrawTextFormat() const;

    // Draws the window's text in the colours of its state. Without `rect` it goes to the origin.
    void DrawCaption(HDC dc, const RECT* rect, UINT format, const LOGFONT* font) const;
    // The same in the system's colours, for high-contrast mode.
    void DrawPlainCaption(HDC dc, const RECT* rect, UINT format, const LOGFONT* font) const;

    std::string FormatProps(int level) const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(SubTimer timer, DWORD tick) override;
    void OnAttach() override;
    void OnDetach() override;

protected:
    // Chooses the caption's colours; also the cell of a button's strip.
    enum class TextState { kNormal = 0, kHot = 1, kPushed = 2 };

    bool OnPaint() override;

    // Whether the control keeps its own painting after all.
    virtual bool PaintsItself() const { return false; }
    // The text that DrawCaption hands to DrawText.
    virtual std::string CaptionText() const { return GetText(); }

    TextState GetTextState() const { return textState_; }
    void SetTextState(TextState state) { textState_ = state; }

    // Resize with the rectangle that the window had when it was attached or placed.
    void LayOut() { Resize(windowRect_); }
    // Sizes the window until the object is detached.
    void TakeSize(SIZE size);

    // The skin's record of where the window was found (placements.h). An object holds it from the
    // time that it first moves or sizes the window, and notes each of its changes, so that
    // whichever object lets go last knows the window's own place.
    void HoldPlace();
    void NotePlace() const;
    // Lets go of the record: the place to give the window (SubPlacements::Release). `undone` is
    // `present` with this object's own change taken back out.
    RECT ReleasePlace(const RECT& present, const RECT& undone);
    void PutBack(const RECT& place) const;

    // nPaintMode, but plain in high-contrast mode.
    int EffectivePaintMode() const;
    // How nPaintMode draws a bitmap.
    SubBitmapMode BitmapMode() const;
    SubTransparency Transparency() const;

private:
    struct CaptionColors {
        COLORREF fore;
        COLORREF shadow;
        COLORREF back;
        int backMode;
        POINT shadowOffset;  // (0, 0) for no shadow
    };

    // The object of `window` when the skin does its painting, else null.
    static std::shared_ptr<CSubPaint> PainterOf(HWND window);

    void PaintChild(HDC dc, HWND child, const RECT& overlap);
    COLORREF SolidColor() const;
    CaptionColors ColorsFor(TextState state) const;
    void DrawCaptionIn(const CaptionColors& colors, HDC dc, const RECT* rect, UINT format,
                       const LOGFONT* font) const;
    void LoadBlinkText();
    void ShowNextBlinkLine();

    RECT windowRect_;  // in the parent's client coordinates
    std::optional<SIZE> takenSize_;
    bool holdsPlace_ = false;
    SubPaintProps props_;
    TextState textState_ = TextState::kNormal;
    std::string blinkText_;
    size_t blinkIndex_ = 0;
    bool firstPaint_ = true;
};
