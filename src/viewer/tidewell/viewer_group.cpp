/*
 * Keeps a set of topics behind a handle that can be filled from a stored file, from the hits of a
 * search or from a given Group. MakeReady loads a pending file on first use, and
 * ViewerGroupGetGroup builds the topics of a search when they are first asked for. Calls that read
 * the topics or their number pass through MakeReady, so a load may happen, and fail, in each of
 * them. Failures show as null or -1.
 */
#include "viewer/tidewell/viewer_group.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "engine/common/ascii.h"
#include "engine/title/title.h"
#include "viewer/tidewell/group_file.h"
#include "viewer/tidewell/viewer_bits.h"
#include "viewer/tidewell/viewer_hilite.h"
#include "viewer/tidewell/viewer_reserved.h"

struct ViewerGroup {
    static constexpr uint32_t kMagic = 0x544C2100;

    uint32_t magic = kMagic;
    int32_t count = 0;
    int32_t topicCount = 0;  // Of the title.
    GroupPtr topics;
    HilitePtr hits;  // Only for a search.
    // Not empty while the file is still to be read; MakeReady goes by this.
    std::string pendingName;
    TitleRecord* pendingTitle = nullptr;
    Status error = kOk;  // The last one.
};

namespace {

constexpr std::string_view kGroupFileExtension = ".GRP";

// False for a bad group, and for one whose file cannot be read.
bool MakeReady(ViewerGroup* group) {
    if (!ViewerGroupIsValid(group)) return false;
    if (group->pendingName.empty()) return true;
    GroupPtr stored = GroupFileLoad(group->pendingTitle, group->pendingName, group->error);
    // A failed load gives null, which ViewerGroupSetGroup refuses: the name stays pending, the
    // next call tries again, and `error` keeps the code of the load.
    return ViewerGroupSetGroup(group, std::move(stored)) == kOk;
}

GroupPtr TopicsOfHits(ViewerGroup& group) {
    GroupPtr topics = GroupNew(std::max(group.topicCount, 1), &group.error);
    if (!topics) return nullptr;
    group.error = ViewerHiliteToGroup(group.hits.get(), topics.get());
    if (group.error == kOk) group.error = GroupCompact(topics.get());
    if (group.error != kOk) return nullptr;
    return topics;
}

ViewerGroupPtr GroupOf(GroupPtr topics, int32_t topicCount) {
    ViewerGroupPtr group = ViewerGroupCreate();
    group->topicCount = topicCount;
    // Null topics are refused here, so callers can pass on the result of a failed operation
    // unchecked.
    if (ViewerGroupSetGroup(group.get(), std::move(topics)) != kOk) return nullptr;
    return group;
}

// The complement of `b` ends with the range of `b`, which may be narrower than that of `a`.
GroupPtr Difference(const Group& a, Group b) {
    // `b` is a copy, so widening it leaves the caller's group alone. With 3 bytes in `a` and 10
    // items in `b`, the complement now reaches item 23; otherwise item 15 of `a` would be lost.
    // The result gets the size of `a` back afterwards.
    b.sizeInItems = static_cast<uint32_t>(a.bits.size() * 8);
    GroupPtr rest = GroupIntersection(&a, GroupComplement(&b, nullptr).get(), nullptr);
    if (rest) rest->sizeInItems = a.sizeInItems;
    return rest;
}

GroupPtr Combine(GroupCombination kind, const Group& a, const Group& b) {
    switch (kind) {
        case GroupCombination::kIntersection: return GroupIntersection(&a, &b, nullptr);
        case GroupCombination::kUnion: return GroupUnion(&a, &b, nullptr);
        case GroupCombination::kDifference: return Difference(a, b);
    }
    return nullptr;
}

ViewerGroupPtr Fail(ErrorRecord* error, Status code) {
    ErrorSet(error, code);
    return nullptr;
}

}  // namespace

ViewerGroupPtr ViewerFullTextSearch(TitleRecord* title, uint32_t flags, std::string_view query,
                                    ViewerGroup* within, uint32_t nearDistance,
                                    HiliteHandle** hitSource, ErrorRecord* error) {
    const Group* filter = ViewerGroupGetGroup(within);
    // A null `within` means no filter. A group that yields no topics must not pass for that, or
    // the search would run unfiltered.
    if (within && !filter) return Fail(error, kErrBadArgument);

    ViewerGroupPtr group = ViewerGroupCreate();
    group->topicCount = std::max(TitleTopicCount(title), 0);
    if (flags & kSearchMarkGroup) {
        // With the flag the search marks the topics itself; without it `topics` stays null until
        // ViewerGroupGetGroup derives them from the hits.
        group->topics = GroupNew(group->topicCount, &group->error);
        if (!group->topics) return Fail(error, group->error);
    }
    group->hits = ViewerTitleSearch(title, flags, query, filter, 0, nearDistance,
                                    group->topics.get(), &group->count, nullptr, error);
    if (!group->hits) return nullptr;
    if (group->topics) GroupCompact(group->topics.get());
    // The group owns the hits, so this pointer lasts no longer than the group.
    if (hitSource) *hitSource = group->hits.get();
    return group;
}

