#include "skin/objects/placements.h"

#include "skin/core/window_util.h"

namespace {

SubPlacements places;

// `position` from one rectangle and the size from the other.
RECT Combined(const RECT& position, const RECT& size) {
    return {position.left, position.top, position.left + winkit::Width(size),
            position.top + winkit::Height(size)};
}

}  // namespace

SubPlacements& SubPlaces() { return places; }

RECT SubPlaceOf(HWND window) {
    if (!HasClass(window, "combobox")) return winkit::RectInParent(window);
    RECT dropped{};
    SendMessage(window, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    return MapRect(dropped, nullptr, GetParent(window));
}

void SubPlacements::Hold(HWND window, const RECT& present) {
    const auto [held, fresh] =
        places_.try_emplace(window, Place{.found = present, .last = present});
    Place& place = held->second;
    if (!fresh) NoteOthers(place, present);
    place.last = present;
    ++place.holders;
}

void SubPlacements::Note(HWND window, const RECT& present) {
    if (const auto held = places_.find(window); held != places_.end()) held->second.last = present;
}

RECT SubPlacements::Release(HWND window, const RECT& present, const RECT& undone) {
    const auto held = places_.find(window);
    if (held == places_.end()) return undone;
    Place& place = held->second;
    NoteOthers(place, present);
    if (--place.holders > 0) return undone;
    const Place last = place;
    places_.erase(held);
    return Combined(last.moved ? undone : last.found, last.sized ? undone : last.found);
}

void SubPlacements::NoteOthers(Place& place, const RECT& present) {
    place.moved |= present.left != place.last.left || present.top != place.last.top;
    place.sized |= winkit::Width(present) != winkit::Width(place.last) ||
                   winkit::Height(present) != winkit::Height(place.last);
}
