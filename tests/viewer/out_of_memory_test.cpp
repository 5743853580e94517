// Fails the Nth allocation of a call, for each N.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "support/showcase_title.h"
#include "support/viewer_window.h"
#include "viewer/allocation_hooks.h"
#include "viewer/tidewell/hotspots.h"
#include "viewer/tidewell/selection.h"
#include "viewer/tidewell/viewer_copy.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_scrolling.h"
#include "viewer/tidewell/viewer_settings.h"

// Repeats each call with one more allocation allowed before the failure, until a run gets through.
// Between runs the viewer is put back and must still be able to show the topic.
TEST(OutOfMemory, GivesACodeAndLeavesTheViewerFitForUse) {
    ViewerWindow view(ShowcaseTitle(), {300, 20});
    Viewer& viewer = view.Get();
    TitleRecord* const title = view.Title().Get();
    const RecordAddress topic = view.Title().Place(kShowcaseTables).header.record;
    const WrapPolygon shape{{0, 0, 90, 90}, {{0, 0}, {90, 0}, {0, 90}}};
    ASSERT_EQ(view.Show(kShowcaseTables), kOk);
    const Pixels before = view.Shown();

    Status error = kOk;
    POINT moved{};
    const auto scroll = [&](int code) {
        ViewerScrollVertical(viewer, moved, nullptr, nullptr, code, 0, error);
    };
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"create", [&] { ViewerCreate(title, error); }},
        {"clone", [&] { ViewerClone(viewer, error); }},
        {"shape", [&] { ViewerSetWrapShape(viewer, &shape, error); }},
        {"jump", [&] { ViewerJumpToAddress(viewer, topic, Region::kScrolling, 0, error); }},
        {"zoom", [&] { ViewerSetZoom(viewer, 150, error); }},
        {"lines",
         [&] {
             // Stops at the first error, so that a later step cannot overwrite it.
             for (int i = 0; i < 8 && error == kOk; ++i) scroll(SB_LINEDOWN);
         }},
        {"thumb", [&] { scroll(SB_BOTTOM); }},
        {"word", [&] { ViewerSelectByMouse(viewer, SelectKind::kWord, 9, 5, {}, error); }},
        {"count", [&] { ViewerInfoObjectCount(viewer, error); }},
        {"copy", [&] { GlobalFree(ViewerCopyTopicText(viewer, error)); }}};

    for (const auto& [name, call] : calls) {
        int reported = 0;
        for (int n = 0, failed = true; failed; ++n) {
            error = kOk;
            allocationsBeforeFailure = n;
            EXPECT_NO_THROW(call()) << name << ", allocation " << n;
            // The counter is below zero once the failure has struck; with n = 0 that is the first
            // allocation. Setting it to -1 also disarms the hook before the recovery below, which
            // has to be free to allocate.
            failed = std::exchange(allocationsBeforeFailure, -1) < 0;
            // A run that met no failure must succeed; one that met it may still report kOk, if the
            // call coped without the memory.
            EXPECT_TRUE(failed || error == kOk) << name;
            reported += error != kOk;

            // Undoes what the calls above may have changed, so that the next run and the final
            // comparison start from the same view.
            ViewerSetWrapShape(viewer, nullptr, error);
            ViewerClearSelection(viewer, error);
            ViewerSetZoom(viewer, kNormalZoom, error);
            ASSERT_EQ(view.Show(kShowcaseTables), kOk) << name << ", allocation " << n;
        }
        // Fails if no run of this call passed an error on to the caller.
        EXPECT_GT(reported, 0) << name;
        EXPECT_EQ(view.Shown(), before) << name;
    }
}