ViewerGroupPtr ViewerGroupCreate() { return ViewerGroupPtr(new ViewerGroup); }

ViewerGroupPtr ViewerGroupNew(Status& error) {
    ViewerGroupPtr group(new (std::nothrow) ViewerGroup);
    error = group ? kOk : kErrOutOfMemory;
    return group;
}

// A handle that is freed again is refused by its magic. The store goes through a volatile
// reference, for a compiler may drop a plain one as dead before the delete.
void ViewerGroupFree(ViewerGroup* group) {
    if (!ViewerGroupIsValid(group)) return;
    static_cast<volatile uint32_t&>(group->magic) = 0;
    delete group;
}

bool ViewerGroupIsValid(const ViewerGroup* group) {
    return group && group->magic == ViewerGroup::kMagic;
}

ViewerGroupPtr ViewerGroupOpen(TitleRecord* title, std::string_view name) {
    if (name.empty() || (title && !TitleIsValid(title))) return nullptr;
    ViewerGroupPtr group = ViewerGroupCreate();
    group->pendingName = name;
    if (title) {
        // Names within a title are put in upper case and given the extension: "notes" becomes
        // "NOTES.GRP". Without a title the name is used as it stands.
        std::ranges::transform(name, group->pendingName.begin(), AsciiUpper);
        group->pendingName += kGroupFileExtension;
        group->pendingTitle = title;
        group->topicCount = TitleTopicCount(title);
    }
    // In the other modes just the name is kept, and a file that cannot be read shows up at the
    // first use.
    const bool readNow = ViewerTitleGroupMode(title) <= 1;
    if (readNow && !MakeReady(group.get())) return nullptr;
    return group;
}

ViewerGroupPtr ViewerGroupFromTopic(TitleRecord* title, int32_t topic) {
    const int32_t topicCount = TitleTopicCount(title);
    if (topic < 0 || topic >= topicCount) return nullptr;
    GroupPtr topics = GroupNew(topicCount, nullptr);
    if (GroupSetItem(topics.get(), topic) != kOk) return nullptr;
    GroupCompact(topics.get());
    return GroupOf(std::move(topics), topicCount);
}

ViewerGroupPtr ViewerGroupCombine(GroupCombination kind, ViewerGroup* a, ViewerGroup* b) {
    const Group* first = ViewerGroupGetGroup(a);
    const Group* second = ViewerGroupGetGroup(b);
    if (!first || !second) return nullptr;
    return GroupOf(Combine(kind, *first, *second), std::max(a->topicCount, b->topicCount));
}

int32_t ViewerGroupCount(ViewerGroup* group) { return MakeReady(group) ? group->count : -1; }

int32_t ViewerGroupTopic(ViewerGroup* group, int32_t index) {
    // ViewerGroupCount also loads a pending file, and its -1 for a bad group makes this test true
    // for every index. Past it the count is above 0, so there are hits or topics to read from.
    if (index < 0 || index >= ViewerGroupCount(group)) return -1;
    if (group->hits) return ViewerHiliteHitTopic(group->hits.get(), index);
    return ViewerBitsNthItem(group->topics.get(), index);
}

Group* ViewerGroupGetGroup(ViewerGroup* group) {
    if (!MakeReady(group)) return nullptr;
    // Kept in the group, so that a search is converted once. The pointer returned still belongs to
    // the group.
    if (!group->topics) group->topics = TopicsOfHits(*group);
    return group->topics.get();
}

GroupPtr ViewerGroupCopyGroup(ViewerGroup* group, Status& error) {
    const Group* topics = ViewerGroupGetGroup(group);
    // A file that failed to load also gives kErrBadArgument here; the code of the load stays in
    // group->error.
    error = topics ? kOk : kErrBadArgument;
    return topics ? GroupCopy(topics, &error) : nullptr;
}

Status ViewerGroupSetGroup(ViewerGroup* group, GroupPtr topics) {
    if (!ViewerGroupIsValid(group) || !topics) return kErrBadArgument;
    // Read before the move, which leaves `topics` empty.
    group->count = static_cast<int32_t>(topics->count);
    group->topics = std::move(topics);
    group->pendingName.clear();
    return kOk;
}

std::string_view ViewerGroupPendingName(const ViewerGroup* group) {
    // The view points into the group's own string, which ViewerGroupSetGroup clears once the file
    // is loaded, so it must not be kept across such a call.
    return ViewerGroupIsValid(group) ? group->pendingName : std::string_view();
}
