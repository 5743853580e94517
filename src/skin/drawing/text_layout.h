// Wraps a text into a rectangle, word by word, with a limit on the number of lines.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

struct SubLayoutOptions {
    bool draw = false;            // else the text is only measured
    bool topMargin = false;       // half an "n" above and below, as there is left and right
    bool lineFeedBreaks = false;  // else a line feed is a blank
};

class CSubTextLayout {
public:
    // Returns the size that `text` takes between the left and right of `rect`, using the font and
    // colours of `dc`. A text that is cut by the line limit is drawn ending in "...". A tab is as
    // wide as a blank.
    static SIZE Layout(int lineLimit, HDC dc, std::string_view text, const RECT& rect,
                       SubLayoutOptions options);

    // The next word of `text`, with the blank or line feed that ends it; a tab is a word of its
    // own. Another text starts from its first word; past the end the word is empty.
    std::string NextWord(std::string_view text);

    static SIZE MeasureWord(HDC dc, std::string_view word);
    static void DrawWord(HDC dc, POINT position, std::string_view word);

private:
    const char* source_ = nullptr;  // only compared, never read
    size_t position_ = 0;
};
