/*
 * Runs a viewer on a test title in a real window and reads back what it shows as pixels,
 * rectangles and positions. The window's user data holds the viewer, which is how the window
 * procedure finds it when a paint message comes. Showing and scrolling change the viewer and then
 * repaint through the message queue, so Shown() can read the result straight away. The searches by
 * text look through the laid-out frames, and so need a Show() first.
 */
#include "support/viewer_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/window_driver.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_scrolling.h"
#include "viewer/tidewell/viewer_settings.h"
#include "viewer/winlayer/device_context.h"
#include "viewer/winlayer/font_layer.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

constexpr char kClassName[] = "TestViewerWindow";

HWND CreateViewerWindow(WNDPROC procedure, SIZE client) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    // Fails from the second window on, because the class exists by then; the result is ignored and
    // the first registration serves them all.
    RegisterClassA(&windowClass);
    // A popup without a border has a client area of just the size asked for, and WS_CLIPCHILDREN
    // keeps the background from being painted over embedded windows.
    return CreateWindowA(kClassName, "Viewer", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                         client.cx, client.cy, nullptr, nullptr, windowClass.hInstance, nullptr);
}

void Paint(HWND window, Viewer& viewer) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    // The window class has no background brush, so the area to paint is cleared here before the
    // viewer draws on it.
    const GdiPtr<HBRUSH> background(CreateSolidBrush(viewer.backColor));
    FillRect(dc, &paint.rcPaint, background.get());
    Status ignored = kOk;
    ViewerPaint(viewer, dc, paint.rcPaint, ignored);
    EndPaint(window, &paint);
}

// Points into the viewer's layout, so it is good only until the next change of that layout.
struct Occurrence {
    const LayoutFcRecord* fc = nullptr;
    const FrameRecord* frame = nullptr;
    size_t index = 0;
};

Occurrence Find(const Viewer& viewer, std::string_view text) {
    for (const LayoutFcRecord& fc : viewer.fcs) {
        for (const FrameRecord& frame : fc.frames) {
            if (frame.kind != FrameKind::kText) continue;
            const size_t index = fc.TextOf(frame).find(text);
            if (index != std::string_view::npos) return {&fc, &frame, index};
        }
    }
    // Marks the test as failed but does not stop it, so callers have to check for a null `fc`.
    ADD_FAILURE() << "not laid out: " << text;
    return {};
}

}  // namespace

int Pixels::Count(COLORREF color) const {
    return static_cast<int>(std::ranges::count(colors, color));
}

RECT Pixels::Difference(const Pixels& other) const {
    RECT bounds{};
    for (int i = 0; i < std::ssize(colors); ++i) {
        // A rectangle of one pixel: at a width of 400, pixel 405 is (5, 1)-(6, 2).
        const RECT pixel{i % width, i / width, i % width + 1, i / width + 1};
        // UnionRect() ignores an empty rectangle, so the bounds start at the first difference and
        // not at the origin. Both pictures need the same width for their indices to agree, and
        // at() throws if the other has fewer pixels.
        if (colors[i] != other.colors.at(i)) UnionRect(&bounds, &bounds, &pixel);
    }
    return bounds;
}

void PrintTo(const Pixels& pixels, std::ostream* out) {
    *out << pixels.Count(RGB(255, 255, 255)) << " white pixels of " << pixels.colors.size();
}

void PrintTo(const RECT& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom
         << ")";
}

ViewerWindow::ViewerWindow(const titlebuilder::TitleBuilder& builder, SIZE client,
                           const TitleDamage& damage)
    : title_(builder, damage), window_(CreateViewerWindow(Procedure, client)) {
    Status error = kOk;
    viewer_ = ViewerCreate(title_.Get(), error);
    EXPECT_EQ(error, kOk);
    ViewerSetWindow(*viewer_, window_, error);
    ViewerSetTextColor(*viewer_, RGB(0, 0, 0));
    ViewerSetBackColor(*viewer_, RGB(255, 255, 255));
    // Comes last, so that the window procedure does not paint with a viewer that is still being
    // set up.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(viewer_.get()));
}

// Unlinks the viewer first so that no late message reaches it, and releases it while its window
// still exists. The title is a member and goes last, after this body.
ViewerWindow::~ViewerWindow() {
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    viewer_.reset();
    DestroyWindow(window_);
}

LRESULT CALLBACK ViewerWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* viewer = reinterpret_cast<Viewer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message != WM_PAINT || !viewer) return DefWindowProcA(window, message, wParam, lParam);
    Paint(window, *viewer);
    return 0;
}

void ViewerWindow::Invalidate() {
    // Only marks the window and its children for painting; pumping the messages then has them
    // painted before the caller goes on.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    PumpMessages();
}

Status ViewerWindow::Show(int topic, Region region, const RECT* display) {
    Status error = kOk;
    // The layout is skipped when the jump fails, so `error` keeps the code of the jump. The window
    // is repainted either way.
    if (ViewerJumpToAddress(*viewer_, title_.Place(topic).header.record, region, 0, error)) {
        ViewerLayoutTopic(*viewer_, display, error);
    }
    Invalidate();
    return error;
}

Status ViewerWindow::Scroll(int code, int position) {
    Status error = kOk;
    POINT moved{};
    ViewerScrollVertical(*viewer_, moved, nullptr, nullptr, code, position, error);
    Invalidate();
    return error;
}

Status ViewerWindow::ScrollSideways(int code, int position) {
    Status error = kOk;
    POINT moved{};
    ViewerScrollHorizontal(*viewer_, moved, code, position, error);
    Invalidate();
    return error;
}

Pixels ViewerWindow::Shown() {
    RECT client{};
    GetClientRect(window_, &client);
    // A client rectangle starts at 0, 0, so its right edge is the width.
    return {client.right, ClientPixels(window_)};
}

Pixels ViewerWindow::Repaint() {
    Invalidate();
    return Shown();
}

RECT ViewerWindow::RectOf(std::string_view text) {
    const auto [fc, frame, index] = Find(*viewer_, text);
    if (!fc) return {};
    Status error = kOk;
    const AcquiredDc dc(*viewer_, error);
    // The text is measured in the font of its frame, with the device context held until the last
    // measurement.
    FontSelect(*viewer_, frame->text.fontId);
    // With room for advances the text is measured as it is drawn, kerned.
    std::vector<int> advances(frame->text.count < int{kMaxKernedRun} ? kMaxKernedRun : 0);
    const std::string_view run = fc->TextOf(*frame);
    const RECT whole = viewer_->ClientRect(*fc, *frame);
    // Both edges are measured from the start of the run, so that the text before the match has its
    // full effect on them. For "cd" in "abcdef" the index is 2, and the edges lie at the widths of
    // "ab" and "abcd".
    return {whole.left + MeasureTextRun(*viewer_, run.substr(0, index), advances), whole.top,
            whole.left + MeasureTextRun(*viewer_, run.substr(0, index + text.size()), advances),
            whole.bottom};
}

TopicPosition ViewerWindow::PositionOf(std::string_view text) {
    const auto [fc, frame, index] = Find(*viewer_, text);
    if (!fc) return {};
    // A match at index 7 of a frame that starts at position 40 is at position 47.
    return {fc->Address(), frame->startPosition + static_cast<int32_t>(index)};
}

std::vector<RECT> ViewerWindow::RectsOf(FrameKind kind) const {
    std::vector<RECT> rects;
    for (const LayoutFcRecord& fc : viewer_->fcs) {
        for (const FrameRecord& frame : fc.frames) {
            if (frame.kind == kind) rects.push_back(viewer_->ClientRect(fc, frame));
        }
    }
    return rects;
}
