#include "skin/picture.h"

#include <algorithm>
#include <string_view>

#include "support/window_driver.h"
#include "winkit/geometry.h"
#include "winkit/window_query.h"

namespace {

constexpr std::string_view kLetters = "RGBYCMWK.?";
const std::vector<COLORREF> kColors = {
    kRed, kGreen, kBlue, kYellow, kCyan, RGB(255, 0, 255), RGB(255, 255, 255), 0, kPaper};

}  // namespace

Picture Picture::Part(const RECT& rect) const {
    Picture part{winkit::Size(rect)};
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        for (LONG x = rect.left; x < rect.right; ++x) part.pixels.push_back(At(x, y));
    }
    return part;
}

Rows Picture::Letters() const {
    Rows rows(size.cy);
    for (size_t i = 0; i < pixels.size(); ++i) {
        rows[i / size.cx] += kLetters[std::ranges::find(kColors, pixels[i]) - kColors.begin()];
    }
    return rows;
}

int Picture::Count(COLORREF color) const { return std::ranges::count(pixels, color); }

RECT Picture::BoundsOf(COLORREF color) const {
    RECT bounds{};
    for (LONG i = 0; i < std::ssize(pixels); ++i) {
        const RECT pixel = winkit::RectAt({i % size.cx, i / size.cx}, {1, 1});
        if (pixels[i] == color) UnionRect(&bounds, &bounds, &pixel);
    }
    return bounds;
}

Picture PictureOf(HBITMAP bitmap) {
    Picture picture{winkit::BitmapSize(bitmap)};
    const auto [width, height] = picture.size;
    picture.pixels.resize(width * height);
    BITMAPINFO topDown{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
    GetDIBits(winkit::ClientDc(nullptr).Handle(), bitmap, 0, height, picture.pixels.data(),
              &topDown, DIB_RGB_COLORS);
    for (COLORREF& pixel : picture.pixels) pixel = __builtin_bswap32(pixel) >> 8;
    return picture;
}

Picture PictureOf(HWND window) {
    return {winkit::Size(winkit::ClientRect(window)), ClientPixels(window)};
}

winkit::Bitmap BitmapOf(const Rows& rows) {
    winkit::Bitmap bitmap(winkit::ClientDc(nullptr).Handle(), rows[0].size(), rows.size());
    const winkit::MemoryDc dc(nullptr, bitmap.Handle());
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            SetPixel(dc.Handle(), x, y, kColors.at(kLetters.find(rows[y][x])));
        }
    }
    return bitmap;
}

Canvas::Canvas(int width, int height)
    : bitmap_(winkit::ClientDc(nullptr).Handle(), width, height), dc_(nullptr, bitmap_.Handle()) {
    winkit::FillSolid(Dc(), {0, 0, width, height}, kPaper);
}

std::string Text(const RECT& rect) {
    return std::to_string(rect.left) + ',' + std::to_string(rect.top) + ' ' +
           Text(winkit::Size(rect));
}

std::string Text(SIZE size) { return std::to_string(size.cx) + 'x' + std::to_string(size.cy); }
