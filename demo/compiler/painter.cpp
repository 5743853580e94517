/*
 * Draws simple shapes into a square bitmap by sampling instead of calling a graphics library. Each
 * text line is parsed once into a Shape; then every pixel takes the mean colour of a grid of
 * sample points, which smooths the edges. The mean is looked up in a palette that grows as new
 * colours turn up, so blended edge colours use up entries too.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

// Shapes are given on a canvas of 100 by 100, whatever the size of the bitmap, so the same lines
// serve for several sizes.
constexpr double kCanvasSize = 100;
constexpr int kSamplesPerSide = 4;

struct Point {
    double x, y;
};

struct Shape {
    uint32_t colour = 0;
    std::string kind;
    std::vector<Point> points;
};

// "FF0000 oval 10 20 90 80" becomes a red oval in the box from (10, 20) to (90, 80). Contains
// relies on the two points required here.
Shape ParseShape(const std::string& line) {
    Shape shape;
    std::istringstream in(line);
    in >> std::hex >> shape.colour >> std::dec >> shape.kind;
    for (Point point; in >> point.x >> point.y;) shape.points.push_back(point);
    if (shape.points.size() < 2) throw std::runtime_error("not a shape: " + line);
    return shape;
}

// A point is inside when an odd number of edges lie to its right.
bool PolygonContains(const std::vector<Point>& corners, Point p) {
    bool inside = false;
    // Starting from the last corner closes the outline.
    Point a = corners.back();
    for (const Point b : corners) {
        // The first test also rejects horizontal edges, which would otherwise divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
        a = b;
    }
    return inside;
}

bool Contains(const Shape& shape, Point p) {
    if (shape.kind == "shape") return PolygonContains(shape.points, p);
    const Point low = shape.points[0];
    const Point high = shape.points[1];
    // From -1 to 1 across the shape's box.
    const double x = (2 * p.x - low.x - high.x) / (high.x - low.x);
    // In a box from 20 to 60, a point at 50 gives (100 - 80) / 40 = 0.5. Swapped corners only
    // change the sign. Kinds other than "shape" and "oval" count as rectangles.
    const double y = (2 * p.y - low.y - high.y) / (high.y - low.y);
    return (shape.kind == "oval" ? std::hypot(x, y) : std::max(std::abs(x), std::abs(y))) <= 1;
}

// Later shapes cover earlier ones, so the last one that contains the point decides.
uint32_t ColourAt(const std::vector<Shape>& shapes, Point p, uint32_t colour) {
    for (const Shape& shape : shapes)
        if (Contains(shape, p)) colour = shape.colour;
    return colour;
}

// Averages each channel separately, rounding down: 4 samples of 0xFF among 16 give 1020 / 16 = 63.
uint32_t Average(const std::vector<uint32_t>& colours) {
    uint32_t average = 0;
    for (const int shift : {0, 8, 16}) {
        uint32_t sum = 0;
        for (const uint32_t colour : colours) sum += colour >> shift & 0xFF;
        average |= sum / colours.size() << shift;
    }
    return average;
}

uint32_t PixelColour(const std::vector<Shape>& shapes, int x, int y, int size,
                     uint32_t background) {
    const auto place = [size](int pixel, int sample) {
        // Samples lie at the centres of a 4 by 4 grid in the pixel: with a size of 50, the first
        // is at 0.125 * 100 / 50 = 0.25.
        return (pixel + (sample + 0.5) / kSamplesPerSide) * kCanvasSize / size;
    };
    std::vector<uint32_t> samples;
    for (int row = 0; row < kSamplesPerSide; ++row)
        for (int column = 0; column < kSamplesPerSide; ++column)
            samples.push_back(ColourAt(shapes, {place(x, column), place(y, row)}, background));
    return Average(samples);
}

uint8_t PaletteIndex(std::vector<uint32_t>& palette, uint32_t colour) {
    const size_t index = std::find(palette.begin(), palette.end(), colour) - palette.begin();
    // An index of 256 means that the palette is full and the colour is not in it.
    if (index > UINT8_MAX) throw std::runtime_error("a picture has too many colours");
    if (index == palette.size()) palette.push_back(colour);
    return static_cast<uint8_t>(index);
}

}  // namespace

titlebuilder::Variant PaintPicture(const std::vector<std::string>& shapes, int size,
                                   uint32_t background) {
    std::vector<Shape> parsed(shapes.size());
    std::transform(shapes.begin(), shapes.end(), parsed.begin(), ParseShape);
    std::vector<uint32_t> palette;
    Bytes pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.push_back(PaletteIndex(palette, PixelColour(parsed, x, y, size, background)));
    return titlebuilder::Dib(size, size, palette, pixels).Packed(PicturePacking::kRle);
}
