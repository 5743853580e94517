// Fails the Nth write of each store update, for each N, leaving any part of it on disk.
#include "engine/os/write_fault.h"

#include "engine/twfs/disk_writes.h"
#include "engine/twfs/store_format.h"
#include "engine/twfs/store_updates.h"

namespace {

using Kind = WriteFault::Kind;
using Tear = WriteFault::Tear;

const char* KindName(Kind kind) { return kind == Kind::kOnce ? "once" : "from then on"; }

const char* TearName(Tear tear) {
    switch (tear) {
        case Tear::kNothing: return "nothing written";
        case Tear::kWholeSectors: return "torn at a sector";
        case Tear::kEverything: return "all written";
    }
    return "";
}

class FailedWrite : public UpdatedStore, public testing::WithParamInterface<StoreUpdate> {
protected:
    void SetUp() override { MakeOriginal(); }

    // Runs the update with its Nth write failing; false when it needs fewer writes.
    bool RunFailing(int nth, Kind kind, Tear tear) {
        Close();
        WriteWholeFile(path, original);
        EXPECT_TRUE(Reopen());
        const WriteFault fault(nth, kind, tear);
        updated = GetParam().run(*store, folder.File(""));
        closed = FsCloseSystem(std::move(store));
        return fault.Fired();
    }

    // What is wrong with the store after the update failed; empty when nothing is.
    std::string Check(Tear tear) {
        const StoreUpdate& update = GetParam();
        if (ByteReader(ReadWholeFile(path)).U16() == kUnusableStoreMagic) return "marked unusable";
        if (!Reopen()) return "does not open: " + std::to_string(FsGetError());
        const std::vector<StoreFiles> states = StatesOf(update);
        const int state = StateOf(update, states);
        if (state < 0) return "holds neither the old nor the new files";
        // A write that was done although it failed may have completed the update.
        const bool failed = updated != kOk && tear != Tear::kEverything;
        const bool succeeded = updated == kOk && (update.DurableOnItsOwn() || closed == kOk);
        if (failed && state == 1) return "reported " + std::to_string(updated) + ", yet updated";
        if (succeeded && state != 1) return "reported success, yet not updated";
        return UpdateLater(states[state]);
    }

    Status updated = kOk;
    Status closed = kOk;
};

TEST_P(FailedWrite, LeavesTheOldOrTheNewFiles) {
    std::vector<std::string> faults;
    for (const Kind kind : {Kind::kOnce, Kind::kFromThenOn}) {
        for (const Tear tear : {Tear::kNothing, Tear::kWholeSectors, Tear::kEverything}) {
            int nth = 1;
            for (; RunFailing(nth, kind, tear); ++nth) {
                const std::string problem = Check(tear);
                if (!problem.empty()) {
                    faults.push_back(testing::PrintToString(nth) + " " + KindName(kind) + ", " +
                                     TearName(tear) + " (" + std::to_string(updated) + "/" +
                                     std::to_string(closed) + "): " + problem);
                }
                if (HasFailure()) break;
            }
            EXPECT_GT(nth, 3) << "an update must take some writes";
            EXPECT_EQ(updated, kOk);
            EXPECT_EQ(closed, kOk);
        }
    }
    std::string list;
    for (const std::string& fault : faults) list += "\n  write " + fault;
    EXPECT_TRUE(faults.empty()) << UpdateName(GetParam()) << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(EveryUpdate, FailedWrite, testing::ValuesIn(StoreUpdates()),
                         UpdateTestName);

// Fails the Nth flush of the system's buffers during each store update and its close, for each N.
// The system may then have dropped every write since the last flush that worked.
class FailedFlush : public UpdatedStore, public testing::WithParamInterface<StoreUpdate> {
protected:
    void SetUp() override { MakeOriginal(); }

    // What is wrong with the store of these bytes; empty when nothing is.
    std::string Check(const Bytes& bytes, bool mustBeNew) {
        store.reset();
        WriteWholeFile(path, bytes);
        if (!Reopen()) return "does not open: " + std::to_string(FsGetError());
        const std::vector<StoreFiles> states = StatesOf(GetParam());
        const int state = StateOf(GetParam(), states);
        if (state < 0) return "holds none of the states";
        if (mustBeNew && state != 1) return "does not hold the update that was reported durable";
        return UpdateLater(states[state]);
    }

    // What is wrong when flush `nth` fails; nullopt when there were fewer flushes.
    std::optional<std::string> RunFailing(int nth) {
        const StoreUpdate& update = GetParam();
        Close();
        WriteWholeFile(path, original);
        EXPECT_TRUE(Reopen());
        std::optional<DiskWrites> disk(path);
        std::optional<FlushFault> fault(nth);
        const Status updated = update.run(*store, folder.File(""));
        const bool failedInUpdate = fault->Fired();
        const Bytes atReturn = ReadWholeFile(path);
        // The failed flush may have dropped pages that any read would see.
        const bool readAfterFailure = failedInUpdate && Get("keep1").has_value();
        const Status closed = FsCloseSystem(std::move(store));
        if (!fault->Fired()) return std::nullopt;
        fault.reset();
        // The writes since the last flush that worked are thrown away.
        size_t kept = 0;
        while (kept < disk->Writes().size() && disk->Writes()[kept].flushesBefore < disk->Flushes())
            ++kept;
        const Bytes lost = disk->Before(kept);
        disk.reset();

        std::string problems;
        const auto note = [&](const std::string& problem) {
            if (!problem.empty()) problems += (problems.empty() ? "" : "; ") + problem;
        };
        const bool durable = updated == kOk && update.DurableOnItsOwn();
        if (failedInUpdate && updated == kOk) note("the update reported success");
        if (readAfterFailure) note("a file was read after the failed flush");
        if (closed == kOk) note("the close reported success");
        if (updated != kOk && ReadWholeFile(path) != atReturn)
            note("the close wrote after a failure");
        note(Check(lost, durable && !failedInUpdate));
        if (updated != kOk) {
            const std::string asLeft = Check(atReturn, false);
            if (!asLeft.empty()) note("as the update left it: " + asLeft);
        }
        if (problems.empty()) return problems;
        return "(" + std::to_string(updated) + "/" + std::to_string(closed) + "): " + problems;
    }
};

TEST_P(FailedFlush, LeavesAStateAtOrAfterTheLastOneReportedDurable) {
    std::string list;
    int nth = 1;
    for (; !HasFailure(); ++nth) {
        const std::optional<std::string> problem = RunFailing(nth);
        if (!problem) break;
        if (!problem->empty()) list += "\n  flush " + std::to_string(nth) + " " + *problem;
    }
    EXPECT_GT(nth, 1) << "an update must flush";
    EXPECT_TRUE(list.empty()) << UpdateName(GetParam()) << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(EveryUpdate, FailedFlush, testing::ValuesIn(StoreUpdates()),
                         UpdateTestName);

}  // namespace
