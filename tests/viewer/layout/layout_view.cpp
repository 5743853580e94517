/*
 * Shows topics and turns the resulting frames into lines, widths and heights that tests can
 * compare in pixels. The measuring methods take a device context and select a font themselves, so
 * they work before Show, whereas Lines reads the frames of the present layout. The free functions
 * build small titles to feed a LayoutView.
 */
#include "viewer/layout/layout_view.h"

#include <optional>

#include "viewer/winlayer/device_context.h"
#include "viewer/winlayer/font_layer.h"

Status LayoutView::ShowAtWidth(int width, int topic) {
    constexpr int kTall = 20'000;
    const RECT display{0, 0, width, kTall};
    return Show(topic, Region::kScrolling, &display);
}

std::vector<Line> LayoutView::Lines() {
    std::vector<Line> lines;
    // Empty at first, so the first text frame differs from it and opens a line before lines.back()
    // is used. It carries over from one record to the next.
    std::optional<int> baseline;
    for (const LayoutFcRecord& fc : Get().fcs) {
        for (const FrameRecord& frame : fc.frames) {
            if (frame.kind != FrameKind::kText) continue;
            const RECT rect = Get().ClientRect(fc, frame);
            if (std::exchange(baseline, rect.top + frame.ascent) != rect.top + frame.ascent) {
                lines.emplace_back();
            }
            lines.back().text += fc.TextOf(frame);
            // UnionRect ignores an empty rectangle, so the zero rect of a new Line does not
            // stretch the result to the origin.
            UnionRect(&lines.back().rect, &lines.back().rect, &rect);
        }
    }
    return lines;
}

Texts LayoutView::LineTexts() {
    Texts texts;
    for (const Line& line : Lines()) texts.push_back(line.text);
    return texts;
}

int LayoutView::WidthOf(std::string_view text, int fontId) {
    Status error = kOk;
    const AcquiredDc dc(Get(), error);
    FontSelect(Get(), fontId);
    return MeasureTextRun(Get(), text);
}

int LayoutView::LineHeight(int fontId) {
    Status error = kOk;
    const AcquiredDc dc(Get(), error);
    FontSelect(Get(), fontId);
    return Get().font.LineHeight();
}

int LayoutView::ToPixels(int halfPoints) {
    Status error = kOk;
    const AcquiredDc dc(Get(), error);
    // An inch has 144 half-points and zoom is in percent, hence 14400: 72 half-points at 96 dpi
    // and zoom 100 give 72 * 96 * 100 / 14400 = 48. Fractions are dropped.
    return halfPoints * GetDeviceCaps(Get().device.dc, LOGPIXELSX) * Get().zoom / 14400;
}

titlebuilder::TitleBuilder TitleOf(std::initializer_list<titlebuilder::Object> records) {
    titlebuilder::TitleBuilder title;
    titlebuilder::Topic& topic = title.AddTopic("Topic");
    for (const titlebuilder::Object& record : records) topic.Add(record);
    return title;
}

titlebuilder::TitleBuilder NumberedLines(int count) {
    titlebuilder::TitleBuilder title;
    titlebuilder::Topic& topic = title.AddTopic("Lines", "lines").Heading("Heading");
    for (int i = 0; i < count; ++i) topic.Add("Line " + std::to_string(i));
    return title;
}

titlebuilder::Object Block(int width, int height) {
    return titlebuilder::InlinePicture({titlebuilder::SolidDib(width, height, 0x0000FF)});
}

std::string Repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}
