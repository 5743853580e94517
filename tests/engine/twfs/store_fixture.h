// A store in a scratch folder, and ways to look at and damage its bytes.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/twfs/file_sys.h"
#include "support/temp_dir.h"

// "3F 5F" as bytes.
inline Bytes Hex(std::string_view digits) {
    Bytes bytes;
    // Skips spaces before each pair: "3F 5F" is read at 0 and 3, then the search from 5 finds
    // nothing and ends the loop.
    for (size_t at = 0; (at = digits.find_first_not_of(' ', at)) != digits.npos; at += 2) {
        bytes.push_back(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

class StoreFixture : public testing::Test {
protected:
    void Put(std::string_view name, std::string_view content, uint8_t flags = kFsReadWrite) {
        ASSERT_EQ(FsWriteWholeFile(*store, name, AsBytes(content), flags), kOk) << name;
    }

    std::optional<std::string> Get(std::string_view name) {
        const std::optional<Bytes> content = FsReadWholeFile(*store, name);
        // A file that can't be read gives nullopt, an empty one an empty string.
        return content ? std::optional(std::string(AsText(*content))) : std::nullopt;
    }

    void Close() {
        // Lets Reopen and Damage run when no store is open.
        if (!store) return;
        ASSERT_EQ(FsCloseSystem(std::move(store)), kOk);
    }

    bool Reopen(uint8_t flags = kFsReadWrite) {
        Close();
        store = FsOpenSystem(moniker, flags);
        return store != nullptr;
    }

    // Closes the store, and overwrites some of its bytes.
    void Damage(size_t offset, ByteSpan patch) {
        // The store must be closed first, so that its bytes are all on disk. It stays closed until
        // Reopen. The patch must fit within the file, which is not extended.
        Close();
        Bytes bytes = ReadWholeFile(path);
        std::copy(patch.begin(), patch.end(), bytes.begin() + offset);
        WriteWholeFile(path, bytes);
    }

    // Each member is built from the one before, so their order matters; `store` is destroyed
    // first, before its folder.
    TempDir folder;
    const std::string path = folder.File("Store.t14");
    const FileMoniker moniker = *FmFromPath(path);
    FileSysPtr store = FsCreateSystem(moniker);
};
