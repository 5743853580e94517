// Where and how a topic is printed. All measures are in the printer's device units.
#pragma once

#include <windows.h>

#include <cstdint>

// Starts (`start`) or ends a page, in place of StartPage and EndPage. FALSE fails the print.
using PageCallback = BOOL (*)(uintptr_t data, HDC dc, const RECT& page, const RECT& position,
                              BOOL start);

struct PrintJob {
    HDC dc = nullptr;
    RECT page{};  // the printable area

    // In and out: what is still free of the current page, so that topics can follow each other.
    // While its top is the page's, no page is open. The last page is left for the caller to end.
    RECT* position = nullptr;

    // Optional. In: the content x to print from. Out: where a further strip of pages must start for
    // what did not fit sideways, or 0.
    int32_t* horizontalOffset = nullptr;

    PageCallback callback = nullptr;
    uintptr_t callbackData = 0;
};
