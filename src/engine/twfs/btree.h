// B-trees stored in internal files: a store's directory and every keyed table of a title.
//
// A tree belongs to one thread at a time. Every call also leaves its code for FsGetError, answers
// kFsBadArgument without a tree, and accepts null for an output that is not wanted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "bytes/bytes.h"
#include "engine/common/char_table.h"
#include "engine/common/status.h"
#include "engine/twfs/file_sys.h"

struct BTree;

// Dropping a handle closes the tree, as FsCloser does; writers call BtClose to learn the outcome.
struct BtCloser {
    void operator()(BTree* tree) const;
};
using BTreePtr = std::unique_ptr<BTree, BtCloser>;

// A title's character tables, by which key types 'P' and 'i' compare. They must outlive the tree;
// entries may be null.
using BtContext = std::span<const CharTable* const>;

// A text key is its characters, without the NUL. The key of an 'L' tree is made by BtLongKey.
using BtKey = std::string_view;
std::string BtLongKey(int32_t value);
int32_t BtLongValue(BtKey key);

inline constexpr int16_t kBtNoBlock = -1;
inline constexpr int32_t kBtFirstOffset = 4;

// A place in a tree. Any change of the tree makes it stale.
struct BtPosition {
    int16_t block = kBtNoBlock;       // the leaf; kBtNoBlock is past the last entry
    int32_t index = 0;                // of the entry in the leaf
    int32_t offset = kBtFirstOffset;  // of the entry, from the leaf's third field

    friend bool operator==(const BtPosition&, const BtPosition&) = default;
};

struct BtParams {
    FileSys& store;
    int32_t blockSize = 0;         // 32 to 32,767; 0 means 1024
    uint8_t flags = kFsReadWrite;  // also those of its internal file
    std::string_view format = {};  // the key type, then the record's fields; empty means "z4"
};

// ---- Opening and closing ----

// Both give null on failure. `flags` are those of FsOpenFile.
BTreePtr BtOpen(std::string_view name, FileSys& store, uint8_t flags, BtContext context = {});
BTreePtr BtCreate(std::string_view name, const BtParams& params);

// These store the changes in the tree's store. BtCommit keeps the tree open, and so does BtCloseEx
// unless `free` is set.
Status BtClose(BTreePtr tree);
Status BtCommit(BTree* tree);
Status BtCloseEx(BTreePtr& tree, bool free);

// Writes changed blocks to the tree's file, without storing it, and frees the block cache.
Status BtFlush(BTree* tree);

// Closes without storing.
Status BtAbandon(BTreePtr tree);
Status BtDestroy(std::string_view name, FileSys& store);

Status BtGetInfo(const BTree* tree, std::string* format, int32_t* keyCount, int32_t* blockSize);

// An empty context is ignored.
void BtSetContext(BTree* tree, BtContext context);
BtContext BtGetContext(const BTree* tree);

// ---- Keys and records ----

// Negative, 0 or positive as `a` sorts before, with or after `b`.
int BtCompareKeys(BtKey a, BtKey b, const BTree& tree);

// True for equal text keys, and in a 'P' tree also when `a` sorts before `b`.
bool BtKeyMatches(const BTree& tree, BtKey a, BtKey b);

// Stored sizes. A record that runs past the end of `bytes` gives -1.
int32_t BtKeyLength(BtKey key, const BTree& tree);
int32_t BtRecordSize(ByteSpan bytes, const BTree& tree);

// ---- Reading ----

// kOk or kFsNotFound. For a key that is absent the position is the entry that follows it, or, when
// `exact`, the place in the leaf where it would be inserted.
Status BtLookup(BTree* tree, BtKey key, BtPosition* position, Bytes* record, bool exact = false);

// kFsNotFound for an empty tree.
Status BtFirstEntry(BTree* tree, std::string* key, Bytes* record, BtPosition* position);
Status BtLastEntry(BTree* tree, std::string* key, Bytes* record, BtPosition* position);

inline constexpr size_t kBtWholeKey = SIZE_MAX;

// The key is cut to what `keyBufferSize` bytes hold, a text's NUL included. kFsBadBlock for a
// position that names no entry.
Status BtGetEntry(BTree* tree, BtPosition position, std::string* key, size_t keyBufferSize,
                  Bytes* record);

// Moves by `count` entries, either way. kFsNotFound when it stopped at the first or last entry.
Status BtMovePosition(BTree* tree, BtPosition position, int32_t count, int32_t* moved,
                      BtPosition* result);
Status BtMoveNext(BTree* tree, BtPosition position, BtPosition* result);

// ---- Changing ----
// A refused change changes nothing. A read-only tree refuses with kFsAccessDenied, and a key or
// record that does not have the tree's format is kFsBadArgument.

// kFsKeyExists for a key that is present, kFsFailed for an entry above half a block.
Status BtInsert(BTree* tree, BtKey key, ByteSpan record);

// Replaces the record of a key that is present. An absent key is kFsNotFound, and is not inserted.
Status BtInsertOrReplace(BTree* tree, BtKey key, ByteSpan record);

Status BtDelete(BTree* tree, BtKey key);

// ---- Images ----
// A small tree (below 64 KB) in a plain file of its own.

Status BtSaveImage(BTree* tree, std::string_view path);

// A read-only tree held wholly in memory, or null.
BTreePtr BtLoadImage(std::string_view path);
inline void BtFreeImage(BTreePtr) {}
