// Where the phrase dialog opens in relation to the host's window.
#pragma once

#include <windows.h>

// The place for a dialog of `size`: centred above `anchor`, or else right-aligned under it, as far
// as the bottom of `desktop` allows. It is then moved, as little as it takes, into the work area of
// the monitor that it would open on, so that none of it hides off the screen or under a task bar.
// All in screen coordinates.
RECT PlaceAgainst(const RECT& anchor, SIZE size, const RECT& desktop);
