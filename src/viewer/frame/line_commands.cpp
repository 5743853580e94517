// What the commands in a text do to the line that is being filled.
#include <algorithm>

#include "viewer/frame/layout_object.h"
#include "viewer/frame/line_layout.h"
#include "viewer/winlayer/font_layer.h"

namespace {

// Pictures and windows lead where the text around them does.
void JoinText(FrameRecord& frame, const TextCursor& cursor) {
    if (frame.kind != FrameKind::kPicture && frame.kind != FrameKind::kWindow) return;
    // Outside a hotspot, the frame keeps what its own layout gave it.
    if (cursor.hotspotCommand == kNoHotspot) return;
    frame.isHotspot = true;
    frame.hotspotSerial = cursor.hotspotSerial;
    frame.hotspotCommand = cursor.hotspotCommand;
}

}  // namespace

LineResult LineLayout::DoLayoutCommand() {
    const std::optional<PackedCommand> command = ReadCommand(state_.cursor.commands);
    if (!command) return LineResult::kFailed;
    ++state_.cursor.textOffset;
    // Once another command follows, the line no longer ends in the optional hyphen;
    // AddOptionalHyphen sets it anew.
    state_.hyphen.reset();

    switch (command->code) {
        case TextCommand::kMark2:
        case TextCommand::kMark4:
        case TextCommand::kMark6: return PassZeroWidthCommand();
        case TextCommand::kFont: return ChangeFont(command->value);
        case TextCommand::kLineBreak:
            return CloseWith(FrameKind::kLineBreak, LineResult::kLineBreak);
        case TextCommand::kParagraphEnd:
            return CloseWith(FrameKind::kParagraphEnd, LineResult::kParagraphEnd);
        case TextCommand::kTab: return AddTab();
        case TextCommand::kSpacedLineEnd:
            state_.extraSpacing = command->value;
            return CloseWith(FrameKind::kSpacedLineEnd, LineResult::kLineEnd);
        case TextCommand::kInlineObject: return LayoutInlineObject(command->object);
        case TextCommand::kFloatLeft: return LayoutFloatingObject(command->object, Side::kLeft);
        case TextCommand::kFloatRight: return LayoutFloatingObject(command->object, Side::kRight);
        case TextCommand::kHotspotEnd:
            // The open run must become a frame before the hotspot is cleared, or its text would
            // lose the hotspot.
            PassZeroWidthCommand();
            state_.cursor.hotspotCommand = kNoHotspot;
            return LineResult::kItem;
        case TextCommand::kNonBreakingSpace: return AddNonBreakingSpace();
        case TextCommand::kOptionalHyphen: return AddOptionalHyphen();
        case TextCommand::kEnd: return CloseWith(FrameKind::kTextEnd, LineResult::kTextEnd);
    }
    // A code without a case above opens a hotspot.
    return OpenHotspot(*command);
}

LineResult LineLayout::CloseWith(FrameKind kind, LineResult result) {
    // The frame itself is made in CloseLine, after the last text and the copy marks.
    state_.closingKind = kind;
    return result;
}

LineResult LineLayout::PassZeroWidthCommand() {
    LayoutEndTextRun();
    // The command uses up one position without a frame of its own. That position is left pending
    // for the frame that comes next.
    state_.cursor.pendingPosition = state_.cursor.position++;
    return LineResult::kItem;
}

LineResult LineLayout::ChangeFont(int fontId) {
    PassZeroWidthCommand();
    state_.cursor.fontId = fontId;
    // A taller font can reach a part of the shape that leaves less room, so the line is fitted
    // again before any text in that font is added.
    const bool fits = !flow_.shape || FitLineToWrapShape(flow_.RiseOf(fontId));
    return fits ? LineResult::kItem : LineResult::kLineEnd;
}

LineResult LineLayout::OpenHotspot(const PackedCommand& command) {
    LayoutEndTextRun();
    TextCursor& cursor = state_.cursor;
    // Stored as the distance from the command forward to the record's text, not as a pointer. The
    // run was ended first, so that the text before the command stays outside this hotspot.
    cursor.hotspotCommand = flow_.fc.record->Text().data() - command.start;
    cursor.hotspotSerial = viewer_.NextHotspotSerial();
    cursor.pendingPosition = cursor.TakeFirstPosition();
    ++cursor.position;
    return LineResult::kItem;
}

LineResult LineLayout::AddTab() {
    LayoutEndTextRun();
    // An earlier tab must be settled first, since that can move the pen from which the next stop
    // is sought.
    ApplyPendingTab();
    AddCopyMark(FrameKind::kCopyTab);
    AddCharFrame(FrameKind::kTab);
    state_.afterSpace = false;

    const ScaledTab stop = NextTabStop(flow_.format, state_.penX);
    const bool beyondLimit = stop.position + state_.shapeShift > state_.right;
    // The tab itself stays on this line; what follows it starts the next one.
    if (beyondLimit && !flow_.format.noWrap) return LineResult::kLineEnd;
    if (stop.type == TabType::kLeft) {
        state_.penX = stop.position;
    } else {
        // The frame count is taken after the tab's own frame, so only what follows the tab will be
        // moved.
        state_.tab = PendingTab{stop, FrameCount(viewer_), state_.penX};
    }
    return LineResult::kBreakableItem;
}

// Requires the run to be ended.
void LineLayout::ApplyPendingTab() {
    const std::optional<PendingTab> tab = std::exchange(state_.tab, std::nullopt);
    if (!tab) return;
    const bool centred = tab->stop.type != TabType::kRight;
    // With the stop at 200 and text from 100 to 140, a right tab moves the text by 60, so that it
    // ends at 200; a centred one moves it by 80, to 180 through 220. The move is cut to the free
    // space on the line and is never to the left.
    int dx = tab->stop.position - (centred ? (tab->startX + state_.penX) / 2 : state_.penX);
    if (!flow_.format.noWrap) dx = std::min(dx, -Overhang());
    if (dx <= 0) return;
    // The move is only noted here, so that going back to a checkpoint can drop it by shortening
    // the list.
    tabMoves_.push_back({tab->firstFrame, FrameCount(viewer_), dx});
    state_.penX += dx;
}

