// Damages a sound store, then changes it at random. Whatever the damage, a change that answers 0
// has taken effect, one that fails leaves each file old or whole, and no byte of the store belongs
// to two owners.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/twfs/btree.h"
#include "engine/twfs/btree_format.h"
#include "engine/twfs/file_sys.h"
#include "engine/twfs/store_owners.h"
#include "engine/twfs/store_state.h"
#include "fuzz/fuzzer.h"
#include "support/temp_dir.h"

namespace {

constexpr size_t kFirstFreeField = 8;
constexpr int kMaxSteps = 48;
const char* const kNames[] = {"a", "b", "c", "d", "e", "f", "g", "h", "tree1", "tree2"};

// The input, read as a program; past its end every byte is 0.
class Program {
public:
    explicit Program(ByteSpan bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ >= bytes_.size(); }
    uint8_t U8() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    uint32_t U16() { return U8() | U8() << 8; }
    uint32_t U32() { return U16() | U16() << 16; }
    const char* Name() { return kNames[U8() % std::size(kNames)]; }

private:
    ByteSpan bytes_;
    size_t at_ = 0;
};

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "store_update: %s\n", what.c_str());
    std::abort();
}

// A text of `size` letters from `first` on, so that a piece out of place shows.
std::string Letters(size_t size, char first, int round) {
    std::string text(size, first);
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (first + i + round) % 26);
    return text;
}

using Files = std::map<std::string, std::string>;

class Session {
public:
    explicit Session(std::string path) : path_(std::move(path)), moniker_(*FmFromPath(path_)) {}

