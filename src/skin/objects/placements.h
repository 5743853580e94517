// Where skin objects found the windows that they move or size. A page or an item inside a skinned
// dialog is moved by the dialog's object and sized by its own, and the two may let go in either
// order: whichever lets go last puts the window back exactly where it was found, but for what
// somebody else has changed meanwhile.
#pragma once

#include <windows.h>

#include <unordered_map>

class SubPlacements {
public:
    // Before an object first moves or sizes `window`, which lies at `present`.
    void Hold(HWND window, const RECT& present);
    // After a holder has moved or sized it. Nothing for a window that nobody holds.
    void Note(HWND window, const RECT& present);
    // When a holder lets go. `undone` is the window's place with the holder's own change taken
    // back out of `present`, which is what the window gets while others still hold it; they are
    // to be told of the result. The last holder gets the place where the window was found,
    // except in the position or the size that somebody else has changed meanwhile: that is
    // taken from `undone`, out of the skin's scaling.
    RECT Release(HWND window, const RECT& present, const RECT& undone);

private:
    struct Place {
        RECT found;
        RECT last;  // where the holders left it
        int holders = 0;
        // Changed by someone else, who wants it so.
        bool moved = false;
        bool sized = false;
    };

    static void NoteOthers(Place& place, const RECT& present);

    std::unordered_map<HWND, Place> places_;
};

SubPlacements& SubPlaces();

// A window's place as the record keeps it: its rectangle in its parent, which for a combo box
// includes the open list, as MoveWindow takes it.
RECT SubPlaceOf(HWND window);
