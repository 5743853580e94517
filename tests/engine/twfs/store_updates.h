// Every kind of store update, with the files that the store holds before and after it, for the
// sweeps that interrupt updates at each write.
#pragma once

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/twfs/btree.h"
#include "engine/twfs/store_fixture.h"

// The content of each file that an update may touch; nullopt for a file that is not there.
using StoreFiles = std::map<std::string, std::optional<std::string>>;

// A text of `size` letters from `first` on, so that a piece out of place shows.
inline std::string Letters(size_t size, char first) {
    std::string text(size, first);
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(first + i % 26);
    return text;
}

inline const std::string kOld = std::string(300, 'o');
inline const std::string kNew = std::string(900, 'n');
inline const std::string kLargeOld = Letters(150 * 1024, 'a');
inline const std::string kLargeNew = Letters(150 * 1024, 'A');

struct StoreUpdate {
    std::string name;
    uint8_t flags = kFsReadWrite;  // of each file that it stores
    // What it changes; `between` is what it leaves when its first calls succeed and a later one
    // fails.
    StoreFiles changes;
    std::vector<StoreFiles> between;
    // Runs it on the store in `folder`. Unlinking, renaming and kFsDeferHeader change the disk only
    // when the store is flushed or closed.
    std::function<Status(FileSys&, const std::string& folder)> run;

    bool DurableOnItsOwn() const {
        return (flags & kFsDeferHeader) == 0 && name != "unlink" && name != "rename";
    }
};

// A store with a directory of 32-byte blocks, which every new name splits. Its files lie side by
// side, with three free blocks among them: one of 14 bytes first, which only the shortest file
// fits, then one that a new file of kNew fits, and one after the large file. "keep2" lies between
// two files that stay, after the first free block.
class UpdatedStore : public StoreFixture {
protected:
    void MakeOriginal() {
        store.reset();
        store = FsCreateSystem(moniker, 32);
        for (const auto& [name, content] :
             std::vector<std::pair<std::string, std::string>>{{"hole0", "small"},
                                                              {"keep1", "one"},
                                                              {"keep2", "two"},
                                                              {"target", kOld},
                                                              {"hole1", std::string(1000, '-')},
                                                              {"large", kLargeOld},
                                                              {"hole2", std::string(1000, '-')}})
            Put(name, content, kFsDeferHeader);
        ASSERT_EQ(FsFlushSystem(*store), kOk);
        FsUnlinkFile(*store, "hole0");
        FsUnlinkFile(*store, "hole1");
        FsUnlinkFile(*store, "hole2");
        Close();
        original = ReadWholeFile(path);
        WriteWholeFile(folder.File("outside"), AsBytes(kNew));
    }

    static StoreFiles Before() {
        return {{"keep1", "one"},
                {"keep2", "two"},
                {"target", kOld},
                {"large", kLargeOld},
                {"added", std::nullopt},
                {"renamed", std::nullopt},
                {"split name", std::nullopt}};
    }

    static StoreFiles After(const StoreFiles& changes) {
        StoreFiles files = Before();
        for (const auto& [name, content] : changes) files[name] = content;
        return files;
    }

    // Every file of `expected` as it is in the open store.
    StoreFiles Found(const StoreFiles& expected) {
        StoreFiles found;
        for (const auto& entry : expected) found[entry.first] = Get(entry.first);
        return found;
    }

    // A tree is compared by what it holds.
    bool TreeIsWhole() {
        int32_t keys = 0;
        const BTreePtr tree = BtOpen("tree", *store, kFsReadOnly);
        if (!tree || BtGetInfo(tree.get(), nullptr, &keys, nullptr) != kOk || keys != 5)
            return false;
        for (int32_t key = 0; key < 5; ++key) {
            Bytes record;
            if (BtLookup(tree.get(), BtLongKey(key), nullptr, &record) != kOk ||
                record != Bytes(4, static_cast<uint8_t>(key)))
                return false;
        }
        return true;
    }

