// Builds the bytes that a crash could leave of each store update, and opens each copy. Until the
// system's buffers are flushed, the disk may hold any of the writes since the last flush without
// the others, in another order where they overlap, and a write cut at any sector boundary.
//
// Each gap between two flushes gives every subset of its writes when it has at most
// kAllSubsetsUpTo of them. A longer one gives every subset that drops or keeps at most two, and
// kSampledSubsets more drawn at random from a fixed seed. Each subset whose writes overlap is also
// applied in reverse. Each write is also torn at every sector boundary inside it, keeping the part
// before it or the part after it, with the writes of its gap before it, or with all the others.
#include <map>
#include <random>
#include <set>

#include "engine/twfs/disk_writes.h"
#include "engine/twfs/free_list_check.h"
#include "engine/twfs/store_format.h"
#include "engine/twfs/store_state.h"
#include "engine/twfs/store_updates.h"
#include "support/sweep.h"

namespace {

constexpr size_t kAllSubsetsUpTo = 10;
constexpr int kSampledSubsets = 256;
constexpr int64_t kSector = WriteFault::kSectorSize;

// One way the disk may hold a gap's writes.
struct CrashImage {
    Bytes bytes;
    bool torn = false;
    std::string how;
};

// Every image of the writes [first, end), which lie between two flushes.
std::vector<CrashImage> CrashImagesOf(const std::vector<DiskWrite>& writes, const Bytes& base,
                                      size_t first, size_t end) {
    const size_t count = end - first;
    std::vector<CrashImage> images;
    const auto add = [&](const std::vector<size_t>& kept) {
        for (const bool reversed : {false, true}) {
            bool overlap = false;
            for (size_t a = 0; a < kept.size(); ++a)
                for (size_t b = a + 1; b < kept.size(); ++b)
                    overlap |= writes[kept[a]].Overlaps(writes[kept[b]]);
            if (reversed && !overlap) break;
            CrashImage image{.bytes = base, .how = reversed ? "reversed, with" : "with"};
            for (size_t i = 0; i < kept.size(); ++i) {
                const size_t write = kept[reversed ? kept.size() - 1 - i : i];
                DiskWrites::Apply(image.bytes, writes[write]);
                image.how += " " + std::to_string(write + 1);
            }
            images.push_back(std::move(image));
        }
    };
    const auto keep = [&](uint64_t mask) {
        std::vector<size_t> kept;
        for (size_t i = 0; i < count; ++i)
            if (mask >> i & 1) kept.push_back(first + i);
        add(kept);
    };
    if (count <= kAllSubsetsUpTo) {
        for (uint64_t mask = 0; mask < uint64_t{1} << count; ++mask) keep(mask);
    } else {
        const uint64_t all = count >= 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
        for (size_t a = 0; a < count; ++a) {
            for (size_t b = a; b < count; ++b) {
                const uint64_t pair = uint64_t{1} << a | uint64_t{1} << b;
                keep(pair);
                keep(all & ~pair);
            }
        }
        keep(0);
        keep(all);
        std::mt19937_64 random(first * 7919 + count);
        for (int i = 0; i < kSampledSubsets; ++i) keep(random() & all);
    }

    for (size_t torn = first; torn < end; ++torn) {
        const DiskWrite& write = writes[torn];
        for (int64_t boundary = (write.offset / kSector + 1) * kSector; boundary < write.End();
             boundary += kSector) {
            for (const bool others : {false, true}) {
                for (const bool front : {true, false}) {
                    CrashImage image{.bytes = base, .torn = true};
                    for (size_t i = first; i < (others ? end : torn); ++i)
                        if (i != torn) DiskWrites::Apply(image.bytes, writes[i]);
                    DiskWrites::Apply(image.bytes, write, front ? 0 : boundary,
                                      front ? boundary : INT64_MAX);
                    image.how = "write " + std::to_string(torn + 1) + " torn at " +
                                std::to_string(boundary) + (front ? ", its front" : ", its back") +
                                (others ? ", with the others" : ", with those before");
                    images.push_back(std::move(image));
                }
            }
        }
    }
    return images;
}

// The bytes that the store reads: its header, the named blocks and the free blocks' headers.
// Two images that agree on them behave alike.
size_t Meaning(const Bytes& bytes, const std::vector<Extent>& named) {
    std::string meaning(AsText(ByteSpan(bytes).first(kStoreHeaderSize)));
    for (const Extent& block : named)
        meaning += AsText(ByteSpan(bytes).subspan(block.offset, block.size));
    int32_t at = DecodeStoreHeader(ByteSpan(bytes)).firstFree;
    for (int steps = 0; steps < 1000 && at >= 0 && int64_t{at} + 8 <= std::ssize(bytes); ++steps) {
        meaning += AsText(ByteSpan(bytes).subspan(at, 8));
        at = ByteReader(ByteSpan(bytes).subspan(at + 4)).I32();
    }
    return std::hash<std::string>()(meaning);
}

class CrashCopy : public UpdatedStore, public testing::WithParamInterface<StoreUpdate> {
protected:
    void SetUp() override {
        MakeOriginal();
        WriteWholeFile(path, original);
        ASSERT_TRUE(Reopen());
        DiskWrites disk(path);
        updated = GetParam().run(*store, folder.File(""));
        flushesAtReturn = disk.Flushes();
        closed = FsCloseSystem(std::move(store));
        writes = disk.Writes();
    }

