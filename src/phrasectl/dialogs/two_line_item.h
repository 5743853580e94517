// The size and the look of one item of a CTwoLineListBox, in the skin's list colours.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "winkit/gdi.h"

struct TwoLineItem {
    std::string text;
    HFONT font = nullptr;
    // A strip of four cells: selected, normal, and both again under the mouse. 0 for none.
    int sideBitmap = 0;
    bool hovered = false;  // The mouse is over the side bitmap.
    DWORD listStyle = 0;
};

// Measures items that differ from `model` only in their text, for a list with this client area.
class TwoLineRuler {
public:
    TwoLineRuler(HDC dc, const TwoLineItem& model, const RECT& client);

    // An empty text takes one line.
    LONG HeightOf(std::string_view text) const;

private:
    HDC dc_;
    winkit::Selection font_;
    bool inColumns_;
    RECT textArea_;
    LONG leastHeight_ = 0;  // What the side bitmap needs.
};

// Paints without flicker. An `itemID` of -1 asks for the focus rectangle of an empty list.
void DrawTwoLineItem(const DRAWITEMSTRUCT& request, const TwoLineItem& item);

// Where the side bitmap stands in an item; empty when the bitmap is missing.
RECT SideBitmapRect(HDC dc, int sideBitmap, const RECT& item);