    // Which of the states the open store holds: 0 for the first, and so on; -1 for none.
    int StateOf(const StoreUpdate& update, const std::vector<StoreFiles>& states) {
        const bool hasTree = FsFileExists(*store, "tree");
        for (size_t i = 0; i < states.size(); ++i) {
            const bool wantsTree = i > 0 && update.name == "tree";
            if (Found(states[i]) == states[i] && hasTree == wantsTree &&
                (!hasTree || TreeIsWhole()))
                return static_cast<int>(i);
        }
        return -1;
    }

    // Five later updates must all work and leave the rest alone. Returns what went wrong.
    std::string UpdateLater(const StoreFiles& state) {
        const std::vector<std::pair<std::string, std::string>> later = {
            {"later1", std::string(500, 'l')},
            {"later2", "x"},
            {"later3", Letters(70 * 1024, 'k')},
            {"keep1", "uno"},
            {"later1", std::string(1200, 'L')}};
        StoreFiles expected = state;
        for (const auto& [name, content] : later) {
            if (const Status status = FsWriteWholeFile(*store, name, AsBytes(content)))
                return "a later write of " + name + " failed with " + std::to_string(status);
            expected[name] = content;
        }
        const bool hadTree = FsFileExists(*store, "tree");
        if (const Status status = FsCloseSystem(std::move(store)))
            return "closing after later writes failed with " + std::to_string(status);
        store = FsOpenSystem(moniker, kFsReadWrite);
        if (!store) return "does not open after later writes";
        if (Found(expected) != expected || (hadTree && !TreeIsWhole()))
            return "later writes harmed the files";
        return "";
    }

    std::vector<StoreFiles> StatesOf(const StoreUpdate& update) {
        std::vector<StoreFiles> states = {Before(), After(update.changes)};
        for (const StoreFiles& between : update.between) states.push_back(After(between));
        return states;
    }

    Bytes original;
};

