// A text object's paragraph attributes in pixels.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "engine/datapres/paragraph_attributes.h"

struct ScaledTab {
    int position = 0;
    TabType type = TabType::kLeft;
};

struct ParagraphFormat {
    Justification justification = Justification::kLeft;
    bool noWrap = false;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;  // at least this much; when negative, exactly its magnitude
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int tabInterval = 1;  // never below 1
    std::vector<ScaledTab> tabs{};
    bool hasBorder = false;
    uint16_t borderFlags = 0;
    RECT borderWidths{};
};

ParagraphFormat ScaleParagraphAttributes(const ParagraphAttributes& attributes, POINT dpi,
                                         int zoom);

// The first stop right of `x`; past the last one, stops follow at the default interval.
ScaledTab NextTabStop(const ParagraphFormat& format, int x);
