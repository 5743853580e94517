#include "skin/objects/placements.h"

#include "skin/core/window_util.h"

namespace {

SubPlacements places;

bool Differ(const RECT& a, const RECT& b) { return !EqualRect(&a, &b); }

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
    if (!fresh && Differ(place.last, present)) place.disturbed = true;
    place.last = present;
    ++place.holders;
}

void SubPlacements::Note(HWND window, const RECT& present) {
    if (const auto held = places_.find(window); held != places_.end()) held->second.last = present;
}

std::optional<RECT> SubPlacements::Release(HWND window, const RECT& present) {
    const auto held = places_.find(window);
    if (held == places_.end()) return std::nullopt;
    Place& place = held->second;
    if (Differ(place.last, present)) place.disturbed = true;
    if (--place.holders > 0) return std::nullopt;
    const Place last = place;
    places_.erase(held);
    return last.disturbed ? std::nullopt : std::optional{last.found};
}