inline std::vector<StoreUpdate> StoreUpdates() {
    std::vector<StoreUpdate> updates;
    for (const uint8_t flags : {kFsReadWrite, kFsDeferHeader}) {
        const auto add = [](std::string name, std::string content, uint8_t flags) {
            return [=](FileSys& store, const std::string&) {
                return FsWriteWholeFile(store, name, AsBytes(content), flags);
            };
        };
        // Rewrites "target" or "large" through a handle opened with the update's flags.
        const auto rewrite = [flags](std::string name, std::string content) {
            return [=](FileSys& store, const std::string&) {
                FsFilePtr file = FsOpenFile(store, name, flags);
                if (!file) return FsGetError();
                if (!FsSetFileSize(*file, 0) || FsWriteFile(*file, AsBytes(content)) < 0) {
                    const Status failure = FsGetError();
                    FsAbandonFile(std::move(file));
                    return failure;
                }
                return FsCloseFile(std::move(file));
            };
        };
        updates.push_back({.name = "add",
                           .flags = flags,
                           .changes = {{"added", kNew}},
                           .run = add("added", kNew, flags)});
        updates.push_back({.name = "add a long name",
                           .flags = flags,
                           .changes = {{"split name", "split"}},
                           .run = add("split name", "split", flags)});
        updates.push_back({.name = "replace with larger",
                           .flags = flags,
                           .changes = {{"target", kNew}},
                           .run = rewrite("target", kNew)});
        updates.push_back({.name = "replace with smaller",
                           .flags = flags,
                           .changes = {{"target", std::string(200, 'n')}},
                           .run = rewrite("target", std::string(200, 'n'))});
        updates.push_back({.name = "replace with equal",
                           .flags = flags,
                           .changes = {{"target", std::string(300, 'n')}},
                           .run = rewrite("target", std::string(300, 'n'))});
        updates.push_back({.name = "rewrite large",
                           .flags = flags,
                           .changes = {{"large", kLargeNew}},
                           .run = rewrite("large", kLargeNew)});
        updates.push_back({.name = "unlink then add",
                           .flags = flags,
                           .changes = {{"target", std::nullopt}, {"added", kNew}},
                           .between = {{{"target", std::nullopt}}},
                           .run = [=](FileSys& store, const std::string& folder) {
                               const Status status = FsUnlinkFile(store, "target");
                               return status != kOk ? status
                                                    : add("added", kNew, flags)(store, folder);
                           }});
        updates.push_back({.name = "import",
                           .flags = flags,
                           .changes = {{"target", kNew}},
                           .run = [flags](FileSys& store, const std::string& folder) {
                               return FsImportFile("target", store, folder + "outside", 0, flags,
                                                   nullptr, /*replace=*/true);
                           }});
        updates.push_back(
            {.name = "tree", .flags = flags, .run = [flags](FileSys& store, const std::string&) {
                 BTreePtr tree = BtCreate(
                     "tree", {.store = store, .blockSize = 32, .flags = flags, .format = "L4"});
                 if (!tree) return FsGetError();
                 for (int32_t key = 0; key < 5; ++key) {
                     const Status status =
                         BtInsert(tree.get(), BtLongKey(key), Bytes(4, static_cast<uint8_t>(key)));
                     if (status != kOk) {
                         BtAbandon(std::move(tree));
                         return status;
                     }
                 }
                 return BtClose(std::move(tree));
             }});
    }
    // The first file is stored past the end and left at once: with the header deferred, no
    // directory on disk named its block, which is freed while it lies past the used size on disk.
    // Flushing in between makes the first of the removed blocks the head of the list.
    const std::string firstCopy = Letters(1500, 'p');
    const std::string secondCopy = Letters(1600, 'q');
    for (const bool flushFirst : {false, true}) {
        for (const uint8_t flags : {kFsReadWrite, kFsDeferHeader}) {
            const StoreFiles removed =
                flushFirst ? StoreFiles{{"keep2", std::nullopt}} : StoreFiles{};
            StoreFiles first = removed;
            first["added"] = firstCopy;
            StoreFiles changes = removed;
            changes["added"] = secondCopy;
            std::vector<StoreFiles> between = {first};
            if (flushFirst) between.push_back(removed);
            updates.push_back(
                {.name = flushFirst ? "unlink, flush and store twice" : "store twice",
                 .flags = flags,
                 .changes = changes,
                 .between = between,
                 .run = [=](FileSys& store, const std::string&) {
                     Status status = flushFirst ? FsUnlinkFile(store, "keep2") : kOk;
                     if (status == kOk && flushFirst) status = FsFlushSystem(store);
                     if (status == kOk)
                         status = FsWriteWholeFile(store, "added", AsBytes(firstCopy), flags);
                     return status != kOk
                                ? status
                                : FsWriteWholeFile(store, "added", AsBytes(secondCopy), flags);
                 }});
        }
    }
    // Its block lies between two that are used, so freeing it rewrites a link of the free list.
    updates.push_back(
        {.name = "unlink",
         .changes = {{"keep2", std::nullopt}},
         .run = [](FileSys& store, const std::string&) { return FsUnlinkFile(store, "keep2"); }});
    updates.push_back({.name = "rename",
                       .changes = {{"target", std::nullopt}, {"renamed", kOld}},
                       .run = [](FileSys& store, const std::string&) {
                           return FsRenameFile(store, "target", "renamed");
                       }});
    return updates;
}

inline std::string UpdateName(const StoreUpdate& update) {
    return update.name + (update.flags & kFsDeferHeader ? ", header deferred" : "");
}

inline std::string UpdateTestName(const testing::TestParamInfo<StoreUpdate>& info) {
    std::string name;
    for (const char c : UpdateName(info.param))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

inline void PrintTo(const StoreUpdate& update, std::ostream* out) { *out << UpdateName(update); }
