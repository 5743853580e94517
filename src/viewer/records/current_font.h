// What measuring and drawing need to know of the font that is selected into a viewer's context.
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "viewer/records/layout_fc_record.h"

class KerningTable;

using CharWidths = std::array<int, 256>;

struct CurrentFont {
    int id = kNoFont;
    int scriptOffset = 0;  // pixels by which the text is raised
    int spacing = 0;       // extra pixels after every character
    TEXTMETRICA metrics{};
    std::shared_ptr<const CharWidths> widths;     // null when the device does not tell them
    std::shared_ptr<const KerningTable> kerning;  // null when the font is not kerned

    int LineHeight() const { return metrics.tmHeight + metrics.tmExternalLeading; }
};
