// The word, sentence and paragraph around a character of a laid-out FC.
#pragma once

#include <cstdint>
#include <string_view>

#include "viewer/records/layout_fc_record.h"

// The positions from `start` up to, but not including, `end` within one FC.
struct TextUnit {
    int32_t start = 0;
    int32_t end = 0;
};

// Both test the first character of `rest`, and look at those after it.
bool IsWordBreak(std::string_view rest);
bool IsSentenceEnd(std::string_view rest);

// `frame` is the text frame of `fc` that holds `position`. On a word break the word is empty.
TextUnit WordAround(const LayoutFcRecord& fc, const FrameRecord& frame, int32_t position);
TextUnit SentenceAround(const LayoutFcRecord& fc, int32_t position);
TextUnit ParagraphAround(const LayoutFcRecord& fc, const FrameRecord& frame);
