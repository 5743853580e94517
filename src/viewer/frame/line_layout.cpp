/*
 * Fills a line by taking either a command or a word at the cursor until something ends the line or
 * an item no longer fits. Text gathers in an open run, which becomes a frame when a command or the
 * line's end interrupts it. All that must be undone on going back lies in the state or at the end
 * of the lists for frames, waiting floats and tab moves. A complete line is closed, then arranged,
 * and only then does the flow's cursor move on.
 */
#include "viewer/frame/line_layout.h"

#include <algorithm>

#include "viewer/frame/layout_object.h"
#include "viewer/winlayer/font_layer.h"

LineResult LayoutLine(TextFlow& flow, int left, int right) {
    return SpendLayoutStep(flow.viewer) ? LineLayout(flow, left, right).Run() : LineResult::kFailed;
}

LineLayout::LineLayout(TextFlow& flow, int left, int right)
    : flow_(flow),
      viewer_(flow.viewer),
      left_(left),
      firstFrame_(FrameCount(flow.viewer)),
      state_{.cursor = flow.cursor, .penX = left, .right = right} {
    if (flow.shape) state_.tallest = flow.RiseOf(flow.cursor.fontId);
    // The line's start is a checkpoint too: beside a floating object, even a first word may be
    // sent back.
    SetCheckpoint();
}

LineResult LineLayout::Run() {
    const LineResult result = LayoutLineItems();
    // On failure the flow's cursor stays at the line's start, though frames may have been added.
    if (result == LineResult::kFailed) return result;
    CloseLine(result);
    if (full_) return LineResult::kFailed;
    Arrange(result);
    flow_.cursor = state_.cursor;
    return result;
}

LineResult LineLayout::LayoutLineItems() {
    while (!full_) {
        // Only an item that makes the overhang grow can send the line back. After a first word
        // that sticks out by 30, a command without width changes nothing and is kept.
        const int overhangBefore = std::max(Overhang(), 0);
        const bool atCommand = flow_.CommandAt(state_.cursor).has_value();
        const LineResult result = atCommand ? DoLayoutCommand() : ScanTextRun();
        // Relies on the order of LineResult: the results that end a line come last.
        if (result >= LineResult::kLineEnd) return result;
        if (Overhang() > overhangBefore && MayEndEarly()) {
            ReturnToCheckpoint();
            return LineResult::kLineEnd;
        }
        if (result == LineResult::kBreakableItem) {
            SetCheckpoint();
            canBreak_ = true;
        }
    }
    return LineResult::kFailed;
}

// Adds a word and the spaces after it to the run. One that a command interrupts goes on afterwards.
LineResult LineLayout::ScanTextRun() {
    const std::string_view text = flow_.fc.Text();
    TextCursor& cursor = state_.cursor;
    const size_t start = cursor.textOffset;
    size_t end = start;
    while (end < text.size() && text[end] != ' ' && text[end] != kCommandPlaceholder) ++end;
    while (end < text.size() && text[end] == ' ') ++end;
    if (end == start) return LineResult::kFailed;  // the text or its commands have run out

    OpenRun& run = state_.run;
    const int width = flow_.Measure(cursor.fontId, text.substr(start, end - start));
    // "one  two" gives five characters first, then three, all in one run that keeps its first
    // start.
    if (run.length == 0) run.start = start;
    run.length += end - start;
    run.width = std::min(run.width + width, kMaxRunWidth);
    cursor.textOffset = end;
    state_.afterSpace = text[end - 1] == ' ';
    state_.hyphen.reset();

    const std::optional<TextCommand> next = flow_.CommandAt(cursor);
    const bool breakable = state_.afterSpace || (next && CommandAllowsBreak(*next));
    return breakable ? LineResult::kBreakableItem : LineResult::kItem;
}

