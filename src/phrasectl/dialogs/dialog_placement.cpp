#include "phrasectl/dialogs/dialog_placement.h"

#include <algorithm>

#include "winkit/geometry.h"

namespace {

constexpr LONG kGap = 2;
constexpr LONG kTopLimit = -10;
constexpr LONG kDesktopMargin = 30;

RECT WorkAreaAt(const RECT& place) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor)) return place;
    return monitor.rcWork;
}

RECT PlaceOnDesktop(const RECT& anchor, SIZE size, const RECT& desktop) {
    const POINT above{winkit::Center(anchor).x - size.cx / 2, anchor.top - kGap - size.cy};
    if (above.y >= kTopLimit) return winkit::RectAt(above, size);

    const LONG lowestTop = desktop.bottom - kDesktopMargin - size.cy;
    return winkit::RectAt({anchor.right - size.cx, std::min(anchor.bottom + kGap, lowestTop)},
                          size);
}

}  // namespace

RECT PlaceAgainst(const RECT& anchor, SIZE size, const RECT& desktop) {
    const RECT place = PlaceOnDesktop(anchor, size, desktop);
    return winkit::KeptWithin(place, WorkAreaAt(place));
}
