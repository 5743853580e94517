// The ways in which the mouse and the keyboard change a selection.
#pragma once

enum class SelectKind { kPoint = 1, kWord = 2, kSentence = 3, kParagraph = 4, kAll = 5 };

enum class SelectPhase { kStart = 0, kExtend = 1 };

enum class CaretStep {
    kLineUp = 2,
    kLineDown = 3,
    kLeft = 4,
    kRight = 5,
    kLineStart = 6,
    kLineEnd = 7,
};
