#include "skin/objects/button_layout.h"

#include <algorithm>

namespace {

constexpr LONG kCaptionMargin = 4;
// An outside caption reaches this far into the image, whose edge is mostly empty.
constexpr LONG kOverlap = 2;

enum class Align { kStart, kCenter, kEnd };

Align AlignmentOf(DWORD style, DWORD startBit, DWORD endBit) {
    const DWORD bits = style & (startBit | endBit);
    if (bits == startBit) return Align::kStart;
    return bits == endBit ? Align::kEnd : Align::kCenter;
}

Align Horizontal(DWORD style) { return AlignmentOf(style, BS_LEFT, BS_RIGHT); }
Align Vertical(DWORD style) { return AlignmentOf(style, BS_TOP, BS_BOTTOM); }

LONG Aligned(LONG room, LONG length, Align align) {
    if (align == Align::kCenter) return (room - length) / 2;
    return align == Align::kStart ? kCaptionMargin : room - length - kCaptionMargin;
}

// Image and caption centred on each other.
ButtonLayout Centered(SIZE size, SIZE image, SIZE caption) {
    return {size,
            {(size.cx - image.cx) / 2, (size.cy - image.cy) / 2},
            {(size.cx - caption.cx) / 2, (size.cy - caption.cy) / 2}};
}

ButtonLayout SideBySide(SIZE image, SIZE caption, bool captionFirst) {
    const SIZE size{caption.cx + image.cx - kOverlap, std::max(image.cy, caption.cy)};
    ButtonLayout layout = Centered(size, image, caption);
    layout.image.x = captionFirst ? caption.cx - kOverlap : 0;
    layout.caption.x = captionFirst ? 0 : size.cx - caption.cx - kOverlap;
    return layout;
}

ButtonLayout Stacked(SIZE image, SIZE caption, bool captionFirst) {
    const SIZE size{std::max(image.cx, caption.cx), image.cy + caption.cy};
    ButtonLayout layout = Centered(size, image, caption);
    layout.image.y = captionFirst ? caption.cy - kOverlap : 0;
    layout.caption.y = captionFirst ? 0 : size.cy - caption.cy - kOverlap;
    return layout;
}

}  // namespace

ButtonLayout LayOutCaption(SIZE button, SIZE caption, DWORD style) {
    return {.size = button,
            .caption = {Aligned(button.cx, caption.cx, Horizontal(style)),
                        Aligned(button.cy, caption.cy, Vertical(style))}};
}

ButtonLayout LayOutAroundImage(SIZE image, SIZE caption, DWORD style, bool textOutside) {
    if (!textOutside) {
        const SIZE size{std::max(image.cx, caption.cx + kCaptionMargin),
                        std::max(image.cy, caption.cy + kCaptionMargin)};
        return Centered(size, image, caption);
    }
    if (Horizontal(style) != Align::kCenter) {
        return SideBySide(image, caption, Horizontal(style) == Align::kStart);
    }
    return Stacked(image, caption, Vertical(style) != Align::kEnd);
}
