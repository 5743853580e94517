// What the file store's own sources share: its two records, and access to the file on disk.
// The functions expect the store's lock to be held.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/os/os.h"
#include "engine/twfs/btree.h"
#include "engine/twfs/file_sys.h"
#include "engine/twfs/free_list.h"
#include "engine/twfs/store_format.h"
#include "engine/twfs/temp_file.h"

struct FileSys {
    FileMoniker moniker;
    bool readOnly = false;

    OsMutex mutex;  // guards all below
    Fid fid;        // reopened on demand
    StoreHeader header;
    std::optional<StoreHeader> headerOnDisk;  // nullopt after a failed write: it may be either
    // The header as of the last flush. Until the next one, the disk may hold it or headerOnDisk.
    std::optional<StoreHeader> headerFlushed;
    bool unflushed = false;  // written to since the system's buffers were flushed
    // Set by a flush that failed. The system may then have dropped any write since the last flush
    // that worked, so the store writes nothing more, and refuses changes and reads until it is
    // reopened.
    Status failure = kOk;
    bool directoryOpen = false;
    BTreePtr directory;  // name to block offset

    // Blocks that the directory in memory no longer names but the one on disk may still name. They
    // are freed once the directory and header that leave them out are on disk.
    std::vector<Extent> unreferenced;

    // Blocks given to files since a directory was last written: none on disk names them, so they
    // can be freed as soon as the directory in memory lets go of them.
    std::vector<int32_t> unnamed;

    // The directory's block before the one that the disk names. It is kept for the directory's
    // next move, since a small file would take it whole, and freed by a flush of the store.
    std::optional<Extent> formerDirectory;

    // The room that the files, the directories and the blocks waiting to be freed take up, as their
    // block headers claim it: the offset of each to its end, no two overlapping. No free block may
    // overlap one, whatever the list on disk says, and only one that is held whole is freed. Known
    // once a writable store is opened.
    std::map<int32_t, int64_t> held;
    bool heldKnown = false;
    // Held room that a damaged store gives two owners, or that a name claims in part: it is never
    // freed, so that no owner's bytes come to be another's.
    std::set<int32_t> pinned;
    // The used size must stay below this, so that a name whose block runs past the used size over
    // other blocks never comes to read them.
    int64_t usedLimit = INT64_MAX;
};

// Where an internal file is stored.
struct StoredBlock {
    int32_t offset = 0;  // 0 for a file that has no block yet
    BlockHeader header;
};

struct FsFile {
    bool Has(uint8_t flag) const { return (flags & flag) != 0; }

    FileSys& store;
    std::string name;
    uint8_t flags = 0;  // those it was opened or created with
    StoredBlock block;
    int32_t size = 0;
    int32_t position = 0;
    std::unique_ptr<FsTempFile> temp;  // holds its bytes while it is being written
};

// kOk when the store may be changed: kFsAccessDenied when it is read-only, kFsBadFormat when it
// cannot tell which blocks are in use, or the code of the flush that failed.
Status StoreRefusal(const FileSys& store);

// Learns which blocks the directory names: all of them, or none when the walk fails, meets fewer
// names than the directory counts, or cannot read a name's block header. When it cannot, no room is
// taken and none is freed, and the store refuses every change.
void StoreLoadHeld(FileSys& store);

Status StoreRead(FileSys& store, int64_t offset, std::span<uint8_t> buffer);
Status StoreWrite(FileSys& store, int64_t offset, ByteSpan data);

// Waits until what was written is on the disk. The system may otherwise put writes there in any
// order, so this comes between a write and one that relies on it.
Status StoreFlush(FileSys& store);

// Writes the header unless the disk has it already, once what was written before it is on the disk.
Status StoreWriteHeader(FileSys& store);

// The lowest and the highest used size that the headers that the disk may hold give; nullopt when
// one of them is unknown.
struct UsedSizes {
    int32_t lowest = 0;
    int32_t highest = 0;
};
std::optional<UsedSizes> StoreUsedSizesOnDisk(const FileSys& store);

// The block at `offset`, checked to lie inside the store.
std::optional<StoredBlock> StoreReadBlock(FileSys& store, int32_t offset);

// The directory's entry for `name`; kFsNotFound when it has none.
Status StoreFindFile(FileSys& store, std::string_view name, int32_t& offset);

// The extent of the block at `offset`, which must hold a stored file.
std::optional<Extent> StoreBlockExtent(FileSys& store, int32_t offset);

// Writes the directory and then the header. kOk means that every change so far is on disk. After a
// failure the disk holds the last directory that was stored.
Status StoreMakeDurable(FileSys& store);

// Lets go of a stored file's block, which the directory in memory no longer names: it is freed at
// once when no directory on disk names it, and otherwise after the next flush.
void StoreDropBlock(FileSys& store, int32_t offset);

// Frees the unreferenced blocks, which must no longer be named on disk, and writes the header.
// Those that cannot be freed wait for the next time.
Status StoreReleaseBlocks(FileSys& store);

// Copies `count` bytes from one position to the other. `poll` may be null.
Status FsCopyBytes(Fid& destination, Fid& source, int32_t count, FsPollCallback poll);

// Moves a file into a temporary file, unless it is being written already. Takes the lock itself.
Status FsStartWrite(FsFile& file);

// Stores a file that is being written and, come what may, ends the write. Takes the lock itself.
Status FsCommitFile(FsFile& file, int32_t headerSize);
