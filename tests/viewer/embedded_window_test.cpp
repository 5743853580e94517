/*
 * Follows windows embedded in a topic through their life: creation, placing, scrolling, change of
 * topic, printing and failure. Each test fills the title first, opens a viewer on it, makes its
 * settings and then shows a topic, since showing is what creates the windows. Probe windows note
 * what they are given and which messages reach them, in records shared by the whole process. The
 * tests compare those records with the frames that the layout made.
 */
#include <gtest/gtest.h>

#include "support/probe_window.h"
#include "support/viewer_window.h"
#include "titlebuilder/picture.h"
#include "viewer/frame/window_frames.h"
#include "viewer/tidewell/hotspots.h"
#include "viewer/tidewell/viewer_settings.h"

namespace {

using namespace titlebuilder;

class EmbeddedWindows : public testing::Test {
protected:
    // The records outlive a test, so they are emptied here; otherwise At(0) could be a window of
    // an earlier test.
    EmbeddedWindows() { ProbeWindow::Reset(); }

    // A topic that begins with `object`, and is long enough to scroll it out of view.
    void AddLongTopic(Object object) {
        Topic& topic = title.AddTopic("Long").Add(Paragraph("Before").Inline(std::move(object)));
        for (int i = 0; i < 60; ++i) topic.Add("Filler");
    }