    Bytes Before(size_t index) const {
        Bytes bytes = original;
        for (size_t i = 0; i < index; ++i) DiskWrites::Apply(bytes, writes[i]);
        return bytes;
    }

    // What is wrong with the store that these bytes make; empty when nothing is.
    std::string Check(const CrashImage& image, bool mustBeNew) {
        store.reset();
        WriteWholeFile(path, image.bytes);
        store = FsOpenSystem(moniker, kFsReadWrite);
        if (!store) return "does not open: " + std::to_string(FsGetError());
        const std::vector<StoreFiles> states = StatesOf(GetParam());
        const int state = StateOf(GetParam(), states);
        if (state < 0) return "holds neither the old nor the new files";
        if (mustBeNew && state != 1) return "the update reported success, yet is not there";
        std::set<std::string> names = {"tree"};
        for (const StoreFiles& state : states)
            for (const auto& entry : state) names.insert(entry.first);
        const std::vector<Extent> named = NamedBlocks(*store, image.bytes, names);
        if (!image.torn) {
            const std::string problem = CheckFreeList(image.bytes, named);
            if (!problem.empty()) return problem;
        }
        if (!meanings.insert(Meaning(image.bytes, named)).second) return "";
        ++updatedLater;
        return UpdateLater(states[state]);
    }

    std::vector<DiskWrite> writes;
    std::set<size_t> meanings;
    int updatedLater = 0;
    int flushesAtReturn = 0;
    Status updated = kOk;
    Status closed = kOk;
};

TEST_P(CrashCopy, HoldsTheOldOrTheNewFiles) {
    ASSERT_EQ(updated, kOk);
    ASSERT_EQ(closed, kOk);
    ASSERT_GE(writes.size(), 2u);
    std::vector<std::string> faults;
    std::set<size_t> seen;
    size_t images = 0;
    for (size_t first = 0; first < writes.size();) {
        size_t end = first;
        while (end < writes.size() && writes[end].flushesBefore == writes[first].flushesBefore)
            ++end;
        const int gap = writes[first].flushesBefore;
        const bool returned = gap >= flushesAtReturn && GetParam().DurableOnItsOwn();
        const bool last = end == writes.size();
        const Bytes whole = Before(end);
        for (const CrashImage& image : CrashImagesOf(writes, Before(first), first, end)) {
            if (!seen.insert(std::hash<std::string_view>()(AsText(image.bytes))).second) continue;
            ++images;
            const bool all = !image.torn && image.bytes == whole;
            const std::string problem = Check(image, returned || (last && all));
            if (!problem.empty())
                faults.push_back("writes " + std::to_string(first + 1) + " to " +
                                 std::to_string(end) + ", " + image.how + ": " + problem);
        }
        first = end;
    }
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    RecordProperty("images", static_cast<int>(images));
    EXPECT_TRUE(faults.empty()) << UpdateName(GetParam()) << ", " << writes.size() << " writes, "
                                << images << " images (" << updatedLater << " written to), "
                                << faults.size() << " faults:" << list;
}

INSTANTIATE_TEST_SUITE_P(EveryUpdate, CrashCopy, testing::ValuesIn(StoreUpdates()), UpdateTestName);

// Random histories from an empty store: files stored with and without flag 64, stored again and
// removed, and flushes between, with directory blocks of 32 or 1024 bytes. Seeds 7 and 27 are
// among the rounds: the first frees a block past the used size on disk, the second fills room at
// the end that a header not yet flushed has taken off the list. Every image of every
// gap must open, give each file one of the contents it was given, keep a sound free list when no
// write was torn, and take later writes.
class CrashHistory : public StoreFixture {
protected:
    // Every content that each name was given.
    using Versions = std::map<std::string, std::set<std::string>>;

