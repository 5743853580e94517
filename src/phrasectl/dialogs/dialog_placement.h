// Where the phrase dialog opens in relation to the host's window.
#pragma once

#include <windows.h>

// The place for a dialog of `size`: centred above `anchor`, or else right-aligned under it, as far
// as the bottom of `desktop` allows. All in screen coordinates.
RECT PlaceAgainst(const RECT& anchor, SIZE size, const RECT& desktop);