LineResult LineLayout::AddNonBreakingSpace() {
    // The width joins the open run and widens its text frame. Without open text no frame is made,
    // and only the pen moves.
    state_.run.width += flow_.Measure(state_.cursor.fontId, " ");
    LayoutEndTextRun();
    AddCopyMark(FrameKind::kCopyNonBreakingSpace);
    AddCharFrame(FrameKind::kNonBreakingSpace);
    return LineResult::kItem;
}

// The text holds the hyphen in front of the command. It is left out unless the line ends here.
LineResult LineLayout::AddOptionalHyphen() {
    OpenRun& run = state_.run;
    TextCursor& cursor = state_.cursor;
    if (run.length > 0) {
        // For "co-" the run shrinks to two characters, and the hyphen's offset is remembered. The
        // position later goes up by 2, for the hyphen and the command; without text before the
        // command, by 1.
        --run.length;
        run.width = flow_.Measure(cursor.fontId, flow_.fc.Text().substr(run.start, run.length));
        state_.hyphen = run.start + run.length;
    }
    LayoutEndTextRun();
    if (!flow_.AddMarkFrame(FrameKind::kOptionalHyphen, cursor)) full_ = true;
    cursor.position += state_.hyphen ? 2 : 1;
    state_.afterSpace = false;
    return LineResult::kBreakableItem;
}

// Puts the hyphen in the place of the mark that the line ends in.
void LineLayout::ShowHyphen() {
    // Called only on return to a checkpoint that was set right after the mark was added, so the
    // mark is the last frame. The position steps back by one because ending the hyphen's run adds
    // one again; the next line thus starts at the same position as without the hyphen.
    DropFrames(viewer_, FrameCount(viewer_) - 1);
    --state_.cursor.position;
    const std::string_view hyphen = flow_.fc.Text().substr(*state_.hyphen, 1);
    state_.run = {*state_.hyphen, hyphen.size(), flow_.Measure(state_.cursor.fontId, hyphen)};
}

std::optional<LayoutBlock> LineLayout::LayoutNestedObject(const PackedObject& object) {
    LayoutEndTextRun();
    ApplyPendingTab();
    TextCursor& cursor = state_.cursor;
    LayoutBlock block{.position = cursor.position,
                      .pendingPosition = cursor.pendingPosition,
                      .depth = flow_.depth + 1};
    if (!LayoutObject(viewer_, flow_.fc, object, 0, block)) return std::nullopt;
    // The placeholder counts as a character even when its object covers none.
    cursor.position = std::max(block.nextPosition, cursor.position + 1);
    cursor.pendingPosition = block.pendingPosition;
    for (FrameRecord& frame : FramesFrom(viewer_, block.firstFrame)) JoinText(frame, cursor);
    return block;
}

LineResult LineLayout::LayoutInlineObject(const PackedObject& object) {
    const std::optional<LayoutBlock> block = LayoutNestedObject(object);
    if (!block) return LineResult::kFailed;
    for (FrameRecord& frame : FramesFrom(viewer_, block->firstFrame)) {
        frame.onLine = true;
        frame.x += state_.penX;
        // With a block height of 50, a frame at y 10 gets an ascent of 40. AlignOnBaseline works
        // from the ascents alone, so this keeps the object's frames at their distances from each
        // other.
        frame.ascent = block->height - frame.y;  // the object's bottom sits on the baseline
    }
    state_.penX = std::min(state_.penX + block->width, kMaxRunWidth);
    state_.hasObject = true;
    if (flow_.shape && !FitLineToWrapShape({block->height, 0})) return LineResult::kLineEnd;
    // An object after a space allows a break behind it. Clearing the flag keeps a second object
    // that follows directly from allowing one too.
    return std::exchange(state_.afterSpace, false) ? LineResult::kBreakableItem : LineResult::kItem;
}

// The object waits for the line's end; a line that is still empty gives way to it at once.
LineResult LineLayout::LayoutFloatingObject(const PackedObject& object, Side side) {
    const std::optional<LayoutBlock> block = LayoutNestedObject(object);
    if (!block) return LineResult::kFailed;
    // Frames from nested lines arrive with onLine set; left so, they would be shifted and aligned
    // with this line.
    for (FrameRecord& frame : FramesFrom(viewer_, block->firstFrame)) frame.onLine = false;
    flow_.waitingFloats.push_back(
        {side, block->firstFrame, block->endFrame, block->width, block->height});
    state_.afterSpace = false;
    const bool givesWay = !flow_.activeFloat && state_.penX == left_;
    return givesWay ? LineResult::kLineEnd : LineResult::kBreakableItem;
}

// Narrows the line to what the shape leaves of it as it grows; false when the shape has ended.
bool LineLayout::FitLineToWrapShape(Rise item) {
    state_.tallest.Include(item);
    const int height = state_.tallest.Height();
    const std::optional<int> left = flow_.ShapeEdge(Side::kLeft, height);
    const std::optional<int> right = flow_.ShapeEdge(Side::kRight, height);
    if (!left || !right) return false;
    // The edges only ever tighten: after a shift of 30, a later edge that needs 20 leaves it at
    // 30. Being part of the state, they are restored with the checkpoint.
    state_.shapeShift = std::max(state_.shapeShift, *left - left_);
    state_.right = std::min(state_.right, *right);
    return true;
}