int LineLayout::Overhang() const {
    // With the pen at 280, a run of 40 and the right edge at 300, the overhang is 20. A negative
    // result is the free space.
    return state_.shapeShift + state_.penX + state_.run.width - state_.right;
}

// A first word that is too wide stays, unless it will find more room below a floating object.
bool LineLayout::MayEndEarly() const {
    return !flow_.copying && !flow_.format.noWrap && (canBreak_ || flow_.activeFloat);
}

void LineLayout::SetCheckpoint() {
    checkpoint_ = {state_, FrameCount(viewer_), flow_.waitingFloats.size(), tabMoves_.size()};
}

void LineLayout::ReturnToCheckpoint() {
    DropFrames(viewer_, checkpoint_.frameCount);
    flow_.waitingFloats.resize(checkpoint_.floatCount);
    tabMoves_.resize(checkpoint_.moveCount);
    // The state must be back before the hyphen is tested, since the abandoned items have cleared
    // it. ShowHyphen then takes one more frame off the shortened list.
    state_ = checkpoint_.state;
    if (state_.hyphen) ShowHyphen();
}

void LineLayout::CloseLine(LineResult result) {
    LayoutEndTextRun();
    ApplyPendingTab();
    const int frames = FrameCount(viewer_);
    // Looked up before the marks are added, as they would otherwise hide the text whose trailing
    // spaces are to be cut.
    const bool endsInText = frames > firstFrame_ && viewer_.frames.back().kind == FrameKind::kText;
    lastTextFrame_ = endsInText ? frames - 1 : -1;
    if (result == LineResult::kLineBreak) AddCopyMark(FrameKind::kCopyLineBreak);
    if (result == LineResult::kParagraphEnd) AddCopyMark(FrameKind::kCopyParagraphEnd);
    if (result == LineResult::kTextEnd) AddCopyMark(FrameKind::kCopyTextEnd);
    if (state_.closingKind) AddCharFrame(*state_.closingKind);
}

void LineLayout::LayoutEndTextRun() {
    // The run is emptied at once, so a second call adds nothing.
    const OpenRun run = std::exchange(state_.run, {});
    TextCursor& cursor = state_.cursor;
    if (run.length > 0) {
        const auto count = static_cast<int>(run.length);
        const Rise rise = flow_.RiseOf(cursor.fontId);
        AddFrame({.kind = FrameKind::kText,
                  .isHotspot = cursor.hotspotCommand != kNoHotspot,
                  .onLine = true,
                  .x = state_.penX,
                  .ascent = rise.ascent,
                  .width = run.width,
                  .height = rise.Height(),
                  .hotspotSerial = cursor.hotspotSerial,
                  .hotspotCommand = cursor.hotspotCommand,
                  .firstPosition = cursor.TakeFirstPosition(),
                  .startPosition = cursor.position,
                  .lastPosition = cursor.position + count - 1,
                  .text = {static_cast<int32_t>(run.start), count, cursor.fontId}});
        // At position 10, four characters cover 10 to 13, and the cursor goes on at 14.
        cursor.position += count;
    }
    // Applies without text as well: a lone non-breaking space leaves a run with width but no
    // length.
    state_.penX = std::min(state_.penX + run.width, kMaxRunWidth);
}

void LineLayout::AddFrame(FrameRecord frame) {
    // The flag carries the failure past callers that return nothing; the filling loop and Run test
    // it.
    if (!AppendFrame(viewer_, std::move(frame))) full_ = true;
}

void LineLayout::AddCharFrame(FrameKind kind) {
    TextCursor& cursor = state_.cursor;
    AddFrame({.kind = kind,
              .onLine = true,
              .x = state_.penX,
              .firstPosition = cursor.TakeFirstPosition(),
              .startPosition = cursor.position,
              .lastPosition = cursor.position});
    ++cursor.position;
}

void LineLayout::AddCopyMark(FrameKind kind) {
    if (flow_.copying && !flow_.AddMarkFrame(kind, state_.cursor)) full_ = true;
}
