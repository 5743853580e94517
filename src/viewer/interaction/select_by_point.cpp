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
    bool stickToNext;
};

// What a click selects.
struct Choice {
    TextUnit unit;
    bool stickToNext = false;
};

Spot After(const LayoutFcRecord& fc, const FrameRecord& frame) {
    return {fc, frame, frame.lastPosition + 1, false};
}

Spot FrameCaretPosition(Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame,
                        POINT point) {
    const RECT rect = viewer.ClientRect(fc, frame);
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
    if (!inside) return std::nullopt;
    return FrameCharAtX(viewer, point.x, spot.fc, spot.frame, Rounding::kDown);
}

TextUnit ChooseInText(Viewer& viewer, SelectKind kind, const Spot& spot, POINT point) {
    if (kind == SelectKind::kParagraph) return ParagraphAround(spot.fc, spot.frame);
    const auto under = CharUnder(viewer, spot, point);
    if (kind == SelectKind::kSentence)
        return SentenceAround(spot.fc, under.value_or(spot.position));
    return under ? WordAround(spot.fc, spot.frame, *under) : TextUnit{spot.position, spot.position};
}

// A picture or a window is a word by itself; otherwise the caret goes to its nearer side.
std::optional<Choice> ChooseOnObject(const Viewer& viewer, SelectKind kind, const Spot& spot,
                                     POINT point) {
    const FrameRecord& frame = spot.frame;
    const bool rightHalf = point.x > viewer.ClientRect(spot.fc, frame).left + frame.width / 2;
    if (kind != SelectKind::kWord) {
        const int32_t position = frame.startPosition + rightHalf;
        return Choice{{position, position}, rightHalf};
    }
    if (frame.kind != FrameKind::kPicture && frame.kind != FrameKind::kWindow) return std::nullopt;
    return Choice{{frame.startPosition, frame.lastPosition + 1}, rightHalf};
}

std::optional<Choice> Choose(Viewer& viewer, SelectKind kind, const Spot& spot, POINT point) {
    if (kind == SelectKind::kPoint) return Choice{{spot.position, spot.position}, spot.stickToNext};
    if (spot.frame.kind == FrameKind::kText) return Choice{ChooseInText(viewer, kind, spot, point)};
    return ChooseOnObject(viewer, kind, spot, point);
}

}  // namespace

Status SelectAtPoint(Viewer& viewer, SelectKind kind, POINT point, bool extend) {
    const auto spot = SelectionPositionAtPoint(viewer, point);
    const auto choice = spot ? Choose(viewer, kind, *spot, point) : std::nullopt;
    if (choice) {
        SelectionUpdate(viewer, spot->fc.Address(), choice->unit, choice->stickToNext, extend);
    } else if (!extend) {
        SelectionClear(viewer);
    }
    return spot ? kOk : kErrNotFound;
}
