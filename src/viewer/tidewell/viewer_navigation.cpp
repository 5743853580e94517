/*
 * Moves a viewer to a topic region and answers questions about the topic it is at. A jump fetches
 * the topic into a local record, settles the target, and only then replaces the viewer's topic and
 * position. The getters read that stored record and fetch nothing.
 */
#include "viewer/tidewell/viewer_navigation.h"

#include <utility>

#include "viewer/records/viewer.h"

namespace {

// The address is kNoAddress when the topic lacks the region.
ViewerPosition JumpTarget(const TopicHeader& topic, const ViewerPosition& asked) {
    // With a non-scrolling region at 100 and a scrolling one at 200, asking for the body at 250
    // keeps 250 and its fraction. Asking for the non-scrolling region at 250 gives 100 with
    // fraction 0.
    const bool wantsBody = asked.region == Region::kScrolling;
    const RecordAddress start = wantsBody ? topic.scrollRegion : topic.nonScrollRegion;
    // The start of either region stands for the topic as a whole: asking for the body at 100 gives
    // 200, and the scroll fraction is kept.
    if (asked.address == topic.nonScrollRegion || asked.address == topic.scrollRegion) {
        return {asked.region, start, asked.scrollFraction};
    }
    const bool inBody = !RecordPrecedes(asked.address, topic.scrollRegion);
    return inBody == wantsBody && start != kNoAddress ? asked
                                                      : ViewerPosition{asked.region, start, 0};
}

std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional{text};
}

}  // namespace

bool ViewerJumpToAddress(Viewer& viewer, RecordAddress address, Region region, int32_t scroll,
                         Status& error) {
    // Kept apart from `viewer.topic` until the jump is sure to succeed, so a failure leaves the
    // viewer untouched.
    TopicInfo topic;
    const bool found = TopicFetch(viewer.title, address, topic, error) != nullptr;
    const ViewerPosition target = JumpTarget(topic.header, {region, address, scroll});
    if (!found || target.address == kNoAddress) {
        error = kErrNoLayout;
        return false;
    }
    viewer.topic = std::move(topic);
    viewer.position = target;
    // The old layout no longer matches the position; ViewerLayoutTopic must run before painting or
    // scrolling works again.
    viewer.laidOut = viewer.atTop = viewer.atEnd = false;
    error = kOk;
    return true;
}

void ViewerGetPosition(const Viewer& viewer, RecordAddress& address, Region& region,
                       int32_t& scroll) {
    address = viewer.position.address;
    region = viewer.position.region;
    scroll = viewer.position.scrollFraction;
}

bool ViewerHasNonScrollRegion(const Viewer& viewer) {
    return viewer.topic.header.nonScrollRegion != kNoAddress;
}

bool ViewerHasScrollRegion(const Viewer& viewer) {
    return viewer.topic.header.scrollRegion != kNoAddress;
}

int32_t ViewerGetTopicNumber(const Viewer& viewer) { return viewer.topic.header.number; }

int32_t ViewerGetTopicHeaderValue1(const Viewer& viewer) { return viewer.topic.header.value1; }

int32_t ViewerGetTopicHeaderValue2(const Viewer& viewer) { return viewer.topic.header.value2; }

std::optional<std::string> ViewerCopyTopicContext(const Viewer& viewer) {
    return UnlessEmpty(viewer.topic.context);
}

std::optional<std::string> ViewerCopyTopicTitle(const Viewer& viewer) {
    return UnlessEmpty(viewer.topic.title);
}
