/*
 * Watches every exception of the process ahead of other handlers. A fault outside the Windows
 * folder is printed with its address and module, and the process ends with code 3; anything else
 * is passed on.
 */
#include "support/crash_guard.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

bool IsFault(DWORD code) {
    return code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_ILLEGAL_INSTRUCTION ||
           code == EXCEPTION_INT_DIVIDE_BY_ZERO || code == EXCEPTION_INT_OVERFLOW ||
           code == EXCEPTION_STACK_OVERFLOW;
}

bool IsSystemFile(const char* path) {
    char folder[MAX_PATH];
    const UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
    return _strnicmp(path, folder, length) == 0;
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD& record = *info->ExceptionRecord;
    if (!IsFault(record.ExceptionCode)) return EXCEPTION_CONTINUE_SEARCH;

    MEMORY_BASIC_INFORMATION region{};
    VirtualQuery(record.ExceptionAddress, &region, sizeof region);
    char module[MAX_PATH] = "no module";
    // For a mapped image the allocation base is also the module handle.
    if (region.Type == MEM_IMAGE)
        GetModuleFileNameA(static_cast<HMODULE>(region.AllocationBase), module, MAX_PATH);
    // The system probes pointers on purpose and handles the fault itself.
    if (IsSystemFile(module)) return EXCEPTION_CONTINUE_SEARCH;

    std::printf("crash %08lx at %p in %s, loaded at %p\n", record.ExceptionCode,
                record.ExceptionAddress, module, region.AllocationBase);
    // TerminateProcess writes out no buffers, so the message would be lost without this.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void ExitOnCrash() { AddVectoredExceptionHandler(TRUE, OnException); }
