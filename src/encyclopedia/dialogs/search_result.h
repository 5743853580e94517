// The topics that one full-text search found.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "encyclopedia/pane/shared_title.h"
#include "engine/fcmanage/address.h"
#include "viewer/records/viewer_types.h"
#include "viewer/tidewell/viewer_group.h"
#include "vocapane.h"

// Keeps its title open, so it stays usable for as long as anyone holds it.
class SearchResult {
public:
    static constexpr int kMaxMatches = 500;

    // Null when the search fails; a search that finds nothing gives an empty result.
    static std::shared_ptr<const SearchResult> Find(SharedTitle title, const std::string& query,
                                                    bool allWords);

    SearchResult(SharedTitle title, ViewerGroupPtr group, HiliteHandle* hitSource);

    int FoundCount() const { return foundCount_; }
    // The matches that are kept: the first kMaxMatches of those found.
    int Count() const;

    std::string TopicTitle(int match) const;
    TextAddress TopicAddress(int match) const;
    // Lives as long as this result.
    HiliteHandle* HitSource() const { return hitSource_; }

    // Describes each match in the host's entries, or none when there are too few. Dispatches
    // waiting messages now and then, so the caller must hold its own reference to the result.
    void Fill(DOTSearchResults buffer) const;

private:
    int32_t TopicNumber(int match) const;
    void Describe(int match, Viewer& viewer, DOTSearchResult& entry) const;

    SharedTitle title_;
    ViewerGroupPtr group_;
    HiliteHandle* hitSource_;
    int foundCount_;
};
