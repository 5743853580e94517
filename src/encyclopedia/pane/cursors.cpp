/*
 * Loads a hand cursor for each kind of point and chooses between these and the system's shared
 * arrow and I-beam, which must not be destroyed.
 */
#include "encyclopedia/pane/cursors.h"

#include <array>
#include <utility>

#include "winkit/module.h"

namespace {

// PaneCursor indexes by kind, so kNothing must stay the highest PointKind.
constexpr size_t kPointKinds = static_cast<size_t>(PointKind::kNothing) + 1;

// One for each PointKind that a hotspot can lie on.
std::array<HCURSOR, kPointKinds> hands;

}  // namespace

void LoadPaneCursors() {
    for (HCURSOR& hand : hands) {
        hand = static_cast<HCURSOR>(
            LoadImageA(winkit::ModuleInstance(), "HAND_T", IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    }
}

void FreePaneCursors() {
    for (HCURSOR& hand : hands) {
        if (hand) DestroyCursor(std::exchange(hand, nullptr));
    }
}

HCURSOR PaneCursor(PointKind under, bool onHotspot) {
    if (onHotspot) return hands[static_cast<size_t>(under)];
    return LoadCursorA(nullptr, under == PointKind::kText ? IDC_IBEAM : IDC_ARROW);
}
