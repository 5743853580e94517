// Small pictures that tests write and compare as rows of letters: R, G, B, Y, C, M, W and K for the
// pure colours, '.' for kPaper, and '?' for any other.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "winkit/gdi.h"

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);
inline constexpr COLORREF kCyan = RGB(0, 255, 255);
inline constexpr COLORREF kPaper = RGB(200, 170, 90);

using Rows = std::vector<std::string>;

struct Picture {
    SIZE size{};
    std::vector<COLORREF> pixels;

    COLORREF At(LONG x, LONG y) const { return pixels.at(y * size.cx + x); }
    Picture Part(const RECT& rect) const;
    Rows Letters() const;
    int Count(COLORREF color) const;
    // The smallest rectangle around the pixels of one colour.
    RECT BoundsOf(COLORREF color) const;

    bool operator==(const Picture& other) const { return pixels == other.pixels; }
};

Picture PictureOf(HBITMAP bitmap);
// What a window's client area shows on the screen, children included.
Picture PictureOf(HWND window);
winkit::Bitmap BitmapOf(const Rows& rows);

// A memory device context, filled with kPaper.
class Canvas {
public:
    Canvas(int width, int height);

    HDC Dc() const { return dc_.Handle(); }
    Picture Shown() const { return PictureOf(bitmap_.Handle()); }

private:
    winkit::Bitmap bitmap_;
    winkit::MemoryDc dc_;
};

// For comparing and printing.
std::string Text(const RECT& rect);
std::string Text(SIZE size);
