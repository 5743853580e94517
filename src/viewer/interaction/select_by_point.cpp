/*
 * Turns a point into a selection. SelectionPositionAtPoint first reduces the point to a Spot, the
 * nearest caret position with its FC and frame; the lambda of each public function makes a Choice
 * of it, and SelectChoice hands that to SelectionUpdate. Words and sentences start from the
 * character really under the pointer where there is one, which CharUnder finds. A Spot refers to
 * records of the current layout and must not outlive them.
 */
#include "viewer/interaction/select_by_point.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "viewer/frame/text_position.h"
#include "viewer/interaction/hit_test.h"
#include "viewer/interaction/selection_state.h"

namespace {

// The caret position nearest to a point.
struct Spot {
    const LayoutFcRecord& fc;
    const FrameRecord& frame;  // it has characters
    int32_t position;
    // False after a frame's last character, true at its start and inside it.
    bool stickToNext;
};

// What a click selects.
struct Choice {
    TextUnit unit;
    bool stickToNext = false;
};

// lastPosition is inclusive: a frame with characters 10 to 14 gives caret 15.
Spot After(const LayoutFcRecord& fc, const FrameRecord& frame) {
    return {fc, frame, frame.lastPosition + 1, false};
}

Spot FrameCaretPosition(Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame,
                        POINT point) {
    const RECT rect = viewer.ClientRect(fc, frame);
    // The vertical tests come first: a point above the frame gives its start even far to the
    // right, and one below gives its end even far to the left.
    if (point.y < rect.top) return {fc, frame, frame.startPosition, true};
    if (point.y > rect.bottom || point.x > rect.right) return After(fc, frame);
    if (point.x <= rect.left) return {fc, frame, frame.startPosition, true};
    return {fc, frame, FrameCharAtX(viewer, point.x, fc, frame, Rounding::kNearest), true};
}

std::optional<Spot> SelectionPositionAtPoint(Viewer& viewer, POINT point) {
    const LayoutFcRecord* fc = LayoutFcAtY(viewer, point.y);
    if (!fc) return std::nullopt;
    if (point.y <= viewer.display.top + fc->Bottom()) {
        // The blank inside a border has no characters, and counts like any other blank.
        const auto [hit, nearest] = FrameAtPoint(viewer, point, *fc);
        const FrameRecord* frame = hit && hit->HasPosition() ? hit : nearest;
        if (frame) return FrameCaretPosition(viewer, *fc, *frame, point);
    }
    // Reached below the FC or when no frame is near: the caret goes after the last character of
    // the FC, if it has one.
    for (const FrameRecord& frame : std::views::reverse(fc->frames)) {
        if (frame.HasPosition()) return After(*fc, frame);
    }
    return std::nullopt;
}

// The character that the pointer is on, rather than the boundary nearest to it.
std::optional<int32_t> CharUnder(Viewer& viewer, const Spot& spot, POINT point) {
    const RECT rect = viewer.ClientRect(spot.fc, spot.frame);
    const bool inside = point.x >= rect.left && point.x <= rect.right && point.y >= rect.top &&
                        point.y <= rect.bottom;
    // The Spot's frame is merely the nearest one and need not contain the point.
    if (!inside) return std::nullopt;
    return FrameCharAtX(viewer, point.x, spot.fc, spot.frame, Rounding::kDown);
}

bool OnText(const Spot& spot) { return spot.frame.kind == FrameKind::kText; }

bool OnRightHalf(const Viewer& viewer, const Spot& spot, POINT point) {
    return point.x > viewer.ClientRect(spot.fc, spot.frame).left + spot.frame.width / 2;
}

Choice NearerSide(const Viewer& viewer, const Spot& spot, POINT point) {
    const bool rightHalf = OnRightHalf(viewer, spot, point);
    // The bool adds 0 or 1: a frame that starts at 7 gives caret 7 on its left half and 8 on its
    // right.
    const int32_t position = spot.frame.startPosition + rightHalf;
    return {{position, position}, rightHalf};
}

// A picture or a window is a word by itself.
std::optional<Choice> ChooseWord(Viewer& viewer, const Spot& spot, POINT point) {
    const FrameRecord& frame = spot.frame;
    if (frame.kind == FrameKind::kPicture || frame.kind == FrameKind::kWindow) {
        return Choice{{frame.startPosition, frame.lastPosition + 1},
                      OnRightHalf(viewer, spot, point)};
    }
    // Other frames have no word. SelectChoice then ends the selection unless it is being extended,
    // and still returns kOk.
    if (!OnText(spot)) return std::nullopt;
    const auto under = CharUnder(viewer, spot, point);
    if (!under) return Choice{{spot.position, spot.position}};
    return Choice{WordAround(spot.fc, frame, *under)};
}

// `choose` gives the Choice for a Spot, or nullopt when there is nothing to select.
template <typename Choose>
Status SelectChoice(Viewer& viewer, POINT point, bool extend, Choose choose) {
    const std::optional<Spot> spot = SelectionPositionAtPoint(viewer, point);
    // The lambdas return either a Choice or an optional one; the explicit conversion accepts both.
    const auto choice = spot ? std::optional<Choice>{choose(*spot)} : std::nullopt;
    if (choice) {
        SelectionUpdate(viewer, spot->fc.Address(), choice->unit, choice->stickToNext, extend);
    } else if (!extend) {
        SelectionClear(viewer);
    }
    return spot ? kOk : kErrNotFound;
}

}  // namespace

Status SelectAtPoint(Viewer& viewer, POINT point, bool extend) {
    return SelectChoice(viewer, point, extend, [](const Spot& spot) {
        return Choice{{spot.position, spot.position}, spot.stickToNext};
    });
}

Status SelectWordAtPoint(Viewer& viewer, POINT point, bool extend) {
    return SelectChoice(viewer, point, extend,
                        [&](const Spot& spot) { return ChooseWord(viewer, spot, point); });
}

Status SelectSentenceAtPoint(Viewer& viewer, POINT point, bool extend) {
    return SelectChoice(viewer, point, extend, [&](const Spot& spot) {
        if (!OnText(spot)) return NearerSide(viewer, spot, point);
        // Beside the text, the nearest caret position stands in for the character.
        const int32_t position = CharUnder(viewer, spot, point).value_or(spot.position);
        return Choice{SentenceAround(spot.fc, position)};
    });
}

Status SelectParagraphAtPoint(Viewer& viewer, POINT point, bool extend) {
    return SelectChoice(viewer, point, extend, [&](const Spot& spot) {
        if (!OnText(spot)) return NearerSide(viewer, spot, point);
        // The frame alone is enough here, so no character has to be found.
        return Choice{ParagraphAround(spot.fc, spot.frame)};
    });
}
