#include <algorithm>

#include "viewer/interaction/caret.h"
#include "viewer/interaction/select_by_point.h"
#include "viewer/interaction/selection_state.h"

namespace {

constexpr LONG kPastLineEnd = 32000;

bool CanHoldCaret(FramePlace place) {
    return place.Frame().HasPosition() && place.Frame().height > 0;
}

LONG MiddleRow(const RECT& rect) { return rect.top + (rect.bottom - rect.top) / 2; }

// The boundary after the last character that the frame shows. From there to the end of the frame,
// the blanks that a right-justified or centred line cuts from its end show the caret in one place.
int32_t ShownEnd(const FrameRecord& frame) {
    const bool isText = frame.kind == FrameKind::kText;
    return isText ? frame.startPosition + frame.text.count : frame.lastPosition + 1;
}

bool ShowsNothing(const FrameRecord& frame) {
    return frame.kind == FrameKind::kText && frame.text.count == 0;
}

// One step of the caret from where it is now.
class CaretMove {
public:
    CaretMove(Viewer& viewer, const CaretRects& now, bool extend)
        : viewer_(viewer), caret_(now.caret), place_(now.place), extend_(extend) {}

    Status ToAdjacentLine(bool down) {
        const FramePlace next = FindFrame(viewer_, place_, down, [&](FramePlace place) {
            const RECT rect = RectOf(place);
            return CanHoldCaret(place) &&
                   (down ? rect.top >= caret_.bottom : rect.bottom <= caret_.top);
        });
        if (!next) return kErrCaretCannotMove;
        const RECT rect = RectOf(next);
        const Status result = ToPoint({caret_.left, MiddleRow(rect)});
        if (rect.left >= caret_.left) Stick(true);
        return result;
    }

    Status Left() {
        const int32_t position = std::min(viewer_.selection->caret, ShownEnd(place_.Frame()));
        if (place_.Frame().startPosition < position) return ToPosition(place_, position - 1, true);
        const FramePlace before = FindFrame(viewer_, place_, false, CanHoldCaret);
        if (!before) return kErrCaretCannotMove;
        const bool endsLineAbove = RectOf(before).right > RectOf(place_).left;
        return ToPosition(before, before.Frame().lastPosition + endsLineAbove, !endsLineAbove);
    }

    Status Right() {
        const int32_t position = viewer_.selection->caret;
        if (position < ShownEnd(place_.Frame())) return ToPosition(place_, position + 1, false);
        // A frame of blanks that a line's end cut to nothing shows the caret where it is now: the
        // step passes it too.
        FramePlace next = place_;
        bool beginsLine = false;
        do {
            next = FindFrame(viewer_, next, true, CanHoldCaret);
            if (!next) return kErrCaretCannotMove;
            beginsLine = RectOf(next).left < RectOf(place_).right;
        } while (!beginsLine && ShowsNothing(next.Frame()));
        return ToPosition(next, next.Frame().startPosition + !beginsLine, beginsLine);
    }

    Status ToLineEdge(bool start) {
        const LONG y = MiddleRow(caret_);
        const Status result = ToPoint({start ? RowStart(y) : kPastLineEnd, y});
        Stick(start);
        return result;
    }

private:
    RECT RectOf(FramePlace place) const { return viewer_.ClientRect(*place.fc, place.Frame()); }

    // Where the text of a row begins. Left of that, the end of the row above would be nearest.
    LONG RowStart(LONG y) const {
        LONG x = caret_.left;
        for (const FrameRecord& frame : place_.fc->frames) {
            const RECT rect = viewer_.ClientRect(*place_.fc, frame);
            const bool onRow = frame.HasPosition() && rect.top <= y && y < rect.bottom;
            if (onRow) x = std::min(x, rect.left);
        }
        return x;
    }

    Status ToPoint(POINT point) { return SelectAtPoint(viewer_, point, extend_); }

    Status ToPosition(FramePlace place, int32_t position, bool stickToNext) {
        SelectionUpdate(viewer_, place.fc->Address(), {position, position}, stickToNext, extend_);
        Stick(stickToNext);  // also when extending, or the caret would never pass a line's end
        return kOk;
    }

    void Stick(bool toNext) {
        if (viewer_.selection) viewer_.selection->stickToNext = toNext;
    }

    Viewer& viewer_;
    RECT caret_;
    FramePlace place_;
    bool extend_;
};

}  // namespace

Status SelectMove(Viewer& viewer, CaretStep step, bool extend) {
    if (viewer.DisplayIsEmpty()) return kErrNoWindow;
    const CaretRects now = SelectionCaretRect(viewer, SelectionCreate(viewer));
    if (step < CaretStep::kLineUp || step > CaretStep::kLineEnd) return kOk;
    if (!now.place) return kErrCaretCannotMove;

    CaretMove move(viewer, now, extend);
    switch (step) {
        case CaretStep::kLineUp:
        case CaretStep::kLineDown: return move.ToAdjacentLine(step == CaretStep::kLineDown);
        case CaretStep::kLeft: return move.Left();
        case CaretStep::kRight: return move.Right();
        default: return move.ToLineEdge(step == CaretStep::kLineStart);
    }
}
