// The lines of text under a picture: centred, wrapped, black on white.
#pragma once

#include <windows.h>

#include <string>

// `size` with room for `text` added below, and widened to the text's longest word.
SIZE ImageMeasureText(HDC dc, const std::string& text, SIZE size);

// Draws at the top of `area`, and moves that below the text.
void ImageDrawText(HDC dc, const std::string& text, RECT& area);

// Fills `area` with white and writes one line in its middle.
void ImageDrawPlaceholder(HDC dc, const std::string& text, RECT area);

void ImageFill(HDC dc, const RECT& area, COLORREF color = RGB(255, 255, 255));
