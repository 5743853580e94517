// Where skin objects found the windows that they move or size. A page or an item inside a skinned
// dialog is moved by the dialog's object and sized by its own, and the two may let go in either
// order: whichever lets go last puts the window back exactly where it was found.
#pragma once

#include <windows.h>

#include <optional>
#include <unordered_map>

class SubPlacements {
public:
    // Before an object first moves or sizes `window`, which lies at `present`.
    void Hold(HWND window, const RECT& present);
    // After a holder has moved or sized it. Nothing for a window that nobody holds.
    void Note(HWND window, const RECT& present);
    // When a holder lets go. The place where the window was found, when this was the last holder
    // and nobody else has moved the window meanwhile; otherwise the holder undoes its own change
    // and notes the result, so that the others still know the window's place.
    std::optional<RECT> Release(HWND window, const RECT& present);

private:
    struct Place {
        RECT found;
        RECT last;  // where the holders left it
        int holders = 0;
        bool disturbed = false;  // moved by someone else, who may want it there
    };

    std::unordered_map<HWND, Place> places_;
};

SubPlacements& SubPlaces();

// A window's place as the record keeps it: its rectangle in its parent, which for a combo box
// includes the open list, as MoveWindow takes it.
RECT SubPlaceOf(HWND window);