    // Makes a sound store of the program's files, with holes among them.
    bool MakeStore(Program& program) {
        const int16_t directoryBlock = program.U8() % 2 ? 32 : 1024;
        FileSysPtr store = FsCreateSystem(moniker_, directoryBlock);
        if (!store) Fault("cannot create a store");
        const int count = 2 + program.U8() % 8;
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            const std::string name = kNames[i];
            const std::string content = Letters(program.U16() % 3000, name[0], 0);
            const uint8_t flags = program.U8() % 2 ? kFsDeferHeader : kFsReadWrite;
            if (FsWriteWholeFile(*store, name, AsBytes(content), flags) != kOk)
                Fault("cannot write a sound store");
            files_[name] = content;
        }
        const uint8_t holes = program.U8();
        if (FsFlushSystem(*store) != kOk) Fault("cannot flush a sound store");
        for (int i = 0; i < count; ++i) {
            if (!(holes >> i & 1)) continue;
            if (FsUnlinkFile(*store, kNames[i]) != kOk) Fault("cannot unlink");
            files_.erase(kNames[i]);
        }
        if (FsCloseSystem(std::move(store)) != kOk) Fault("cannot close a sound store");
        return true;
    }

    // Changes bytes anywhere, or points the head or a free block's link at a block in use.
    void Damage(Program& program) {
        Bytes bytes = ReadWholeFile(path_);
        const auto put = [&](size_t at, int32_t value) {
            if (at + 4 <= bytes.size())
                std::copy_n(ByteWriter().I32(value).View().data(), 4, bytes.begin() + at);
        };
        const auto field = [&](size_t at) {
            return at + 4 <= bytes.size() ? ByteReader(ByteSpan(bytes).subspan(at)).I32() : -1;
        };
        const StoreHeader header = DecodeStoreHeader(ByteSpan(bytes));
        std::vector<int32_t> freeBlocks;
        for (int32_t at = header.firstFree; at > 0 && freeBlocks.size() < 100; at = field(at + 4))
            freeBlocks.push_back(at);
        std::vector<int32_t> used = {header.directoryOffset};
        std::vector<size_t> records;  // where the directory keeps each file's offset
        {
            FileSysPtr store = FsOpenSystem(moniker_, kFsReadOnly);
            if (!store) Fault("a sound store does not open");
            for (const auto& [name, content] : files_) {
                const FsFilePtr file = FsOpenFile(*store, name, kFsReadOnly);
                if (!file) Fault("a file of a sound store does not open");
                used.push_back(file->block.offset);
                const auto record = static_cast<size_t>(DirectoryRecordAt(*store, name));
                if (field(record) != file->block.offset) Fault("a record is not where it was");
                records.push_back(record);
            }
        }
        const size_t directoryTree = header.directoryOffset + 9;
        const size_t directoryEnd = header.directoryOffset + field(header.directoryOffset);
        for (int count = program.U8() % 4; count > 0; --count) {
            const uint8_t kind = program.U8() % 8;
            const int32_t target =
                kind % 2 ? header.directoryOffset : used[program.U8() % used.size()];
            if (kind >= 6) {
                // A name that leads to another's block, into one, past the used size, or anywhere.
                if (records.empty()) continue;
                const size_t record = records[program.U8() % records.size()];
                const uint8_t way = program.U8() % 4;
                const int32_t near = program.U8() % 64;
                put(record, way == 0   ? target
                            : way == 1 ? target + near
                            : way == 2 ? header.usedSize + near - 16
                                       : static_cast<int32_t>(program.U32()));
            } else if (kind < 2) {
                put(kFirstFreeField, target);
            } else if (kind < 4) {
                if (!freeBlocks.empty())
                    put(freeBlocks[program.U8() % freeBlocks.size()] + 4, target);
            } else {
                // Bytes of the directory's tree are left alone: a tree whose keys are out of order
                // can lose a key in a split, which is the tree's matter, not the store's.
                size_t at = program.U32() % bytes.size();
                if (at >= directoryTree && at < directoryEnd) at = directoryTree - 1;
                for (int n = 1 + program.U8() % 4; n > 0 && at + n <= bytes.size(); --n)
                    bytes[at + n - 1] = program.U8();
            }
        }
        WriteWholeFile(path_, bytes);
    }

    // The files that still read whole after the damage are those that the changes must keep.
    bool Open() {
        store_ = FsOpenSystem(moniker_, kFsReadWrite);
        if (!store_) return false;
        Files whole;
        for (const auto& [name, content] : files_)
            if (Read(name) == content) whole[name] = content;
        files_ = whole;
        durable_ = whole;
        for (const auto& [name, block] : Owners())
            if (block) start_[name].push_back(*block);
        return true;
    }

    void Run(Program& program) {
        for (int step = 0; step < kMaxSteps && !program.AtEnd() && store_; ++step) {
            const uint8_t action = program.U8() % 10;
            const std::string name = program.Name();
            Status status = kOk;
            std::optional<std::string> wrote;  // what `name` holds if the change took effect
            bool durable = false;              // whether it puts every change so far on disk
            if (action < 3) {
                wrote = Letters(program.U16() % (action == 2 ? 6000 : 400), name[0], step);
                const uint8_t flags = program.U8() % 3 == 0 ? kFsDeferHeader : kFsReadWrite;
                status = FsWriteWholeFile(*store_, name, AsBytes(*wrote), flags);
                durable = flags != kFsDeferHeader;
            } else if (action == 3) {
                status = Patch(name, program, step, wrote);
                durable = true;
            } else if (action == 4) {
                status = WriteTree(name, program.U8() % 40, wrote);
                durable = true;
            } else if (action == 5) {
                status = FsUnlinkFile(*store_, name);
                if (status == kOk) files_.erase(name);
            } else if (action == 6) {
                const std::string newName = program.Name();
                status = FsRenameFile(*store_, name, newName);
                if (status == kOk) Renamed(name, newName);
            } else if (action == 7) {
                status = FsFlushSystem(*store_);
                durable = true;
            } else {
                Reopen("on reopening");
                continue;
            }
            const std::string when = "after action " + std::to_string(action) + " on \"" + name +
                                     "\" answered " + std::to_string(status);
            if (status == kOk) {
                if (wrote) files_[name] = *wrote;
                if (durable) durable_ = files_;
            } else {
                uncertain_ = true;
            }
            Check(status, when, status == kOk ? std::nullopt : std::optional(name),
                  status == kOk ? std::nullopt : wrote);
        }
    }

    void End() {
        if (store_) Reopen("at the end");
        store_.reset();
    }

