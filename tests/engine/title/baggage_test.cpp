/*
 * Checks reads of a file stored in a title or lying on disk, first directly and then through a
 * background read. A background read fetches some bytes at once, then waits until it is woken to
 * fetch chunks of 100, calling back after each from its worker thread. The tests steer it by
 * pausing and waking, and follow it through the atomic chunks counter that the callbacks raise.
 */
#include "engine/title/baggage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>

#include "engine/title/async_read.h"
#include "support/test_title.h"

namespace {

// The same 1,000 bytes inside a title and beside it.
class Baggage : public testing::Test {
protected:
    void SetUp() override {
        // The bytes wrap after 255, so content[i] is i modulo 256.
        std::iota(content.begin(), content.end(), 0);
        WriteWholeFile(outside, content);
        titlebuilder::TitleBuilder builder;
        builder.AddTopic("Nurse").Add("Cares for patients.");
        builder.AddFile("SOUND.WAV", content);
        title.emplace(builder);
    }

    Bytes Part(size_t start, size_t count) const {
        return Bytes(&content[start], &content[start] + count);
    }

    AsyncReadPtr Start(int32_t bytesNow, int32_t start, int32_t count,
                       AsyncReadCallback callback = CountChunk) {
        // The fixture itself is the callback's argument, so it must outlive the read.
        return AsyncReadStart(title->Get(), callback, this, bytesNow, 100, "SOUND.WAV", true, start,
                              count, &error);
    }

    static void CountChunk(void* test) { ++static_cast<Baggage*>(test)->chunks; }

    static void Pause(void* test) {
        // The pause comes before the count. In the other order the test could see the count, wake
        // the read, and have this late pause undo the wake.
        AsyncReadPause(static_cast<Baggage*>(test)->current.get(), /*wake=*/false);
        CountChunk(test);
    }

    static void Close(void* test) {
        // Moving from current leaves it null before the count rises, so the test may look at it
        // once the chunk is counted.
        AsyncReadClose(std::move(static_cast<Baggage*>(test)->current));
        CountChunk(test);
    }

