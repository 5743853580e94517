// Jumps, the history, and keeping linked panes in step. The Show... steps move one pane alone.

#include "encyclopedia/pane/view_pane.h"
#include "viewer/tidewell/selection.h"
#include "viewer/tidewell/viewer_highlights.h"
#include "viewer/tidewell/viewer_hilite.h"
#include "viewer/tidewell/viewer_navigation.h"
#include "viewer/tidewell/viewer_scrolling.h"
#include "viewer/tidewell/viewer_title.h"
#include "winkit/cursor.h"

// Moves this pane, then the linked ones, whose own failures are ignored. The links must not lead
// back here, or the calls would recurse without end. No history entry is made at this level,
// unlike in JumpToHotspotTarget and JumpToTopicAddress.
bool CDOTViewPane::JumpToContext(const std::string& context) {
    if (!ShowRecord(ViewerContextToRecord(title_.get(), context))) return false;
    for (CDOTViewPane* pane : LinkedPanes()) pane->JumpToContext(context);
    return true;
}

bool CDOTViewPane::JumpToContents() {
    if (!ShowRecord(ViewerContentsRecord(title_.get()))) return false;
    for (CDOTViewPane* pane : LinkedPanes()) pane->JumpToContents();
    return true;
}

bool CDOTViewPane::JumpToHotspotTarget(uint32_t contextHash) {
    // The place has to be read before the move, and is recorded only if the move succeeds, so a
    // failed jump adds no Back step.
    const ViewPlace left = CurrentPlace();
    if (!ShowHotspotTarget(contextHash)) return false;
    PushHistory(left);
    // The linked panes get the Show step, because PushHistory has already made their entries and a
    // Jump would add a second one.
    for (CDOTViewPane* pane : LinkedPanes()) pane->ShowHotspotTarget(contextHash);
    return true;
}

bool CDOTViewPane::JumpToTopicAddress(TextAddress address) {
    const ViewPlace left = CurrentPlace();
    if (!ShowTopicAddress(address)) return false;
    PushHistory(left);
    // Read after the move, so this is the context of the topic just reached.
    const std::optional<std::string> context = ViewerCopyTopicContext(*viewer_);
    for (CDOTViewPane* pane : LinkedPanes()) {
        if (followByContext_ && context) {
            // JumpToContext makes no history entry of its own, so the pane keeps just the one from
            // PushHistory.
            pane->JumpToContext(*context);
        } else if (pane->title_ == title_) {  // An address means nothing in another title.
            pane->ShowTopicAddress(address);
        }
    }
    return true;
}

// Each pane pops its own history. With nothing to pop, neither this pane nor the linked ones move.
void CDOTViewPane::GoBack() {
    const std::optional<ViewPlace> place = history_.Pop();
    if (!place) return;
    ShowPlace(*place);
    for (CDOTViewPane* pane : LinkedPanes()) pane->GoBack();
}

// Called when this pane has left `left` and the linked panes are yet to follow. They note their
// places even if they then cannot, so that each Back step finds an entry in every pane.
void CDOTViewPane::PushHistory(const ViewPlace& left) {
    history_.Push(left);
    for (CDOTViewPane* pane : LinkedPanes()) pane->PushHistory(pane->CurrentPlace());
}

ViewPlace CDOTViewPane::CurrentPlace() const {
    ViewPlace place;
    if (viewer_) ViewerGetPosition(*viewer_, place.record, place.region, place.scroll);
    return place;
}

bool CDOTViewPane::ShowPlace(const ViewPlace& place) {
    if (!viewer_) return false;
    const winkit::WaitCursor wait;
    Status error;
    // On failure the current record, the selection and any popup stay as they were.
    if (!ViewerJumpToAddress(*viewer_, place.record, place.region, place.scroll, error))
        return false;
    // ShowHotspotTarget compares against this to choose between scrolling and a full jump.
    currentRecord_ = place.record;
    ViewerClearSelection(*viewer_, error);
    Relayout();
    Invalidate();
    ClosePopup();
    return true;
}

// Within the current record it tries to scroll, which keeps the selection and the layout. Any
// other target goes through ShowRecord.
bool CDOTViewPane::ShowHotspotTarget(uint32_t contextHash) {
    const RecordAddress record = ViewerContextHashToRecord(title_.get(), contextHash);
    if (!viewer_ || record == kNoAddress) return false;
    if (record != currentRecord_) return ShowRecord(record);

    // Only what is laid out can be scrolled to; a target that has left the display needs a jump.
    Status error;
    const TextAddress target = ViewerContextHashToAddress(title_.get(), contextHash);
    if (!ViewerScrollToAddress(*viewer_, target, error)) return ShowRecord(record);
    // This path skips Relayout, so the scroll bars must be brought up to date here.
    UpdateThumbs();
    Invalidate();
    ClosePopup();
    return true;
}

bool CDOTViewPane::ShowTopicAddress(TextAddress address) {
    if (!ShowRecord(ViewerAddressToRecord(title_.get(), address))) return false;
    ApplyHighlights();
    return true;
}

void CDOTViewPane::ApplyHighlights() {
    // Hits are marked only in the scrolling region, and only when there is a source of hits.
    if (!viewer_ || !hitSource_ || region_ != Region::kScrolling) return;
    const int32_t topic = ViewerGetTopicNumber(*viewer_);
    Status error;
    ViewerSetHighlights(*viewer_, ViewerHiliteCopyTopic(hitSource_.get(), topic), true, error);
}

// The result tells whether the kind of hotspot is known, not whether the jump or popup succeeded.
bool CDOTViewPane::ActivateHotspot(const HotspotInfo& hotspot) {
    const auto contextHash = static_cast<uint32_t>(hotspot.target);
    switch (hotspot.kind) {
        case HotspotKind::kMacro: return true;
        case HotspotKind::kJump:
            ClosePopup();
            // The leader does the jump, so a link inside a popup does not move the popup itself.
            // The popup closes only on success. If the jump has already closed it, ClosePopup has
            // cleared `opener_` and CloseIfPopup does nothing.
            if (Leader().JumpToHotspotTarget(contextHash)) CloseIfPopup();
            return true;
        case HotspotKind::kPopup: ShowPopup(hotspot.rect, contextHash); return true;
        default: return false;
    }
}
