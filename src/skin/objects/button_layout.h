// Where a push button puts its image and its caption, by the alignment bits of its style.
#pragma once

#include <windows.h>

struct ButtonLayout {
    SIZE size{};
    POINT image{};
    POINT caption{};
};

// For a button that keeps its size.
ButtonLayout LayOutCaption(SIZE button, SIZE caption, DWORD style);

// For a button that takes the size of its image. The caption lies on the image or, with
// `textOutside`, next to it.
ButtonLayout LayOutAroundImage(SIZE image, SIZE caption, DWORD style, bool textOutside);
