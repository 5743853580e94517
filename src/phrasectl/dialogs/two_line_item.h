// The size and the look of one item of a CTwoLineListBox, in the skin's list colours.
#pragma once

#include <windows.h>

#include <string>

struct TwoLineItem {
    std::string text;
    HFONT font = nullptr;
    // A strip of four cells: selected, normal, and both again under the mouse. 0 for none.
    int sideBitmap = 0;
    bool hovered = false;  // The mouse is over the side bitmap.
    DWORD listStyle = 0;
};

// The size of the item in a list with this client area. An empty text takes one line.
SIZE MeasureTwoLineItem(HDC dc, const TwoLineItem& item, const RECT& client);

// Paints without flicker. An `itemID` of -1 asks for the focus rectangle of an empty list.
void DrawTwoLineItem(const DRAWITEMSTRUCT& request, const TwoLineItem& item);

// Where the side bitmap stands in an item; empty when the bitmap is missing.
RECT SideBitmapRect(HDC dc, int sideBitmap, const RECT& item);
