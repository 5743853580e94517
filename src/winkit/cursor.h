// The mouse cursor during long operations.
#pragma once

#include <windows.h>

#include "winkit/pinned.h"

namespace winkit {

inline void SetArrowCursor() { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }

// Shows the hourglass, and the arrow again when the outermost of these ends.
class WaitCursor : Pinned {
public:
    WaitCursor() {
        ++depth_;
        Restore();
    }
    ~WaitCursor() {
        if (--depth_ == 0) SetArrowCursor();
    }

    // Brings back the hourglass, if one is due, after messages that may have changed the cursor.
    static void Restore() {
        if (depth_ > 0) SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    }

private:
    static inline int depth_ = 0;
};

}  // namespace winkit
