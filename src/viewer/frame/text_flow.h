// What the paragraphs and the lines of one text object share while it is laid out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "viewer/frame/packed_object.h"
#include "viewer/frame/paragraph_format.h"
#include "viewer/records/viewer.h"

// How far the text and its commands have been read, and what is in force there.
struct TextCursor {
    ByteReader commands;
    size_t textOffset = 0;  // within the FC's text
    int32_t position = 0;   // of the next character that gets a frame
    int32_t pendingPosition = kNoPosition;
    int fontId = 0;
    int32_t hotspotCommand = kNoHotspot;
    int32_t hotspotSerial = 0;

    // The first position of a frame that starts here; it takes over the pending commands.
    int32_t TakeFirstPosition() {
        const int32_t pending = std::exchange(pendingPosition, kNoPosition);
        return pending != kNoPosition ? pending : position;
    }
};

// An object that the text flows around. Its frames lie at (0, 0) until it gets its place.
struct FloatingObject {
    Side side = Side::kLeft;
    int firstFrame = 0;
    int endFrame = 0;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

// How far something on a line reaches above and below the baseline.
struct Rise {
    int ascent = 0;
    int descent = 0;

    int Height() const { return ascent + descent; }
    void Include(Rise other) {
        *this = {std::max(ascent, other.ascent), std::max(descent, other.descent)};
    }
};

// In ascending order of how much is ended.
enum class LineResult {
    kItem,           // something was added to the line
    kBreakableItem,  // and the line may end after it
    kLineEnd,
    kLineBreak,
    kParagraphEnd,
    kTextEnd,  // also of the wrap shape
    kFailed,
};

struct TextFlow {
    Viewer& viewer;
    LayoutFcRecord& fc;
    ParagraphFormat format;
    bool copying;            // nothing is measured, and lines end only where the text says so
    const WrapShape* shape;  // null without one
    int depth;               // of the text object
    TextCursor cursor;

    int y = 0;                                    // the top of the next line
    std::optional<FloatingObject> activeFloat{};  // one at a time stands beside the text
    std::deque<FloatingObject> waitingFloats{};

    // The command that the placeholder at `at` stands for; nullopt when no placeholder is there.
    std::optional<TextCommand> CommandAt(const TextCursor& at) const;

    // All 0 when copying.
    Rise RiseOf(int fontId) const;
    int LineHeight(int fontId) const { return RiseOf(fontId).Height(); }
    int Measure(int fontId, std::string_view text) const;

    // A boundary of the wrap shape beside `height` rows from the top of the next line.
    std::optional<int> ShapeEdge(Side side, int height) const;

    bool FloatsAt(Side side) const { return activeFloat && activeFloat->side == side; }

    // Adds a frame that covers no character; false when the FC is full.
    bool AddMarkFrame(FrameKind kind, const TextCursor& at) const;
};
