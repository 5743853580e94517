/*
 * Opens, sizes, seeks and reads files that lie either in a title's store or on disk. BaggageOpen
 * fills one of the handle's two members, and the later calls use the store if inTitle is set and
 * the disk if not. Those calls run through Checked, which settles the result and the error.
 * BaggageReadRange chains them: open, size the buffer and seek, then read.
 */
#include "engine/title/baggage.h"

#include <algorithm>
#include <new>
#include <string>

#include "engine/title/title.h"

namespace {

constexpr size_t kMaxNameLength = 259;

FsFilePtr OpenInStore(FileSys& store, std::string_view name) {
    if (name.size() > kMaxNameLength) return nullptr;
    FsFilePtr file = FsOpenFile(store, name, kFsReadOnly);
    // The spelling given is tried first, then the name in upper case.
    if (!file) file = FsOpenFile(store, OsUpperCase(std::string(name)), kFsReadOnly);
    return file;
}

Fid OpenOnDisk(std::string_view name) {
    const std::optional<FileMoniker> moniker = FmFromPath(name);
    return moniker && FmExists(*moniker) ? FidOpen(*moniker, OsAccess::kRead, OsSharing::kDenyNone)
                                         : Fid();
}

// Runs a call that gives -1 on failure, under the conventions of the header.
template <typename Call>
int32_t Checked(BaggageHandle* baggage, Status* error, Status failure, Call call) {
    // Without a place for the error, the call isn't made at all.
    if (!error) return -1;
    const int32_t result = baggage ? call() : -1;
    *error = !baggage ? kErrBadArgument : result < 0 ? failure : kOk;
    return result;
}

}  // namespace

BaggagePtr BaggageOpen(TitleRecord* title, std::string_view name, bool inTitle, Status* error) {
    if (!error) return nullptr;
    FileSys* store = inTitle ? TitleFileSys(title) : nullptr;
    if (name.empty() || (inTitle && !store)) {
        *error = kErrBadArgument;
        return nullptr;
    }
    auto baggage = std::make_unique<BaggageHandle>();
    if (inTitle) {
        baggage->inTitle = OpenInStore(*store, name);
    } else {
        baggage->onDisk = OpenOnDisk(name);
    }
    *error = baggage->inTitle || baggage->onDisk ? kOk : kErrFileNotFound;
    return *error == kOk ? std::move(baggage) : nullptr;
}

// Takes the handle by value, so the file closes when the parameter goes away.
void BaggageClose(BaggagePtr baggage, Status* error) {
    if (error) *error = baggage ? kOk : kErrBadArgument;
}

int32_t BaggageSize(BaggageHandle* baggage, Status* error) {
    return Checked(baggage, error, kErrReadFailed, [&] {
        return baggage->inTitle ? FsFileSize(*baggage->inTitle) : FidSize(baggage->onDisk);
    });
}

int32_t BaggageSeek(BaggageHandle* baggage, int32_t offset, SeekOrigin origin, Status* error) {
    return Checked(baggage, error, kErrBadArgument, [&] {
        return baggage->inTitle ? FsSeekFile(*baggage->inTitle, offset, origin)
                                : FidSeek(baggage->onDisk, offset, origin);
    });
}

int32_t BaggageRead(BaggageHandle* baggage, std::span<uint8_t> buffer, Status* error) {
    // A null buffer is fine only when it is empty. Otherwise Checked is given a null handle, which
    // reports kErrBadArgument.
    const bool hasBuffer = buffer.data() || buffer.empty();
    return Checked(hasBuffer ? baggage : nullptr, error, kErrReadFailed, [&] {
        return baggage->inTitle ? FsReadFile(*baggage->inTitle, buffer)
                                : FidRead(baggage->onDisk, buffer);
    });
}

int32_t BaggageSeekRead(BaggageHandle* baggage, int32_t offset, SeekOrigin origin,
                        std::span<uint8_t> buffer, Status* error) {
    // After a failed seek nothing is read, and the seek's error stands.
    return BaggageSeek(baggage, offset, origin, error) < 0 ? -1
                                                           : BaggageRead(baggage, buffer, error);
}

std::optional<Bytes> BaggageReadRange(TitleRecord* title, std::string_view name, bool inTitle,
                                      int32_t start, int32_t count, int32_t* bytesRead,
                                      Status* error) {
    if (bytesRead) *bytesRead = 0;
    const BaggagePtr baggage = BaggageOpen(title, name, inTitle, error);
    // A null error can't be dereferenced here, since BaggageOpen then returns no handle.
    std::optional<Bytes> range =
        baggage ? BaggagePrepareRange(*baggage, start, count, *error) : std::nullopt;
    const int32_t read = range ? BaggageRead(baggage.get(), *range, error) : -1;
    if (read < 0) return std::nullopt;
    if (bytesRead) *bytesRead = read;
    // The range keeps its full length even if the file ended early; only the first bytesRead bytes
    // came from the file.
    return range;
}

std::optional<Bytes> BaggagePrepareRange(BaggageHandle& baggage, int32_t start, int32_t count,
                                         Status& error) {
    if (count < 0) {
        error = kErrBadArgument;
        return std::nullopt;
    }
    const int32_t size = BaggageSize(&baggage, &error);
    if (size < 0 || BaggageSeek(&baggage, start, SeekOrigin::kStart, &error) < 0)
        return std::nullopt;
    try {
        // A count of 0 means the rest of the file: size 1000 and start 300 give 700 bytes, and a
        // start past the end gives none. Another count isn't cut to the file's size, so a huge one
        // may fail to allocate.
        return Bytes(count != 0 ? count : std::max(size - start, 0));
    } catch (const std::bad_alloc&) {
        error = kErrOutOfMemory;
        return std::nullopt;
    }
}
