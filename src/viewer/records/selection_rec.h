// The selection of a viewer as plain data: an anchor that stays and a caret that moves.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

// A character of a topic: the record address of its FC and its position within that FC.
struct TopicPosition {
    int32_t fc = 0;
    int32_t offset = 0;

    bool operator==(const TopicPosition&) const = default;

    // Unsigned, so that a missing address (-1) lies last.
    std::strong_ordering operator<=>(const TopicPosition& other) const {
        const auto byFc = static_cast<uint32_t>(fc) <=> static_cast<uint32_t>(other.fc);
        return byFc != 0 ? byFc
                         : static_cast<uint32_t>(offset) <=> static_cast<uint32_t>(other.offset);
    }
};

// The characters from `start` up to, but not including, `end`.
struct TopicRange {
    TopicPosition start;
    TopicPosition end;

    bool IsEmpty() const { return start == end; }
    bool Contains(TopicPosition position) const { return start <= position && position < end; }
};

struct SelectionRec {
    int32_t anchorFc = 0;
    int32_t caretFc = 0;
    // The anchor is a whole word, sentence or paragraph when the selection began with one.
    int32_t anchorStart = 1;
    int32_t anchorEnd = 1;
    int32_t caret = 1;
    // A caret between two frames belongs to the later one (the start of the next line).
    bool stickToNext = true;

    TopicPosition Caret() const { return {caretFc, caret}; }
    bool CaretIsBeforeAnchor() const { return Caret() <= TopicPosition{anchorFc, anchorStart}; }

    // What is selected.
    TopicRange Range() const {
        return CaretIsBeforeAnchor() ? TopicRange{Caret(), {anchorFc, anchorEnd}}
                                     : TopicRange{{anchorFc, anchorStart}, Caret()};
    }
};

inline bool SelectionContains(const std::optional<SelectionRec>& selection,
                              TopicPosition position) {
    return selection && selection->Range().Contains(position);
}