    std::string Check(const CrashImage& image, const Versions& versions) {
        store.reset();
        WriteWholeFile(path, image.bytes);
        store = FsOpenSystem(moniker, kFsReadWrite);
        if (!store) return "does not open: " + std::to_string(FsGetError());
        std::set<std::string> names;
        for (const auto& [name, contents] : versions) {
            names.insert(name);
            if (!FsFileExists(*store, name)) continue;
            const std::optional<std::string> content = Get(name);
            if (!content || !contents.contains(*content)) return name + " holds what it never held";
        }
        const std::vector<Extent> named = NamedBlocks(*store, image.bytes, names);
        if (!image.torn) {
            const std::string problem = CheckFreeList(image.bytes, named);
            if (!problem.empty()) return problem;
        }
        if (!meanings.insert(Meaning(image.bytes, named)).second) return "";
        const std::vector<std::pair<std::string, std::string>> later = {
            {"later1", std::string(40, 'l')},
            {"later2", Letters(700, 'm')},
            {"later3", Letters(5000, 'n')}};
        for (const auto& [name, content] : later) {
            if (const Status status = FsWriteWholeFile(*store, name, AsBytes(content)))
                return "a later write of " + name + " failed with " + std::to_string(status);
        }
        if (const Status status = FsCloseSystem(std::move(store)))
            return "closing after later writes failed with " + std::to_string(status);
        if (!Reopen()) return "does not open after later writes";
        for (const auto& [name, content] : later)
            if (Get(name) != content) return "later writes did not hold";
        return "";
    }

    // What a random history wrote, from the store that it started from.
    struct History {
        Versions versions;
        std::vector<DiskWrite> writes;
        Bytes start;
    };

    // 30 random updates to a new store: files added, rewritten, removed, and flushes between.
    void Record(std::mt19937& random, History& history) {
        store.reset();
        store = FsCreateSystem(moniker, random() % 2 ? 32 : 1024);
        Close();
        ASSERT_TRUE(Reopen());
        std::set<std::string> present;
        const DiskWrites disk(path);
        for (int step = 0; step < 30; ++step) {
            const std::string name = "f" + std::to_string(random() % 6);
            const unsigned action = random() % 10;
            if (action < 2 && present.contains(name)) {
                ASSERT_EQ(FsUnlinkFile(*store, name), kOk);
                present.erase(name);
            } else if (action == 2) {
                ASSERT_EQ(FsFlushSystem(*store), kOk);
            } else {
                const std::string content = Letters(random() % 1500, 'a' + random() % 26);
                history.versions[name].insert(content);
                present.insert(name);
                Put(name, content, random() % 2 ? kFsDeferHeader : kFsReadWrite);
            }
        }
        Close();
        history.writes = disk.Writes();
        history.start = disk.Start();
    }

    // Checks each image that a crash can leave in each gap between two flushes, on top of all the
    // writes before the gap. `images` counts those that differ.
    std::vector<std::string> CheckEveryGap(const History& history, size_t& images) {
        const std::vector<DiskWrite>& writes = history.writes;
        std::vector<std::string> faults;
        std::set<size_t> seen;
        Bytes base = history.start;
        for (size_t first = 0; first < writes.size();) {
            size_t end = first;
            while (end < writes.size() && writes[end].flushesBefore == writes[first].flushesBefore)
                ++end;
            for (const CrashImage& image : CrashImagesOf(writes, base, first, end)) {
                if (!seen.insert(std::hash<std::string_view>()(AsText(image.bytes))).second)
                    continue;
                ++images;
                const std::string problem = Check(image, history.versions);
                if (!problem.empty())
                    faults.push_back("writes " + std::to_string(first + 1) + " to " +
                                     std::to_string(end) + ", " + image.how + ": " + problem);
            }
            for (size_t i = first; i < end; ++i) DiskWrites::Apply(base, writes[i]);
            first = end;
        }
        return faults;
    }

    std::set<size_t> meanings;
};

TEST_F(CrashHistory, EveryImageOfARandomHistoryTakesWrites) {
    size_t images = 0;
    for (Sweep sweep(30); sweep.Next() && !HasFailure();) {
        std::mt19937 random(sweep.Seed());
        History history;
        ASSERT_NO_FATAL_FAILURE(Record(random, history));
        const std::vector<std::string> faults = CheckEveryGap(history, images);
        std::string list;
        for (size_t i = 0; i < std::min<size_t>(faults.size(), 10); ++i) list += "\n  " + faults[i];
        EXPECT_TRUE(faults.empty()) << sweep.Seed() << ": " << history.writes.size() << " writes, "
                                    << faults.size() << " faults:" << list;
    }
    RecordProperty("images", static_cast<int>(images));
}

}  // namespace
