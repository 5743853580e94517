/*
 * Lays out a text object paragraph by paragraph until its text or the wrap shape ends, then
 * measures the frames this produced. One ParagraphLayout serves the whole object, so its edges and
 * an active floating object carry over from one paragraph to the next. Before each line it settles
 * the edges and gives a waiting object its place, because both decide how wide the line may be.
 * TextFlow holds the state shared with LayoutLine, above all the cursor and the top of the next
 * line.
 */
#include "viewer/frame/text_layout.h"

#include <algorithm>

#include "viewer/frame/layout_object.h"
#include "viewer/frame/line_layout.h"
#include "viewer/frame/text_flow.h"

namespace {

// Between the text and an object on its right.
constexpr int kFloatGap = 10;

bool IsCommandFrame(const FrameRecord& frame) {
    // Relies on the command kinds standing next to each other in FrameKind.
    return frame.kind >= FrameKind::kParagraphEnd && frame.kind <= FrameKind::kTextEnd;
}

class ParagraphLayout {
public:
    ParagraphLayout(TextFlow& flow, int availableWidth)
        : flow_(flow),
          format_(flow.format),
          firstFrame_(FrameCount(flow.viewer)),
          leftIndent_(format_.leftIndent),
          rightEdge_(availableWidth - format_.rightIndent - format_.borderWidths.right) {}

    // Lays out the next paragraph; the result is kParagraphEnd or above.
    LineResult LayoutParagraph() {
        // Checked before any spacing is added, so the end of the text takes no height.
        if (flow_.CommandAt(flow_.cursor) == TextCommand::kEnd) return PassTextEnd();
        const int firstFrame = FrameCount(flow_.viewer);
        flow_.y += format_.spaceBefore;
        // Taken after the space before and ahead of the border's width: the border encloses the
        // lines but not the outer spacing.
        const int top = flow_.y;
        flow_.y += format_.borderWidths.top;

        const LineResult result = LayoutLines();
        if (result == LineResult::kFailed) return result;
        if (format_.hasBorder && !AddBorder(firstFrame, top)) return LineResult::kFailed;
        flow_.y += format_.spaceAfter;
        return result;
    }

    void MeasureObject(LayoutBlock& block) const {
        const std::span<const FrameRecord> frames = FramesFrom(flow_.viewer, firstFrame_);
        for (const FrameRecord& frame : frames) {
            // Command frames must not widen or heighten the object.
            if (IsCommandFrame(frame)) continue;
            block.width = std::max(block.width, frame.Right());
            block.height = std::max(block.height, frame.Bottom());
        }
        if (format_.justification == Justification::kCenter) {
            block.width = std::max(block.width, RightLimit());
        }
        // Uses the spacing in force at the end of the text. A bottom edge of 40 with 6 after it
        // gives 46; negative spacing cannot take the height below 0.
        if (!frames.empty()) block.height = std::max(block.height + format_.spaceAfter, 0);
    }

private:
    LineResult PassTextEnd() {
        if (flow_.copying && !flow_.AddMarkFrame(FrameKind::kCopyTextEnd, flow_.cursor)) {
            return LineResult::kFailed;
        }
        // The end takes up a position whether or not a mark was added, so positions agree between
        // display and copying.
        ++flow_.cursor.position;
        return LineResult::kTextEnd;
    }

    // Objects that still wait when the paragraph ends get their places one below the other.
    LineResult LayoutLines() {
        LineResult result = LineResult::kLineEnd;
        indentedLines_ = 1;
        while (result < LineResult::kParagraphEnd || !flow_.waitingFloats.empty()) {
            // When the shape has ended no more lines are laid out, but the loop still places the
            // objects that wait.
            if (!FollowWrapShape()) result = LineResult::kTextEnd;
            // Must come before the line, whose edges depend on the active object.
            if (!flow_.activeFloat && !flow_.waitingFloats.empty()) ActivateNextFloat();
            if (result < LineResult::kParagraphEnd) {
                result = LayoutLine(flow_, TakeLeftEdge(), RightLimit());
            }
            // kFailed ranks above kTextEnd, so without this the loop would go on placing the
            // waiting objects.
            if (result == LineResult::kFailed) break;
            if (flow_.activeFloat && FloatIsPassed(result)) EndFloat();
        }
        return result;
    }

    // The shape's edges take the place of the indents; false when it has ended.
    bool FollowWrapShape() {
        if (!flow_.shape) return true;
        // The line's real height is not known yet, so the current font's stands in for it.
        const int height = flow_.LineHeight(flow_.cursor.fontId);
        const std::optional<int> left = flow_.ShapeEdge(Side::kLeft, height);
        const std::optional<int> right = flow_.ShapeEdge(Side::kRight, height);
        if (!left || !right) return false;
        // An edge with an object beside it stays where it was when the object was placed.
        if (!flow_.FloatsAt(Side::kLeft)) leftIndent_ = *left;
        if (!flow_.FloatsAt(Side::kRight)) rightEdge_ = *right;
        return true;
    }

    // Uses up one indented line per call, so it must be called once for each line. With an indent
    // of 20, a border of 2, an object 50 wide and a first indent of 10, the first line starts at
    // 82 and the next at 72.
    int TakeLeftEdge() {
        int left = leftIndent_ + format_.borderWidths.left;
        if (flow_.FloatsAt(Side::kLeft)) left += flow_.activeFloat->width;
        if (indentedLines_ > 0) {
            left += format_.firstIndent;
            --indentedLines_;
        }
        return left;
    }

