/*
 * Loads up to 20 registry values into a vector, oldest first, and edits them there; only Save
 * writes them back. Bookmarks without a title stay in the vector but have no line number, so every
 * method that takes a line goes through FindLine. Append enforces both limits, for stored and new
 * bookmarks alike.
 */
#include "encyclopedia/pane/bookmark_list.h"

#include <algorithm>
#include <utility>

#include "encyclopedia/resources/resource.h"
#include "winkit/module.h"

namespace {

constexpr size_t kSlots = 20;
constexpr int kMaxListed = 19;
constexpr size_t kMaxTitleLength = 49;

std::string SlotName(size_t slot) { return "Bookmark " + std::to_string(slot); }

// Opens the key or creates it. KEY_SET_VALUE also covers the deletions in Save.
HKEY OpenBookmarkKey() {
    const std::string path = winkit::LoadResourceString(IDS_BOOKMARK_KEY);
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                           KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr);
    return status == ERROR_SUCCESS ? key : nullptr;
}

// The registry does not promise a NUL at the end, nor none before it.
std::string TextOf(const std::string& value) { return value.substr(0, value.find('\0')); }

}  // namespace

BookmarkList::BookmarkList(const TitleLookup& lookUp) : key_(OpenBookmarkKey()) {
    for (size_t slot = 0; key_ && slot < kSlots; ++slot) {
        std::optional<Bookmark> stored = ReadSlot(slot);
        if (!stored) continue;
        // Values of another type get no title, so they stay unlisted and Save writes them back as
        // they were.
        if (stored->valueType == REG_SZ) stored->title = lookUp(TextOf(stored->value));
        Append(*std::move(stored));
    }
}

// Asks for the size first, then for the bytes. A value that grows between the two calls fails the
// second one and is skipped.
std::optional<BookmarkList::Bookmark> BookmarkList::ReadSlot(size_t slot) const {
    const std::string name = SlotName(slot);
    Bookmark stored;
    DWORD size = 0;
    const auto query = [&](BYTE* data) {
        return RegQueryValueExA(key_.get(), name.c_str(), nullptr, &stored.valueType, data,
                                &size) == ERROR_SUCCESS;
    };
    if (!query(nullptr)) return std::nullopt;
    stored.value.resize(size);
    if (!query(reinterpret_cast<BYTE*>(stored.value.data()))) return std::nullopt;
    stored.value.resize(size);
    return stored;
}

// Closes gaps: three bookmarks go to slots 0 to 2, and slots 3 to 19 are deleted.
void BookmarkList::Save() const {
    if (!key_) return;
    size_t slot = 0;
    for (const Bookmark& bookmark : bookmarks_) {
        RegSetValueExA(key_.get(), SlotName(slot++).c_str(), 0, bookmark.valueType,
                       reinterpret_cast<const BYTE*>(bookmark.value.data()), bookmark.value.size());
    }
    while (slot < kSlots) RegDeleteValueA(key_.get(), SlotName(slot++).c_str());
}

void BookmarkList::Add(const std::string& context, const std::string& title) {
    // The size of a REG_SZ value must include its NUL.
    Append({.value = context + '\0', .title = title});
}

void BookmarkList::Append(Bookmark bookmark) {
    bookmarks_.push_back(std::move(bookmark));
    // A 20th listed bookmark pushes out the oldest listed one. If there are still more than 20 in
    // all, the oldest goes, listed or not.
    if (FindLine(kMaxListed) != bookmarks_.end()) Remove(0);
    if (bookmarks_.size() > kSlots) bookmarks_.erase(bookmarks_.begin());
}

void BookmarkList::Remove(int line) {
    const auto bookmark = FindLine(line);
    if (bookmark != bookmarks_.end()) bookmarks_.erase(bookmark);
}

std::optional<std::string> BookmarkList::Context(int line) const {
    const auto bookmark = FindLine(line);
    if (bookmark == bookmarks_.end()) return std::nullopt;
    return TextOf(bookmark->value);
}

std::vector<std::string> BookmarkList::Titles() const {
    std::vector<std::string> titles;
    for (const Bookmark& bookmark : bookmarks_) {
        if (bookmark.title) titles.push_back(bookmark.title->substr(0, kMaxTitleLength));
    }
    return titles;
}

std::vector<BookmarkList::Bookmark>::const_iterator BookmarkList::FindLine(int line) const {
    int listed = 0;
    return std::ranges::find_if(
        bookmarks_, [&](const Bookmark& bookmark) { return bookmark.title && listed++ == line; });
}
