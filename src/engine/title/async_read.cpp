#include "engine/title/async_read.h"

#include <algorithm>
#include <atomic>

#include "engine/os/os.h"
#include "engine/title/baggage.h"

namespace {

constexpr int32_t kDefaultChunkSize = 1024;

// Owned by the handle and the worker together, so whichever lets go last frees it.
struct Transfer {
    // Reads up to `count` more bytes. The file is closed as soon as the transfer is over.
    void ReadChunk(int32_t count) {
        const int32_t wanted = std::min(count, total - bytesRead);
        Status status = kOk;
        const int32_t read =
            BaggageRead(baggage.get(), std::span(buffer).subspan(bytesRead, wanted), &status);
        if (status == kOk) {
            if (read < wanted) total = bytesRead + read;
            bytesRead += read;
        }
        error = status;
        if (status != kOk || bytesRead == total) baggage.reset();
    }

    // Reads a chunk and reports it. False once the transfer is over or was closed. The callback
    // runs under the lock, so that AsyncReadClose waits for one under way and none begins after it.
    bool ReadNextChunk() {
        awake.WaitUntilOpen();
        const OsLock lock(mutex);
        if (!baggage || closing) return false;
        ReadChunk(chunkSize);
        if (callback) callback(user);
        // This thread's error entry goes now, under the lock: once the read is closed the program
        // may end, and the worker must touch nothing but the transfer.
        FsSetError(kOk);
        FsPurgeErrors(/*all=*/false);
        return error == kOk && bytesRead < total;
    }

    AsyncReadCallback callback = nullptr;
    void* user = nullptr;
    int32_t chunkSize = 0;
    Bytes buffer;

    std::atomic<int32_t> bytesRead = 0;
    std::atomic<int32_t> total = 0;
    std::atomic<Status> error = kOk;
    std::atomic<bool> closing = false;  // lets a closer that waits for the lock in first

    // The worker waits here between chunks. Suspending it outright could stop it inside the store's
    // lock.
    OsGate awake;

    OsMutex mutex;  // guards the baggage and the user value
    BaggagePtr baggage;
};

void AsyncReadThread(Transfer& transfer) {
    while (transfer.ReadNextChunk()) {
    }
}

}  // namespace

struct AsyncRead {
    std::shared_ptr<Transfer> transfer = std::make_shared<Transfer>();
};

void AsyncReadCloser::operator()(AsyncRead* closing) const {
    const std::unique_ptr<AsyncRead> read(closing);
    Transfer& transfer = *read->transfer;
    transfer.closing = true;
    // The file is closed here, not by the worker, since its title may be gone a moment later.
    const OsLock lock(transfer.mutex);
    transfer.baggage.reset();
    transfer.user = nullptr;
    transfer.awake.Open();
}

AsyncReadPtr AsyncReadStart(TitleRecord* title, AsyncReadCallback callback, void* user,
                            int32_t bytesNow, int32_t chunkSize, std::string_view name,
                            bool inTitle, int32_t start, int32_t count, Status* error) {
    BaggagePtr baggage = BaggageOpen(title, name, inTitle, error);
    std::optional<Bytes> buffer =
        baggage ? BaggagePrepareRange(*baggage, start, count, *error) : std::nullopt;
    if (!buffer) return nullptr;

    AsyncReadPtr read(new AsyncRead);
    const std::shared_ptr<Transfer> transfer = read->transfer;
    transfer->callback = callback;
    transfer->user = user;
    transfer->chunkSize = chunkSize > 0 ? chunkSize : kDefaultChunkSize;
    transfer->total = static_cast<int32_t>(buffer->size());
    transfer->buffer = std::move(*buffer);
    transfer->baggage = std::move(baggage);
    transfer->ReadChunk(std::max(bytesNow, 0));

    if (!transfer->baggage || OsStartThread([transfer] { AsyncReadThread(*transfer); }))
        return read;
    *error = kAsyncNoWorker;
    return nullptr;
}

Status AsyncReadPause(AsyncRead* read, bool wake) {
    if (!read) return kErrBadArgument;
    if (wake) {
        read->transfer->awake.Open();
    } else {
        read->transfer->awake.Shut();
    }
    return kOk;
}

Status AsyncReadStatus(const AsyncRead* read, int32_t* bytesRead, int32_t* total,
                       const uint8_t** buffer) {
    if (!read) return kErrBadArgument;
    const Transfer& transfer = *read->transfer;
    if (bytesRead) *bytesRead = transfer.bytesRead;
    if (total) *total = transfer.total;
    if (buffer) *buffer = transfer.buffer.data();
    return transfer.error;
}

Status AsyncReadClose(AsyncReadPtr read) { return read ? kOk : kErrBadArgument; }