    TitleBuilder title;
};

RECT RectInParent(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    // The rectangle is passed as two points, its upper left and lower right corners, which moves
    // it from the window's own coordinates to its parent's.
    MapWindowPoints(window, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST_F(EmbeddedWindows, AreCreatedThroughAliasesAndPlacedAtTheirFrames) {
    AddLongTopic(EmbeddedWindow("short", "one, two"));
    ViewerWindow view(title);
    // Each entry holds two strings with a zero byte between them, the alias and the class, and a
    // null pointer ends the list. The title says "short" and the list "SHORT", so case must not
    // matter.
    const char* const aliases[] = {"other\0Nothing", "SHORT\0Probe", nullptr};
    ViewerSetEmbedAliases(view.Get(), aliases, nullptr);
    ViewerSetTextColor(view.Get(), RGB(1, 2, 3));
    ASSERT_EQ(view.Show(), kOk);

    const ProbeWindow& probe = ProbeWindow::At(0);
    EXPECT_EQ(probe.text, "one, two");
    EXPECT_EQ(probe.titlePath, view.Get().titlePath);
    EXPECT_EQ(probe.params.title, view.Title().Get());
    EXPECT_EQ(probe.params.textColor, RGB(1, 2, 3));
    EXPECT_TRUE(probe.IsShown());
    const RECT frame = view.RectsOf(FrameKind::kWindow).at(0);
    EXPECT_EQ(RectInParent(probe.window), frame);
    EXPECT_EQ(frame.right - frame.left, ProbeWindow::kSize.cx);
}

TEST_F(EmbeddedWindows, SurviveScrollingAndRelayoutButNotTheirTopic) {
    AddLongTopic(EmbeddedWindow("Probe"));
    AddLongTopic(EmbeddedWindow("Probe", "shy"));
    {
        ViewerWindow view(title);
        view.Show();
        const ProbeWindow& first = ProbeWindow::At(0);
        // Out of view the window is hidden but kept. The count of 1 below proves that neither
        // scrolling back nor a second layout made a new one.
        view.Scroll(SB_PAGEDOWN);
        EXPECT_FALSE(first.IsShown());
        view.Scroll(SB_PAGEUP);
        EXPECT_TRUE(first.IsShown());
        view.Show();
        EXPECT_TRUE(first.IsShown());
        EXPECT_EQ(ProbeWindow::Count(), 1u);

        // Another topic closes the window of the first one. The second window stays hidden even
        // though its own topic is on view.
        view.Show(1);
        EXPECT_EQ(first.Received(WM_CLOSE), 1);
        EXPECT_FALSE(IsWindow(first.window));
        EXPECT_FALSE(ProbeWindow::At(1).IsShown());
    }
    // The inner block has ended the viewer's life, which must close the window that was still
    // open.
    EXPECT_EQ(ProbeWindow::At(1).Received(WM_CLOSE), 1);
}

TEST_F(EmbeddedWindows, FailuresBecomeErrorBoxesAndCodes) {
    // Each object fails in its own way, and the box names the library or class in capitals. A
    // window class that exists, in a library that exists, is still refused when it belongs to the
    // system. The raw object has too few bytes to name a library, which leaves just the ending.
    const std::tuple<Object, Status, const char*> cases[] = {
        {EmbeddedWindow("Unknown", "", "lib"), kErrLibraryNotFound, "LIB.DLL"},
        {EmbeddedWindow("Edit", "a system class", "user32"), kErrLibraryNotFound, "USER32.DLL"},
        {EmbeddedWindow("Probe", "refuse"), kErrEmbedNotCreated, "PROBE"},
        {EmbeddedWindow("twewcallback"), kErrNoEmbedCallback, "TWEWCALLBACK"},
        {RawObject(ObjectType::kCountedWindow, Bytes{1, 2}), kErrLibraryNotFound, ".DLL"}};
    // Topics are added in the order of the cases, so the running number below finds the one that
    // belongs to each.
    for (const auto& [object, code, text] : cases) title.AddTopic(text).Add(object);
    ViewerWindow view(title);

    int topic = 0;
    for (const auto& [object, code, text] : cases) {
        EXPECT_EQ(view.Show(topic++), code) << text;
        EXPECT_EQ(view.Get().fcs.front().frames.at(0).embed.text, text);
        const RECT box = view.RectsOf(FrameKind::kWindow).at(0);
        // The outline of a box at the origin, one pixel wide: 10 by 5 gives 2 * 15 - 4 = 26. A box
        // further in has a shorter outline than this, so more ink than that means there is text
        // too.
        const int frameInk = 2 * (box.right + box.bottom) - 4;
        const Pixels pixels = view.Shown();
        EXPECT_EQ(pixels.At({box.right - 1, box.bottom - 1}), RGB(0, 0, 0)) << text;
        EXPECT_GT(std::ssize(pixels.colors) - pixels.Count(RGB(255, 255, 255)), frameInk) << text;
    }
}

TEST_F(EmbeddedWindows, HostObjectsAreShownAndHiddenThroughTheCallback) {
    // Static, so that the lambda can use it without a capture. It keeps its contents when the test
    // is repeated in one process, hence the clearing.
    static std::vector<std::tuple<uint32_t, int, int, std::string>> calls;
    calls.clear();
    const EmbedHostCallback note = [](uint32_t data, int code, int left, int, int, int,
                                      const char* text) {
        calls.emplace_back(data, code, left, text);
    };
    AddLongTopic(EmbeddedWindow(kEmbedHostClass, "clock"));
    ViewerWindow view(title);
    Status error = kOk;
    // Has to come before Show, which makes the first call. The 7 is handed back with each call.
    ViewerSetEmbedCallback(view.Get(), note, 7, error);

    ASSERT_EQ(view.Show(), kOk);
    // The object follows the word in the same paragraph, so its left edge is where the word ends.
    EXPECT_EQ(calls.at(0), std::tuple(7u, EWIN_CB_SHOW, view.RectOf("Before").right, "clock"));
    view.Scroll(SB_PAGEDOWN);
    EXPECT_EQ(calls.back(), std::tuple(7u, EWIN_CB_HIDE, 0, "clock"));
}

TEST_F(EmbeddedWindows, WhilePrintingTheyDrawThemselvesAndStayHidden) {
    AddLongTopic(EmbeddedWindow("Probe"));
    ViewerWindow view(title);
    // Set before Show, so that the window is already created for printing.
    view.Get().flags.printing = true;
    view.Show();

    const ProbeWindow& probe = ProbeWindow::At(0);
    EXPECT_EQ(probe.params.flags, kEmbedForPrinting);
    EXPECT_EQ(probe.drawnAt, view.RectsOf(FrameKind::kWindow).at(0));
    EXPECT_FALSE(probe.IsShown());
    EXPECT_EQ(probe.Received(WM_MOVE), 1);  // only that of its creation
}

TEST_F(EmbeddedWindows, CacheIsWalkedInOrderOfCreation) {
    // The middle object fails and yields no window, so a walk must step from the first probe
    // straight to the last.
    title.AddTopic("Three")
        .Add(EmbeddedWindow("Probe"))
        .Add(EmbeddedWindow("Unknown"))
        .Add(EmbeddedWindow("Probe"));
    ViewerWindow view(title);
    view.Show();
    const HWND first = ProbeWindow::At(0).window;
    const HWND last = ProbeWindow::At(1).window;

    // A walk past either end gives null, and so does one that starts from a window that is not
    // embedded, here the viewer's own.
    const std::tuple<HWND, EwcStep, HWND> cases[] = {
        {nullptr, EwcStep::kFirst, first}, {nullptr, EwcStep::kLast, last},
        {first, EwcStep::kNext, last},     {last, EwcStep::kNext, nullptr},
        {last, EwcStep::kPrevious, first}, {view.Handle(), EwcStep::kPrevious, nullptr}};
    for (const auto& [from, step, to] : cases) EXPECT_EQ(EwcNeighbour(view.Get(), from, step), to);
}

}  // namespace
