// The user's bookmarks, kept in the registry as the context strings of their topics.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Lines count the listed bookmarks from the oldest. A stored value that leads to no topic is not
// listed, but keeps its place: it may work again with another edition of the title.
// Failures of the registry are silent.
class BookmarkList {
public:
    // The title of the topic that a context string leads to; nullopt when there is no such topic.
    using TitleLookup = std::function<std::optional<std::string>(const std::string& context)>;

    // Reads the stored bookmarks, creating their registry key when it is missing.
    explicit BookmarkList(const TitleLookup& lookUp);

    // Replaces the stored bookmarks by these.
    void Save() const;

    // The oldest bookmark goes when there is no more room.
    void Add(const std::string& context, const std::string& title);
    void Remove(int line);

    std::optional<std::string> Context(int line) const;
    std::vector<std::string> Titles() const;

private:
    struct Bookmark {
        DWORD valueType = REG_SZ;
        std::string value;                 // The stored bytes: a context string and its NUL.
        std::optional<std::string> title;  // None when it is not listed.
    };

    struct KeyCloser {
        void operator()(HKEY key) const { RegCloseKey(key); }
    };

    std::optional<Bookmark> ReadSlot(size_t slot) const;
    void Append(Bookmark bookmark);
    std::vector<Bookmark>::const_iterator FindLine(int line) const;

    std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser> key_;
    std::vector<Bookmark> bookmarks_;
};
