// One laid-out record of a topic (an "FC") with the frames that were made of it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <string_view>
#include <vector>

#include "engine/fcmanage/fc_record.h"
#include "viewer/records/frame_record.h"

inline constexpr int kNoFont = -1;

struct LayoutFcRecord {
    FcRecordPtr record;
    std::vector<FrameRecord> frames;
    bool forCopying = false;  // unmeasured, with copy marks and without search-hit rectangles

    // In pixels. Every FC starts at the display's left edge; `y` is negative above its top.
    int y = 0;
    int width = 0;
    int height = 0;

    int currentFont = kNoFont;  // carried from one text object of the FC to the next
    int32_t charCount = 0;      // as the FC's object header states it

    RecordAddress Address() const { return record->address; }
    int32_t CharBase() const { return record->charOffset; }
    int Bottom() const { return y + height; }

    std::string_view Text() const { return AsText(record->Text()); }

    // The characters of one of this FC's text frames.
    std::string_view TextOf(const FrameRecord& frame) const {
        return Text().substr(frame.text.offset, frame.text.count);
    }
};

// Consecutive FCs of one region, first to last. An FC stays where it is until it is discarded.
using FcPool = std::list<LayoutFcRecord>;

// The place of `fc` in the pool, for walking to its neighbours.
inline FcPool::iterator FindFc(FcPool& pool, const LayoutFcRecord& fc) {
    return std::ranges::find_if(pool, [&](const LayoutFcRecord& each) { return &each == &fc; });
}

// The text address of a character position within the FC.
inline TextAddress FrameTextAddress(const LayoutFcRecord& fc, int32_t position) {
    const uint32_t offset = static_cast<uint32_t>(fc.CharBase()) + static_cast<uint32_t>(position);
    return MakeTextAddress(RecordBlock(fc.Address()), static_cast<int32_t>(offset));
}
