/*
 * Answers what the layout of paragraphs and lines asks about their shared state: which command
 * comes next, how much room a font or a run takes, and where the wrap shape lets a line run.
 */
#include "viewer/frame/text_flow.h"

#include <algorithm>

#include "viewer/frame/layout_block.h"
#include "viewer/winlayer/font_layer.h"

// Only looks ahead: neither the text nor the commands move on.
std::optional<TextCommand> TextFlow::CommandAt(const TextCursor& at) const {
    const std::string_view text = fc.Text();
    const bool placeholder =
        at.textOffset < text.size() && text[at.textOffset] == kCommandPlaceholder;
    if (!placeholder || at.commands.AtEnd()) return std::nullopt;
    return static_cast<TextCommand>(at.commands.Rest().front());
}

Rise TextFlow::RiseOf(int fontId) const {
    if (copying) return {};
    FontSelect(viewer, fontId);
    const int height = std::clamp(viewer.font.LineHeight(), 1, kMaxObjectExtent);
    const int ascent = viewer.font.metrics.tmAscent + viewer.font.scriptOffset;
    // The descent is what the ascent leaves of the clamped height, so the two add up to it: 20 and
    // 16 give 4.
    return {ascent, height - ascent};
}

int TextFlow::Measure(int fontId, std::string_view text) const {
    if (copying) return 0;
    FontSelect(viewer, fontId);
    return MeasureTextRun(viewer, text);
}

std::optional<int> TextFlow::ShapeEdge(Side side, int height) const {
    // The shape does not move with the FC, so the FC's top is added to the line's.
    return shape ? WrapShapeEdge(*shape, side, fc.y + y, height) : std::nullopt;
}

bool TextFlow::AddMarkFrame(FrameKind kind, const TextCursor& at) const {
    // The pending position is read but not taken, so it stays for the next frame that covers
    // characters.
    const int32_t first = at.pendingPosition != kNoPosition ? at.pendingPosition : at.position;
    return AppendFrame(viewer, {.kind = kind, .firstPosition = first, .lastPosition = 0});
}
