/*
 * Carries the selection calls to the caret and selection functions. Work that needs a layout goes
 * through OnLayout, which checks that there is one, takes the device context and turns a failure
 * into a code. The selection itself is the optional viewer.selection; setting and querying its
 * range need no layout, so those calls bypass OnLayout.
 */
#include "viewer/tidewell/selection.h"

#include <new>
#include <utility>

#include "viewer/interaction/caret.h"
#include "viewer/interaction/select_by_point.h"
#include "viewer/interaction/selection_state.h"
#include "viewer/winlayer/device_context.h"

namespace {

// Runs `work` with the device context of a viewer that is laid out; gives its code, or the reason
// why it could not run.
template <typename Work>
Status OnLayout(Viewer& viewer, Work work) try {
    if (!viewer.laidOut) return kErrNoLayout;
    Status error = kOk;
    const AcquiredDc dc(viewer, error);
    return dc ? work() : error;
} catch (const std::bad_alloc&) {
    // The try block is that of the whole function, so it covers taking the device context as well
    // as `work`. The context is released before this handler runs.
    return kErrOutOfMemory;
}

}  // namespace

void ViewerSelectByMouse(Viewer& viewer, SelectKind kind, int x, int y, SelectPhase phase,
                         Status& error) {
    // Every phase but kStart extends the selection. For kAll neither the phase nor the point
    // matters.
    const bool extend = phase != SelectPhase::kStart;
    error = OnLayout(viewer, [&] {
        switch (kind) {
            case SelectKind::kPoint: return SelectAtPoint(viewer, {x, y}, extend);
            case SelectKind::kWord: return SelectWordAtPoint(viewer, {x, y}, extend);
            case SelectKind::kSentence: return SelectSentenceAtPoint(viewer, {x, y}, extend);
            case SelectKind::kParagraph: return SelectParagraphAtPoint(viewer, {x, y}, extend);
            case SelectKind::kAll: SelectAll(viewer); break;
        }
        return kOk;
    });
}

void ViewerMoveCaret(Viewer& viewer, CaretStep step, bool extend, Status& error) {
    error = OnLayout(viewer, [&] { return SelectMove(viewer, step, extend); });
}

bool ViewerClearSelection(Viewer& viewer, Status& error) {
    // A code from here is ignored, for the reset below ends the selection either way and the call
    // reports success.
    OnLayout(viewer, [&] {
        SelectionClear(viewer);
        return kOk;
    });
    viewer.selection.reset();  // also when nothing is shown, so that there was no mark to remove
    error = kOk;
    return true;
}

bool ViewerHasSelection(const Viewer& viewer) {
    // A bare caret is held as a selection too, so an empty range has to be ruled out;
    // ViewerGetSelection does return such a caret.
    return viewer.selection && !viewer.selection->Range().IsEmpty();
}

Status ViewerSetSelection(Viewer& viewer, int32_t startFc, int32_t startOffset, int32_t endFc,
                          int32_t endOffset) {
    SelectionSetRange(viewer, {startFc, startOffset}, {endFc, endOffset});
    return kOk;
}

bool ViewerGetSelection(const Viewer& viewer, int32_t& startFc, int32_t& startOffset,
                        int32_t& endFc, int32_t& endOffset) {
    if (!viewer.selection) return false;
    const auto [anchor, caret] = SelectionGetRange(*viewer.selection);
    startFc = anchor.fc;
    startOffset = anchor.offset;
    endFc = caret.fc;
    endOffset = caret.offset;
    return true;
}

void ViewerGetCaretRect(Viewer& viewer, RECT& caret, RECT& anchor) {
    CaretRects rects;
    OnLayout(viewer, [&] {
        if (viewer.selection) rects = SelectionCaretRect(viewer, *viewer.selection);
        return kOk;
    });
    caret = rects.caret;
    anchor = rects.anchor;
}

bool ViewerSetEmbedHighlight(Viewer& viewer, bool on) {
    return std::exchange(viewer.flags.highlightEmbedded, on);
}

void ViewerSetSelectionColors(Viewer& viewer, bool on, COLORREF text, COLORREF back) {
    viewer.flags.selectionColors = on;
    // Turning the colours off restores the default background, while the text colour keeps its
    // last value; `text` and `back` are then ignored.
    viewer.selectionBackColor = on ? back : kDefaultSelectionBack;
    if (on) viewer.selectionTextColor = text;
}
