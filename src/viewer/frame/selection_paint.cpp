/*
 * Draws a range of positions in its selected or unselected look. The public calls all end in
 * RedrawRange, which cuts the range to a Stretch for each FC of the viewer and passes the frames
 * that the stretch touches to text or object drawing. Without selection colours the mark is an
 * inversion, so drawing the same range a second time takes it away. With them, selected text is
 * drawn again in those colours, and deselected text is left to the next paint.
 */
#include "viewer/frame/selection_paint.h"

#include <algorithm>
#include <utility>

#include "viewer/frame/frame_paint.h"
#include "viewer/frame/line_band.h"
#include "viewer/frame/text_position.h"
#include "viewer/winlayer/embed_window.h"
#include "viewer/winlayer/font_layer.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

// Makes the selection colours the viewer's own for one scope, so that fonts take them up.
class SelectionColors {
public:
    explicit SelectionColors(Viewer& viewer)
        : viewer_(viewer),
          saved_(viewer.device.dc),
          text_(std::exchange(viewer.textColor, viewer.selectionTextColor)),
          back_(std::exchange(viewer.backColor, viewer.selectionBackColor)) {
        // A font selected earlier still carries the old colours, so it must be forgotten after the
        // exchange above.
        FontForget(viewer_);
        HideCaret(viewer_.window);
    }
    // The colours go back before the font is forgotten, so that the next selection of a font takes
    // up the normal ones. HideCaret counts its calls, so this one ShowCaret must match the one
    // call in the constructor.
    ~SelectionColors() {
        viewer_.textColor = text_;
        viewer_.backColor = back_;
        FontForget(viewer_);
        ShowCaret(viewer_.window);
    }
    // A copy would restore the colours and show the caret twice.
    SelectionColors(const SelectionColors&) = delete;
    SelectionColors& operator=(const SelectionColors&) = delete;

private:
    Viewer& viewer_;
    SavedDcState saved_;
    COLORREF text_;
    COLORREF back_;
};

// The positions [from, to) of one FC, and the state in which they are to be drawn.
struct Stretch {
    const LayoutFcRecord& fc;
    int32_t from;
    int32_t to;
    bool selected;
};

// Where one end of a range falls in an FC: before all of it, inside it or after all of it.
int32_t OffsetWithin(const LayoutFcRecord& fc, TopicPosition end) {
    // A negative offset in this FC counts as the end of it. With a range from offset 5 of one FC
    // to offset 3 of the next but one, the three get [5, max), [0, max) and [0, 3). FCs before the
    // range get max for both ends and those after it get 0, which touches no frame.
    if (end.fc == fc.Address()) return end.offset < 0 ? INT32_MAX : end.offset;
    return RecordPrecedes(end.fc, fc.Address()) ? 0 : INT32_MAX;
}

// The stretch may reach beyond the frame, because FrameWidthBefore yields 0 before its start and
// the full width past its end. For a frame of positions 10 to 19 and the stretch [0, 15), the mark
// covers the first five characters.
RECT TextMarkRect(Viewer& viewer, const Stretch& stretch, size_t index) {
    const LayoutFcRecord& fc = stretch.fc;
    const FrameRecord& frame = fc.frames[index];
    const LineBand band = SelectionLineBand(fc.frames, index);
    const auto [x, y] = viewer.ClientOrigin(fc);
    return {x + frame.x + FrameWidthBefore(viewer, fc, frame, stretch.from), y + band.top,
            x + frame.x + FrameWidthBefore(viewer, fc, frame, stretch.to), y + band.bottom};
}

void RedrawText(Viewer& viewer, const Stretch& stretch, size_t index) {
    const RECT rect = TextMarkRect(viewer, stretch, index);
    const HDC dc = viewer.device.dc;
    if (!viewer.flags.selectionColors) {
        InvertRect(dc, &rect);
    } else if (stretch.selected) {
        // Text is drawn with a transparent background, so the rectangle is filled first. The whole
        // run is then drawn, clipped to the rectangle, which keeps its characters where they
        // stood.
        SetBkColor(dc, viewer.selectionBackColor);
        ExtTextOutA(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &rect, nullptr, 0, nullptr);
        const auto [x, y] = viewer.ClientOrigin(stretch.fc);
        DrawTextFrame(viewer, stretch.fc.Text(), stretch.fc.frames[index], x, y, &rect, false);
    } else {
        // Nothing is drawn now: the window repaints this part, background included, with its next
        // paint message.
        InvalidateRect(viewer.window, &rect, TRUE);
    }
}

void RedrawObject(Viewer& viewer, const Stretch& stretch, const FrameRecord& frame) {
    // Pictures are inverted in both states, even when text uses the selection colours.
    if (frame.kind == FrameKind::kPicture) {
        const RECT rect = viewer.ClientRect(stretch.fc, frame);
        InvertRect(viewer.device.dc, &rect);
    } else if (frame.kind == FrameKind::kWindow && viewer.flags.highlightEmbedded) {
        EmbedHighlight(frame.embed.window, stretch.selected, viewer.selectionBackColor);
    }
}

void RedrawStretch(Viewer& viewer, const Stretch& stretch) {
    for (size_t i = 0; i < stretch.fc.frames.size(); ++i) {
        const FrameRecord& frame = stretch.fc.frames[i];
        // `to` is exclusive but a frame's last position is inclusive: a frame of 10 to 14 is
        // touched by [14, 20), not by [15, 20).
        const bool touched = frame.HasPosition() && frame.startPosition < stretch.to &&
                             frame.lastPosition >= stretch.from;
        if (!touched || viewer.IsClippedLine(stretch.fc, frame)) continue;
        if (frame.kind == FrameKind::kText) {
            RedrawText(viewer, stretch, i);
        } else {
            RedrawObject(viewer, stretch, frame);
        }
    }
}

void RedrawRange(Viewer& viewer, const TopicRange& range, bool selected) {
    if (range.IsEmpty()) return;
    // Declared outside the loop, so that the colours hold for all FCs and go back on return.
    // Deselected text is only invalidated and needs none.
    std::optional<SelectionColors> colors;
    if (selected && viewer.flags.selectionColors) colors.emplace(viewer);
    for (const LayoutFcRecord& fc : viewer.fcs) {
        RedrawStretch(viewer,
                      {fc, OffsetWithin(fc, range.start), OffsetWithin(fc, range.end), selected});
    }
}

}  // namespace

void SelectionPaint(Viewer& viewer) {
    if (viewer.selection) RedrawRange(viewer, viewer.selection->Range(), true);
}

void SelectionUnpaint(Viewer& viewer) {
    if (viewer.selection) RedrawRange(viewer, viewer.selection->Range(), false);
}

void SelectionRedrawRange(Viewer& viewer, TopicPosition a, TopicPosition b) {
    // OffsetWithin maps the two ends separately, so they must be in order here.
    const TopicRange range{std::min(a, b), std::max(a, b)};
    RedrawRange(viewer, range, SelectionContains(viewer.selection, range.start));
}