private:
    std::optional<std::string> Read(const std::string& name) {
        const std::optional<Bytes> content = FsReadWholeFile(*store_, name);
        return content ? std::optional(std::string(AsText(*content))) : std::nullopt;
    }

    // Opens a file for writing and changes some of its bytes, as the B-trees do.
    Status Patch(const std::string& name, Program& program, int step,
                 std::optional<std::string>& wrote) {
        FsFilePtr file = FsOpenFile(*store_, name, kFsReadWrite);
        if (!file) return FsGetError();
        std::optional<std::string> content =
            files_.contains(name) ? std::optional(files_[name]) : std::nullopt;
        const int32_t at = program.U16() % (FsFileSize(*file) + 1);
        const std::string piece = Letters(1 + program.U8() % 200, 'P', step);
        if (FsSeekFile(*file, at) != at || FsWriteFile(*file, AsBytes(piece)) < 0) {
            FsAbandonFile(std::move(file));
            return FsGetError();
        }
        if (content) {
            content->resize(std::max(content->size(), at + piece.size()));
            content->replace(at, piece.size(), piece);
            wrote = content;
        }
        const Status status = FsCloseFile(std::move(file));
        if (!content && status == kOk) files_.erase(name);  // its content was never known
        return status;
    }

    // A B-tree whose blocks are aligned, as a title's keyword lists are.
    Status WriteTree(const std::string& name, int keys, std::optional<std::string>& wrote) {
        BTreePtr tree = BtCreate(
            name, {.store = *store_, .blockSize = 64, .flags = kFsAligned, .format = "L4"});
        if (!tree) return FsGetError();
        for (int32_t key = 0; key < keys; ++key) {
            const Status status =
                BtInsert(tree.get(), BtLongKey(key), ByteWriter().I32(key * 7).View());
            if (status != kOk) {
                BtAbandon(std::move(tree));
                return status;
            }
        }
        const Status status = BtClose(std::move(tree));
        if (status == kOk) {
            const std::optional<std::string> content = Read(name);
            if (!content) Fault("a tree that was stored does not read");
            wrote = content;
        }
        return status;
    }

    void Renamed(const std::string& name, const std::string& newName) {
        if (files_.contains(name)) files_[newName] = files_[name];
        files_.erase(name);
        // Both names come back as they were if the rename is lost with a close that fails, so the
        // new name keeps what the damage left under it too.
        if (start_.contains(name)) {
            const std::vector<Extent> blocks = start_[name];
            start_[newName].insert(start_[newName].end(), blocks.begin(), blocks.end());
        }
    }

    // A close that succeeds leaves every file as the model has it. After a failure, what had not
    // yet reached the disk may be lost: a file then holds what it held when the store last reported
    // an update durable, or what the model or the change that failed gives.
    void Reopen(const std::string& when, const std::optional<std::string>& failedName = {},
                const std::optional<std::string>& failedWrite = {}) {
        const Status closed = FsCloseSystem(std::move(store_));
        store_ = FsOpenSystem(moniker_, kFsReadWrite);
        if (!store_) Fault("the store does not open again " + when);
        if (closed != kOk || uncertain_) Settle(when, failedName, failedWrite);
        Check(kOk, when + ", once reopened");
    }

    void Settle(const std::string& when, const std::optional<std::string>& failedName,
                const std::optional<std::string>& failedWrite) {
        std::set<std::string> names;
        for (const auto& entry : files_) names.insert(entry.first);
        for (const auto& entry : durable_) names.insert(entry.first);
        if (failedName) names.insert(*failedName);
        Files kept;
        for (const std::string& name : names) {
            const std::optional<std::string> now = Read(name);
            const auto model = files_.find(name);
            const auto lastDurable = durable_.find(name);
            const bool known = (model != files_.end() && now == model->second) ||
                               (lastDurable != durable_.end() && now == lastDurable->second) ||
                               (failedWrite && name == failedName && now == failedWrite);
            const bool mayBeOther = model == files_.end() || lastDurable == durable_.end();
            if (known) {
                kept[name] = *now;
            } else if (!mayBeOther) {
                Fault("\"" + name + "\" holds neither its old nor its new content " + when);
            }
        }
        files_ = kept;
        durable_ = kept;
        uncertain_ = false;
    }

    std::optional<Extent> BlockOf(const std::string& name) {
        const FsErrorKeeper keeper;
        const FsFilePtr file = FsOpenFile(*store_, name, kFsReadOnly);
        if (!file) return std::nullopt;
        return Extent{.offset = file->block.offset, .size = file->block.header.blockSize};
    }

    // Every file that the directory names, with its block when it opens.
    std::map<std::string, std::optional<Extent>> Named() {
        std::map<std::string, std::optional<Extent>> named;
        BTree* directory = store_->directory.get();
        std::string key;
        BtPosition position;
        Status status = BtFirstEntry(directory, &key, nullptr, &position);
        for (int count = 0; status == kOk && count < 1000; ++count) {
            if (BtGetEntry(directory, position, &key, kBtWholeKey, nullptr) != kOk) break;
            named[key] = BlockOf(key);
            status = BtMoveNext(directory, position, &position);
        }
        return named;
    }

    // Every file of the model reads whole. After a call that failed, the file that it changed may
    // hold its old content or its new, and a store that refuses to read is checked once reopened.
    void Check(Status status, const std::string& when,
               const std::optional<std::string>& failedName = {},
               const std::optional<std::string>& failedWrite = {}) {
        if (failedName && failedWrite && Read(*failedName) == failedWrite)
            files_[*failedName] = *failedWrite;
        for (const auto& [name, content] : files_) {
            const std::optional<std::string> now = Read(name);
            if (now == content) continue;
            if (!now && status != kOk) return Reopen(when, failedName, failedWrite);
            Fault("\"" + name + "\" does not read whole " + when);
        }
        CheckOwners(" " + when);
    }

    // The blocks of every name that opens, and the directory's under the empty name.
    std::map<std::string, std::optional<Extent>> Owners() {
        std::map<std::string, std::optional<Extent>> owners = Named();
        const std::vector<StoreOwner> directory = StoreOwners(*store_, {});
        owners[""] = directory.empty() ? std::nullopt : std::optional(directory[0].block);
        return owners;
    }

    // Two blocks may share bytes only where the damage made them share, and neither has moved
    // since.
    void CheckOwners(const std::string& when) {
        const std::map<std::string, std::optional<Extent>> owners = Owners();
        const auto unmoved = [&](const std::string& name, const Extent& block) {
            const auto old = start_.find(name);
            return old != start_.end() &&
                   std::ranges::any_of(old->second, [&](const Extent& start) {
                       return start.offset == block.offset && start.size == block.size;
                   });
        };
        for (auto a = owners.begin(); a != owners.end(); ++a) {
            for (auto b = std::next(a); b != owners.end(); ++b) {
                if (!a->second || !b->second) continue;
                const Extent& one = *a->second;
                const Extent& other = *b->second;
                if (one.offset < other.End() && other.offset < one.End() &&
                    !(unmoved(a->first, one) && unmoved(b->first, other)))
                    Fault("\"" + a->first + "\" and \"" + b->first + "\" came to share bytes" +
                          when);
            }
        }
    }

    const std::string path_;
    const FileMoniker moniker_;
    FileSysPtr store_;
    Files files_;
    Files durable_;           // as of the last update that the store reported durable
    bool uncertain_ = false;  // whether a call failed since then
    // The blocks that each name led to once the damage was done, which it may lead to again.
    std::map<std::string, std::vector<Extent>> start_;
};

