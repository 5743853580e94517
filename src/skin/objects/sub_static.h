// The skin object of a static: texts, rectangles, frames, icons, bitmaps and etched lines.
#pragma once

#include "skin/objects/sub_dlg_item.h"

class CSubStatic : public CSubDlgItem {
public:
    using CSubDlgItem::CSubDlgItem;

    // False for the statics that their owner draws.
    static bool Suits(HWND window);

    std::string FormatProps(int level) const override;
    void PaintBackground(HDC dc, const RECT& rect) override;
    // The size of the text when it is wrapped to the present width.
    SIZE GetTextExtent(HDC dc, const LOGFONT* font, bool stripAmpersands) const override;
    UINT GetDrawTextFormat() const override;
    bool Resize(const RECT& rect) override;
    void OnAttach() override;

protected:
    bool PaintsItself() const override { return Type() == SS_ENHMETAFILE; }
    std::string CaptionText() const override;

private:
    DWORD Type() const { return SavedStyle() & SS_TYPEMASK; }
    HBITMAP ControlBitmap() const;
    void DrawContent(HDC dc, const RECT& rect) const;
    void DrawEtched(HDC dc, const RECT& rect) const;
    void DrawSunkenEdge(HDC dc, const RECT& rect) const;
};

// Keeps a static from painting, by making it owner-drawn.
void SubSilenceStatic(CSubWnd& object);
