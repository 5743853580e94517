/*
 * Checks how a jump picks the record, region and scroll position that the viewer then reports, and
 * which records the layout of one region holds. The three topics have both regions, a body alone
 * or headings alone, so a jump can be sent to a region that its topic lacks.
 */
#include "viewer/layout/layout_view.h"
#include "viewer/tidewell/viewer_layout.h"
#include "viewer/tidewell/viewer_navigation.h"

using namespace titlebuilder;

namespace {

// Used as topic numbers, so the order must follow the AddTopic calls in ThreeTopics.
enum { kBoth, kOnlyBody, kOnlyHeading };

TitleBuilder ThreeTopics() {
    TitleBuilder title;
    title.AddTopic("Both", "both")
        .Heading("h0")
        .Heading("h1")
        .Add("b0")
        .Add("b1")
        .HeaderValues(7, 8);
    // The empty title makes ViewerCopyTopicTitle return nullopt for this topic.
    title.AddTopic("").Add("b0").Add("b1");
    title.AddTopic("Heading").Heading("h0").Heading("h1");
    return title;
}

class Navigation : public testing::Test {
protected:
    RecordAddress Heading(int topic, int n) { return view.Title().Place(topic).heading[n].record; }
    RecordAddress Body(int topic, int n) { return view.Title().Place(topic).body[n].record; }

    std::tuple<RecordAddress, Region, int32_t> Position() const {
        std::tuple<RecordAddress, Region, int32_t> position;
        ViewerGetPosition(viewer, get<0>(position), get<1>(position), get<2>(position));
        return position;
    }

    LayoutView view{ThreeTopics()};
    Viewer& viewer = view.Get();
    Status error = kOk;
};

}  // namespace

TEST_F(Navigation, AJumpLandsInTheRegionAskedFor) {
    using enum Region;
    struct Case {
        RecordAddress address;
        Region region;
        RecordAddress target;
        int32_t scroll;
    };
    // A record already in the region asked for is kept, with its scroll of 99. From the other
    // region the jump goes to the first record of the one asked for, and the 99 survives only if
    // the address was the first of its own region: Heading 0 gives Body 0 at 99, Heading 1 gives
    // Body 0 at 0.
    for (const Case& each : {
             Case{Heading(kBoth, 0), kScrolling, Body(kBoth, 0), 99},
             Case{Heading(kBoth, 1), kScrolling, Body(kBoth, 0), 0},
             Case{Body(kBoth, 1), kScrolling, Body(kBoth, 1), 99},
             Case{Body(kBoth, 0), kNonScrolling, Heading(kBoth, 0), 99},
             Case{Body(kBoth, 1), kNonScrolling, Heading(kBoth, 0), 0},
             Case{Heading(kBoth, 1), kNonScrolling, Heading(kBoth, 1), 99},
             Case{Heading(kOnlyHeading, 1), kNonScrolling, Heading(kOnlyHeading, 1), 99},
         }) {
        EXPECT_TRUE(ViewerJumpToAddress(viewer, each.address, each.region, 99, error));
        EXPECT_EQ(Position(), std::tuple(each.target, each.region, each.scroll));
    }
}

TEST_F(Navigation, AFailedJumpLeavesTheTopicAndItsLayout) {
    view.Show(kBoth);
    const auto position = Position();
    // Addresses whose topic lacks the region asked for come first, then two that lead to no topic.
    // All fail alike, and the scroll of 5 would show in Position() if a jump were applied halfway.
    for (const auto& [address, region] : {
             std::pair{Body(kOnlyBody, 1), Region::kNonScrolling},
             {view.Title().Place(kOnlyBody).header.record, Region::kNonScrolling},
             {Heading(kOnlyHeading, 1), Region::kScrolling},
             {kNoAddress, Region::kScrolling},
             {0x7000'0000, Region::kScrolling},
         }) {
        EXPECT_FALSE(ViewerJumpToAddress(viewer, address, region, 5, error)) << address;
        EXPECT_EQ(error, kErrNoLayout);
        EXPECT_EQ(Position(), position);
        EXPECT_EQ(ViewerCopyTopicTitle(viewer), "Both");
        EXPECT_TRUE(ViewerHasNonScrollRegion(viewer) && ViewerHasScrollRegion(viewer));
        EXPECT_TRUE(viewer.laidOut);
    }
}

TEST_F(Navigation, TellsWhatTheTopicIs) {
    view.Show(kBoth);
    EXPECT_EQ(ViewerCopyTopicContext(viewer), "both");
    EXPECT_EQ(ViewerGetTopicHeaderValue1(viewer), 7);
    EXPECT_EQ(ViewerGetTopicHeaderValue2(viewer), 8);
    view.Show(kOnlyBody);
    EXPECT_EQ(ViewerGetTopicNumber(viewer), kOnlyBody);
    EXPECT_FALSE(ViewerHasNonScrollRegion(viewer));
    EXPECT_EQ(ViewerCopyTopicTitle(viewer), std::nullopt);
}

TEST_F(Navigation, ALayoutHoldsItsOwnRegionOnly) {
    for (const int topic : {kBoth, kOnlyHeading}) {
        view.Show(topic, Region::kNonScrolling);
        EXPECT_EQ(view.LineTexts(), (Texts{"h0", "h1"}));
    }
    for (const int topic : {kBoth, kOnlyBody}) {
        // The jump goes to the second record, yet the layout must hold the first one too.
        ViewerJumpToAddress(viewer, Body(topic, 1), Region::kScrolling, 0, error);
        ViewerLayoutTopic(viewer, nullptr, error);
        EXPECT_EQ(view.LineTexts(), (Texts{"b0", "b1"}));
        // The content is one pixel higher than its two lines.
        EXPECT_EQ(ViewerGetContentSize(viewer).cy, 2 * view.LineHeight() + 1);
    }
}