    // Stays in the callback until the test lets it go.
    static void Hold(void* test) {
        // Counting first tells the test that the callback has begun.
        CountChunk(test);
        while (static_cast<Baggage*>(test)->holding)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The bytes that have arrived.
    static Bytes Arrived(const AsyncReadPtr& read, int32_t* total = nullptr) {
        int32_t bytesRead = 0;
        const uint8_t* buffer = nullptr;
        EXPECT_EQ(AsyncReadStatus(read.get(), &bytesRead, total, &buffer), kOk);
        return Bytes(buffer, buffer + bytesRead);
    }

    void WaitForChunks(int count) {
        // Gives up after roughly 20 seconds, so a read that stalls fails the test and does not
        // hang it.
        for (int tries = 0; tries < 20'000 && chunks < count; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(chunks, count);
    }

    Bytes content = Bytes(1000);
    TempDir folder;
    const std::string outside = folder.File("sound.wav");
    std::optional<TestTitle> title;
    // Starts as an error, so a later kOk must have been set by a call.
    Status error = kErrBusy;
    std::atomic<int> chunks = 0;
    std::atomic<bool> holding = true;
    // Being the last member it is destroyed first, before the counters and the title.
    AsyncReadPtr current;  // for the callbacks
};

TEST_F(Baggage, ReadsAlikeInsideATitleAndOnDisk) {
    for (const bool inTitle : {true, false}) {
        const std::string name = inTitle ? "sound.wav" : outside;
        int32_t bytesRead = 0;
        // A count of 0 means up to the end of the file: 1000 - 100 = 900 bytes.
        EXPECT_EQ(BaggageReadRange(title->Get(), name, inTitle, 100, 0, &bytesRead, &error),
                  Part(100, 900));
        // Only one byte is left at 999. The result still has the three bytes asked for, padded
        // with zeros, and bytesRead tells how many are real.
        EXPECT_EQ(BaggageReadRange(title->Get(), name, inTitle, 999, 3, &bytesRead, &error),
                  (Bytes{content[999], 0, 0}));
        EXPECT_EQ(bytesRead, 1);
        // A start beyond the end gives an empty result.
        EXPECT_EQ(BaggageReadRange(title->Get(), name, inTitle, 2000, 0, nullptr, &error), Bytes());

        const BaggagePtr baggage = BaggageOpen(title->Get(), name, inTitle, &error);
        Bytes buffer(4);
        // Ten before the end of 1000 is position 990.
        EXPECT_EQ(BaggageSeekRead(baggage.get(), -10, SeekOrigin::kEnd, buffer, &error), 4);
        EXPECT_EQ(buffer, Part(990, 4));
        EXPECT_EQ(error, kOk);
        EXPECT_EQ(BaggageSeekRead(baggage.get(), -1, SeekOrigin::kStart, buffer, &error), -1);
        EXPECT_EQ(error, kErrBadArgument);
        EXPECT_FALSE(BaggageOpen(title->Get(), name + "x", inTitle, &error));
        EXPECT_EQ(error, kErrFileNotFound);
    }
    EXPECT_FALSE(BaggageOpen(nullptr, "SOUND.WAV", true, &error));
    EXPECT_EQ(error, kErrBadArgument);
}

TEST_F(Baggage, ABackgroundReadWaitsToBeWokenAndEndsWithTheFile) {
    const AsyncReadPtr read = Start(50, 600, 2000);
    int32_t total = 0;
    EXPECT_EQ(Arrived(read, &total), Part(600, 50));
    // Until the end of the file is met, the total is the count that was asked for.
    EXPECT_EQ(total, 2000);

    AsyncReadPause(read.get(), /*wake=*/true);
    // A second wake must not start a second run. After the first 50 bytes, 350 remain, which
    // arrive as 100, 100, 100 and 50: four chunks.
    AsyncReadPause(read.get(), /*wake=*/true);
    WaitForChunks(4);
    EXPECT_EQ(Arrived(read, &total), Part(600, 400));
    // The file ends 400 bytes after 600, so the total drops from 2000 to that.
    EXPECT_EQ(total, 400);
}

TEST_F(Baggage, TheBytesReadAtOnceAreLimitedToTheCount) {
    EXPECT_EQ(Arrived(Start(900, 5, 10)), Part(5, 10));
}

TEST_F(Baggage, ACallbackMayPauseOrCloseItsOwnRead) {
    current = Start(0, 0, 0, Pause);
    // The callback pauses the read again, so each wake brings exactly one chunk of 100.
    for (int chunk = 1; chunk <= 3; ++chunk) {
        AsyncReadPause(current.get(), /*wake=*/true);
        WaitForChunks(chunk);
        EXPECT_EQ(Arrived(current), Part(0, chunk * 100));
    }
    current = Start(0, 0, 0, Close);
    AsyncReadPause(current.get(), /*wake=*/true);
    // The counter still stands at 3 from the loop above.
    WaitForChunks(4);
    EXPECT_FALSE(current);
}

// Whoever closes a read may free what its callback uses as soon as the close returns.
TEST_F(Baggage, ClosingWaitsForACallbackUnderWayAndNoneStartsAfterIt) {
    AsyncReadPtr read = Start(0, 0, 0, Hold);
    AsyncReadPause(read.get(), /*wake=*/true);
    WaitForChunks(1);
    std::atomic<bool> closed = false;
    // The close blocks, so it needs a thread of its own while this one releases the callback.
    std::thread closer([&] {
        EXPECT_EQ(AsyncReadClose(std::move(read)), kOk);
        closed = true;
    });
    // Gives a close that fails to wait enough time to return and set the flag.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(closed) << "the callback is still under way";
    holding = false;
    closer.join();
    // A callback started after the close would raise the count during this pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(chunks, 1);
}

// The sanitizers judge this one: a record freed twice or never, or a read from the closed title.
TEST_F(Baggage, ClosingRacesTheWorkerSafely) {
    for (int round = 0; round < 100; ++round) {
        AsyncReadPtr read = Start(0, 0, 0, nullptr);
        // Every fourth read is closed without having been woken. For the others the delay grows
        // from 1 to 99 microseconds, so the close meets the worker at different points.
        if (round % 4 != 0) AsyncReadPause(read.get(), /*wake=*/true);
        std::this_thread::sleep_for(std::chrono::microseconds(round));
        EXPECT_EQ(AsyncReadClose(std::move(read)), kOk);
    }
    // All reads are closed by now, so a worker that still used the title would touch freed memory.
    title.reset();
}

}  // namespace
