// A ViewerWindow that tells the lines of its layout.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/viewer_window.h"
#include "titlebuilder/picture.h"

using Texts = std::vector<std::string>;

// Consecutive text frames on one baseline, in client coordinates.
struct Line {
    std::string text;
    RECT rect{};
};

class LayoutView : public ViewerWindow {
public:
    using ViewerWindow::ViewerWindow;

    // Lays a topic out in a display of this width, tall enough for all of it.
    Status ShowAtWidth(int width, int topic = 0);

    std::vector<Line> Lines();
    Texts LineTexts();

    // Without kerning, as the layout measures.
    int WidthOf(std::string_view text, int fontId = 0);
    int LineHeight(int fontId = 0);

    // A distance in half-points, at the present zoom.
    int ToPixels(int halfPoints);
};

// One topic of these records.
titlebuilder::TitleBuilder TitleOf(std::initializer_list<titlebuilder::Object> records);

// One topic with the heading "Heading" and the records "Line 0", "Line 1" and so on.
titlebuilder::TitleBuilder NumberedLines(int count);

// A picture that needs no file.
titlebuilder::Object Block(int width, int height);

std::string Repeated(std::string_view text, int times);