    int RightLimit() const {
        return flow_.FloatsAt(Side::kRight) ? flow_.activeFloat->x - kFloatGap : rightEdge_;
    }

    // The paragraph's leftmost point, where a hanging first line starts.
    int OuterLeft() const { return leftIndent_ + std::min(format_.firstIndent, 0); }

    void ActivateNextFloat() {
        FloatingObject object = flow_.waitingFloats.front();
        flow_.waitingFloats.pop_front();
        if (object.side == Side::kRight) {
            const std::optional<int> edge = flow_.ShapeEdge(Side::kRight, object.height);
            object.x = std::min(rightEdge_, edge.value_or(rightEdge_)) - object.width;
            // With the right edge at 200, an object 150 wide lands at 50 and stays. One 195 wide
            // would land at 5, too near the left, and goes through the left-hand case below
            // instead.
            if (object.x < kFloatGap) object.side = Side::kLeft;
        }
        if (object.side == Side::kLeft) {
            const std::optional<int> edge = flow_.ShapeEdge(Side::kLeft, object.height);
            // The raised indent stays in force for the lines that follow.
            leftIndent_ = std::max(leftIndent_, edge.value_or(leftIndent_));
            object.x = OuterLeft() + format_.borderWidths.left;
        }
        object.y = flow_.y;
        MoveFrames(FramesBetween(flow_.viewer, object.firstFrame, object.endFrame), object.x,
                   object.y);
        flow_.activeFloat = object;
        // The line beside the object is indented like the first of a paragraph.
        ++indentedLines_;
    }

    // An object outlasts its paragraph unless another one waits for its place.
    bool FloatIsPassed(LineResult result) const {
        const FloatingObject& object = *flow_.activeFloat;
        // The comparison is strict: an object from 10 to 40 still narrows a line that starts at
        // 40, but not one at 41.
        return object.y + object.height < flow_.y || result == LineResult::kTextEnd ||
               (result == LineResult::kParagraphEnd && !flow_.waitingFloats.empty());
    }

    // Lines with exact spacing may reach below their places; what follows must clear them too.
    void EndFloat() {
        const FloatingObject object = *std::exchange(flow_.activeFloat, std::nullopt);
        flow_.y = std::max(flow_.y, object.y + object.height);
        const int end = flow_.waitingFloats.empty() ? object.firstFrame : FrameCount(flow_.viewer);
        for (const FrameRecord& frame : FramesBetween(flow_.viewer, firstFrame_, end)) {
            if (frame.onLine) flow_.y = std::max(flow_.y, frame.Bottom());
        }
    }

    // Comes after the paragraph's lines, because its height runs from `top` to where they ended.
    // Content wider than the right limit widens the border, and a paragraph without frames gets
    // none.
    bool AddBorder(int firstFrame, int top) {
        const std::span<const FrameRecord> frames = FramesFrom(flow_.viewer, firstFrame);
        if (frames.empty()) return true;
        int right = RightLimit();
        for (const FrameRecord& frame : frames) right = std::max(right, frame.Right());
        flow_.y += format_.borderWidths.bottom;
        return AppendFrame(flow_.viewer, {.kind = FrameKind::kBorder,
                                          .x = OuterLeft(),
                                          .y = top,
                                          .width = right + format_.borderWidths.right - OuterLeft(),
                                          .height = flow_.y - top,
                                          .border = {format_.borderFlags}});
    }

    TextFlow& flow_;
    const ParagraphFormat& format_;
    const int firstFrame_;  // of the whole object
    int leftIndent_;
    int rightEdge_;          // of the lines, where no object floats
    int indentedLines_ = 0;  // the paragraph's first, and the first beside each floating object
};

}  // namespace

bool LayoutTextObject(Viewer& viewer, LayoutFcRecord& fc, ByteSpan data, int availableWidth,
                      LayoutBlock& block) {
    ByteReader in(data);
    const std::optional<ParagraphAttributes> attributes = UnpackParagraphAttributes(in);
    // A negative offset would turn into a huge one in the conversion to size_t below.
    if (!attributes || attributes->textOffset < 0) return false;

    // The shape bounds the display's text, not that within cells and nested objects.
    const bool shaped = viewer.wrapShape && block.depth == 0;
    // The reader has passed the attributes, so the commands start right behind them. A shaped text
    // begins no higher than its shape: with the shape's top at 30 and the FC at 10, the first line
    // is at 20.
    TextFlow flow{.viewer = viewer,
                  .fc = fc,
                  .format = ScaleParagraphAttributes(*attributes, viewer.device.dpi, viewer.zoom),
                  .copying = fc.forCopying || viewer.flags.copying,
                  .shape = shaped ? &*viewer.wrapShape : nullptr,
                  .depth = block.depth,
                  .cursor = {.commands = in,
                             .textOffset = static_cast<size_t>(attributes->textOffset),
                             .position = block.position,
                             .pendingPosition = block.pendingPosition,
                             .fontId = std::max(fc.currentFont, 0)},
                  .y = shaped ? std::max(viewer.wrapShape->Top() - fc.y, 0) : 0};

    ParagraphLayout paragraphs(flow, availableWidth);
    LineResult result = LineResult::kParagraphEnd;
    while (result < LineResult::kTextEnd) result = paragraphs.LayoutParagraph();
    if (result == LineResult::kFailed) return false;

    paragraphs.MeasureObject(block);
    block.nextPosition = flow.cursor.position;
    block.pendingPosition = flow.cursor.pendingPosition;
    // Kept so that the next text object of the FC starts in the font in which this one ended.
    fc.currentFont = flow.cursor.fontId;
    return true;
}
