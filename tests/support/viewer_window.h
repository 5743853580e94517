// A viewer on a freshly written title, in a real window that paints as a front end's would.
#pragma once

#include <windows.h>

#include <iosfwd>
#include <string_view>
#include <vector>

#include "support/test_title.h"
#include "viewer/records/viewer.h"
#include "viewer/tidewell/viewer_lifecycle.h"
#include "winkit/pinned.h"

// What a window's client area shows.
struct Pixels {
    COLORREF At(POINT point) const { return colors.at(point.y * width + point.x); }
    int Count(COLORREF color) const;
    // The bounds of the pixels that differ from those of `other`; empty when none does.
    RECT Difference(const Pixels& other) const;

    bool operator==(const Pixels&) const = default;

    int width = 0;
    std::vector<COLORREF> colors;
};

// Keeps a failed comparison from printing every pixel.
void PrintTo(const Pixels& pixels, std::ostream* out);

class ViewerWindow : winkit::Pinned {
public:
    // Black on white. Nothing is shown yet.
    explicit ViewerWindow(const titlebuilder::TitleBuilder& builder, SIZE client = {400, 300},
                          const TitleDamage& damage = {});
    ~ViewerWindow();

    Viewer& Get() { return *viewer_; }
    HWND Handle() const { return window_; }
    TestTitle& Title() { return title_; }

    // Jumps to a topic, lays it out in the client area or in `display`, and paints it. Gives the
    // code of the jump or the layout.
    Status Show(int topic = 0, Region region = Region::kScrolling, const RECT* display = nullptr);

    // Scrolls by an SB_ code and repaints.
    Status Scroll(int code, int position = 0);
    Status ScrollSideways(int code, int position = 0);

    // What the window shows now, and what it shows when all of it is painted afresh.
    Pixels Shown();
    Pixels Repaint();

    // Where the first laid-out occurrence of `text` within one text frame lies, and its position.
    // Both fail the test when there is none.
    RECT RectOf(std::string_view text);
    TopicPosition PositionOf(std::string_view text);

    // The client rectangles of the laid-out frames of one kind, in order.
    std::vector<RECT> RectsOf(FrameKind kind) const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Invalidate();

    TestTitle title_;
    HWND window_;
    ViewerPtr viewer_;
};

inline POINT Center(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

inline bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

void PrintTo(const RECT& rect, std::ostream* out);
