// Fills one line of a text object. Words and commands are added one by one; when one of them does
// not fit, the line goes back to the last place where it may end. That costs only a copy of
// LineState, because frames already made are not moved before the line is complete.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "viewer/frame/layout_block.h"
#include "viewer/frame/text_flow.h"

// Lays out the line at the flow's cursor between `left` and `right`, and moves the flow below it.
// The result is kLineEnd or above.
LineResult LayoutLine(TextFlow& flow, int left, int right);

class LineLayout {
public:
    LineLayout(TextFlow& flow, int left, int right);
    LineResult Run();

private:
    // Characters in one font that are to become a text frame.
    struct OpenRun {
        size_t start = 0;
        size_t length = 0;
        int width = 0;
    };

    // A right or centred tab, which can be honoured only once the text after it is known.
    struct PendingTab {
        ScaledTab stop;
        int firstFrame = 0;
        int startX = 0;
    };

    struct TabMove {
        int firstFrame = 0;
        int endFrame = 0;
        int dx = 0;
    };

    struct LineState {
        TextCursor cursor;
        int penX = 0;
        int right = 0;
        int shapeShift = 0;  // by which the wrap shape pushes the whole line to the right
        Rise tallest{};      // of the items so far; kept only for the wrap shape
        int extraSpacing = 0;
        OpenRun run{};
        std::optional<PendingTab> tab{};
        std::optional<size_t> hyphen{};          // the optional hyphen that the line ends in so far
        std::optional<FrameKind> closingKind{};  // the frame of the command that ends the line
        bool afterSpace = false;
        bool hasObject = false;
    };

    struct Checkpoint {
        LineState state;
        int frameCount = 0;
        size_t floatCount = 0;
        size_t moveCount = 0;
    };

    // Filling: line_layout.cpp.
    LineResult LayoutLineItems();
    LineResult ScanTextRun();
    int Overhang() const;
    bool MayEndEarly() const;
    void SetCheckpoint();
    void ReturnToCheckpoint();
    void CloseLine(LineResult result);
    void LayoutEndTextRun();
    void AddFrame(FrameRecord frame);
    void AddCharFrame(FrameKind kind);
    void AddCopyMark(FrameKind kind);

    // Commands: line_commands.cpp.
    LineResult DoLayoutCommand();
    LineResult CloseWith(FrameKind kind, LineResult result);
    LineResult PassZeroWidthCommand();
    LineResult ChangeFont(int fontId);
    LineResult OpenHotspot(const PackedCommand& command);
    LineResult AddTab();
    void ApplyPendingTab();
    LineResult AddNonBreakingSpace();
    LineResult AddOptionalHyphen();
    void ShowHyphen();
    std::optional<LayoutBlock> LayoutNestedObject(const PackedObject& object);
    LineResult LayoutInlineObject(const PackedObject& object);
    LineResult LayoutFloatingObject(const PackedObject& object, Side side);
    bool FitLineToWrapShape(Rise item);

    // Arranging the complete line: line_arrangement.cpp.
    void Arrange(LineResult result);
    void CutTrailingSpaces(FrameRecord& frame);
    int JustificationShift() const;
    int AlignOnBaseline();
    int Advance(int contentHeight, LineResult result) const;

    TextFlow& flow_;
    Viewer& viewer_;
    const int left_;
    const int firstFrame_;
    LineState state_;
    Checkpoint checkpoint_;
    std::vector<TabMove> tabMoves_;
    bool canBreak_ = false;   // the checkpoint lies past the line's start
    int lastTextFrame_ = -1;  // the line's last frame apart from its closing marks, when it is text
    bool full_ = false;       // the FC has no room for further frames
};
