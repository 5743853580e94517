// Lists of topics as the front ends get them: the result of a search, or a stored set. Every call
// accepts null for a group, and gives its failure result.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/adt/group.h"
#include "engine/common/error_record.h"
#include "engine/title/title_search.h"

struct ViewerGroup;

void ViewerGroupFree(ViewerGroup* group);

struct ViewerGroupFreer {
    void operator()(ViewerGroup* group) const { ViewerGroupFree(group); }
};
using ViewerGroupPtr = std::unique_ptr<ViewerGroup, ViewerGroupFreer>;

// Runs `query` with the flags of TitleSearch, among the topics of `within` if that is given. A NEAR
// distance of 0 means the default. `*hitSource` receives the hits, which the group keeps owning.
// Null on failure, with the reason in `error`; both outputs may be null.
ViewerGroupPtr ViewerFullTextSearch(TitleRecord* title, uint32_t flags, std::string_view query,
                                    ViewerGroup* within, uint32_t nearDistance,
                                    HiliteHandle** hitSource, ErrorRecord* error);

// Both make an empty group; the second gives null with 1001 when memory runs out.
ViewerGroupPtr ViewerGroupCreate();
ViewerGroupPtr ViewerGroupNew(Status& error);

// The title's group file of that name, in upper case and with ".GRP" added; without a title, the
// file on disk called `name`.
ViewerGroupPtr ViewerGroupOpen(TitleRecord* title, std::string_view name);

// Null when the title has no such topic.
ViewerGroupPtr ViewerGroupFromTopic(TitleRecord* title, int32_t topic);

enum class GroupCombination { kIntersection = 0, kUnion = 1, kDifference = 2 };
ViewerGroupPtr ViewerGroupCombine(GroupCombination kind, ViewerGroup* a, ViewerGroup* b);

bool ViewerGroupIsValid(const ViewerGroup* group);

// Both give -1 on failure. A search lists its topics best first, any other group by number.
int32_t ViewerGroupCount(ViewerGroup* group);
int32_t ViewerGroupTopic(ViewerGroup* group, int32_t index);

// The group's topics as a set, which it keeps owning; built from the hits on first use.
Group* ViewerGroupGetGroup(ViewerGroup* group);
GroupPtr ViewerGroupCopyGroup(ViewerGroup* group, Status& error);

// Replaces the set, and takes the count from it. 1012 when either is missing.
Status ViewerGroupSetGroup(ViewerGroup* group, GroupPtr topics);

// The name of a group file that has not been read yet; else empty.
std::string_view ViewerGroupPendingName(const ViewerGroup* group);
