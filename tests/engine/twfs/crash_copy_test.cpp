// Copies the store's bytes after each write of an update, as a crash would leave them, and opens
// each copy. Until the system's buffers are flushed, the disk may hold any of the writes since the
// last flush without the others: each copy is also tried without each of those writes in turn.
#include "engine/os/write_fault.h"
#include "engine/twfs/store_updates.h"

namespace {

// One write that changed the store's bytes.
struct StoreWrite {
    int64_t offset = 0;
    size_t size = 0;
    Bytes after;  // the store's bytes once it was done
    int flushesBefore = 0;
};

class CrashCopy : public UpdatedStore, public testing::WithParamInterface<StoreUpdate> {
protected:
    void SetUp() override {
        MakeOriginal();
        WriteWholeFile(path, original);
        ASSERT_TRUE(Reopen());
        Bytes last = original;
        int flushes = 0;
        const WriteWatch watch(
            [&](int64_t offset, size_t size) {
                Bytes now = ReadWholeFile(path);
                if (now == last) return;  // a temporary file's, or one that changed nothing
                writes.push_back(
                    {.offset = offset, .size = size, .after = now, .flushesBefore = flushes});
                last = std::move(now);
            },
            [&] { ++flushes; });
        updated = GetParam().run(*store, folder.File(""));
        returnedAt = writes.size();
        closed = FsCloseSystem(std::move(store));
    }

    const Bytes& Before(size_t write) const {
        return write == 0 ? original : writes[write - 1].after;
    }

    // The bytes after write `crash` without those of write `lost` that no write since replaced.
    Bytes Without(size_t crash, size_t lost) const {
        Bytes bytes = writes[crash].after;
        const Bytes& before = Before(lost);
        const StoreWrite& missing = writes[lost];
        for (int64_t at = missing.offset; at < missing.offset + std::ssize(missing.after); ++at) {
            if (at >= missing.offset + static_cast<int64_t>(missing.size)) break;
            bool replaced = false;
            for (size_t later = lost + 1; later <= crash && !replaced; ++later) {
                replaced = at >= writes[later].offset &&
                           at < writes[later].offset + static_cast<int64_t>(writes[later].size);
            }
            if (!replaced && at < std::ssize(bytes))
                bytes[at] = at < std::ssize(before) ? before[at] : 0;
        }
        return bytes;
    }

    // What is wrong with the store that these bytes make; empty when nothing is.
    std::string Check(const Bytes& bytes, bool mustBeNew) {
        store.reset();
        WriteWholeFile(path, bytes);
        store = FsOpenSystem(moniker, kFsReadWrite);
        if (!store) return "does not open: " + std::to_string(FsGetError());
        const std::vector<StoreFiles> states = StatesOf(GetParam());
        const int state = StateOf(GetParam(), {states[0], states[1]});
        if (state < 0) return "holds neither the old nor the new files";
        if (mustBeNew && state != 1) return "the update reported success, yet is not there";
        return UpdateLater(states[state]);
    }

    std::vector<StoreWrite> writes;
    size_t returnedAt = 0;
    Status updated = kOk;
    Status closed = kOk;
};

TEST_P(CrashCopy, HoldsTheOldOrTheNewFiles) {
    ASSERT_EQ(updated, kOk);
    ASSERT_EQ(closed, kOk);
    ASSERT_GE(writes.size(), 2u);
    std::vector<std::string> faults;
    for (size_t crash = 0; crash < writes.size(); ++crash) {
        const bool returned = crash + 1 >= returnedAt && GetParam().DurableOnItsOwn();
        const bool last = crash + 1 == writes.size();
        const std::string problem = Check(writes[crash].after, returned || last);
        if (!problem.empty()) faults.push_back(std::to_string(crash + 1) + ": " + problem);
        for (size_t lost = 0; lost < crash; ++lost) {
            if (writes[lost].flushesBefore != writes[crash].flushesBefore) continue;
            const std::string problem = Check(Without(crash, lost), returned);
            if (!problem.empty()) {
                faults.push_back(std::to_string(crash + 1) + " without " +
                                 std::to_string(lost + 1) + ": " + problem);
            }
        }
    }
    std::string list;
    for (const std::string& fault : faults) list += "\n  after write " + fault;
    EXPECT_TRUE(faults.empty()) << UpdateName(GetParam()) << ", " << writes.size()
                                << " writes:" << list;
}

INSTANTIATE_TEST_SUITE_P(EveryUpdate, CrashCopy, testing::ValuesIn(StoreUpdates()), UpdateTestName);

}  // namespace