// Every update flushes the store, which is slow on a disk, so the store lives in memory where it
// can.
const bool kInMemory = [] {
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", /*overwrite=*/0);
    return true;
}();

const std::string& StorePath() {
    static const TempDir folder;
    static const std::string path = folder.File("STORE.T14");
    return path;
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
    // Six files, three of them holes; one damage of each kind; then mixed changes.
    std::vector<Bytes> seeds;
    for (uint8_t kind = 0; kind < 8; ++kind) {
        Bytes seed = {1,  4, 100, 0,        0, 60,   1, 0, 200, 0, 1, 0, 20, 0, 0,
                      30, 1, 0,   0b010101, 1, kind, 1, 0, 0,   0, 1, 2, 3,  4};
        for (uint8_t step = 0; step < 40; ++step) {
            const uint8_t more[] = {static_cast<uint8_t>(step * 7), static_cast<uint8_t>(step * 3),
                                    static_cast<uint8_t>(step * 13), 0, 1};
            seed.insert(seed.end(), std::begin(more), std::end(more));
        }
        seeds.push_back(seed);
    }
    return seeds;
}

void FuzzOne(ByteSpan input) {
    Program program(input);
    Session session(StorePath());
    if (!session.MakeStore(program)) return;
    session.Damage(program);
    if (!session.Open()) return;
    session.Run(program);
    session.End();
}
