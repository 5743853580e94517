// The status codes of the file store and its B-trees, and each thread's last one. Every store,
// B-tree, moniker and file-id call leaves its outcome here, kOk included.
#pragma once

#include <cstdint>

#include "engine/common/status.h"
#include "engine/os/os.h"

inline constexpr Status kFsFailed = 1;  // no more precise reason
inline constexpr Status kFsKeyExists = 2;
inline constexpr Status kFsNotFound = 3;
inline constexpr Status kFsBadFormat = 4;  // also a system error without a code of its own
inline constexpr Status kFsMissingHandle = 5;
inline constexpr Status kFsBadArgument = 6;
inline constexpr Status kFsUnsupported = 7;
inline constexpr Status kFsOutOfMemory = 8;
inline constexpr Status kFsAccessDenied = 9;
inline constexpr Status kFsBadVersion = 10;
inline constexpr Status kFsDiskFull = 11;
inline constexpr Status kFsCancelled = 18;
inline constexpr Status kFsCannotCreate = 20;
inline constexpr Status kFsSeekFailed = 21;
inline constexpr Status kFsWriteFailed = 22;
inline constexpr Status kFsReadFailed = 23;
inline constexpr Status kFsBadBlock = 24;  // a B-tree block number or position
inline constexpr Status kFsCannotDelete = 25;
inline constexpr Status kFsTellFailed = 26;
inline constexpr Status kFsCannotClose = 28;

struct FsErrorEntry {
    OsThreadId thread = 0;
    Status code = kOk;
    const char* module = nullptr;  // the source position that set the code
    int32_t line = 0;
};

// The calling thread's last code.
Status FsGetError();

// Records `code` for the calling thread, and returns it.
Status FsSetError(Status code, const char* module = __builtin_FILE(),
                  int32_t line = __builtin_LINE());

// Records `code` and returns `result`: `return FsFail(kFsNotFound, nullptr);`
template <typename Result>
Result FsFail(Status code, Result result, const char* module = __builtin_FILE(),
              int32_t line = __builtin_LINE()) {
    FsSetError(code, module, line);
    return result;
}

// A copy of the calling thread's entry.
FsErrorEntry FsThreadErrorRecord();

// Frees the entries whose code is kOk, or all of them.
void FsPurgeErrors(bool all);
inline void FsFreeErrors() { FsPurgeErrors(true); }

// Restores the thread's last code at the end of the scope, so that cleaning up after a failure does
// not hide its reason.
class FsErrorKeeper {
public:
    FsErrorKeeper() = default;
    FsErrorKeeper(const FsErrorKeeper&) = delete;
    FsErrorKeeper& operator=(const FsErrorKeeper&) = delete;
    ~FsErrorKeeper() { FsSetError(kept_.code, kept_.module, kept_.line); }

private:
    const FsErrorEntry kept_ = FsThreadErrorRecord();
};
