/*
 * Turns a window class name into a child window of the viewer, a host object or an error text.
 * EmbedCreate resolves aliases first, then tests for the host class, and only then looks for a
 * module that owns the class. A failure also yields a record, while its code waits in
 * viewer.pendingError.
 */
#include <cstring>

#include "viewer/records/viewer.h"
#include "viewer/winlayer/embed_window.h"

namespace {

HINSTANCE ownInstance = nullptr;

// A module handle is the address where the module was loaded, and VirtualQuery reports that
// address as the allocation base of the module's pages.
bool HoldsCode(HINSTANCE instance, WNDPROC procedure) {
    MEMORY_BASIC_INFORMATION memory{};
    return VirtualQuery(reinterpret_cast<void*>(procedure), &memory, sizeof memory) != 0 &&
           memory.AllocationBase == instance;
}

// Windows answers for system and global classes whichever module is asked; a title must not be able
// to create those unless they are the module's own.
bool OwnsClass(HINSTANCE instance, const char* className) {
    WNDCLASSA found{};
    WNDCLASSA shared{};
    // The null test matters because GetClassInfoA answers for system classes when it is given no
    // instance.
    return instance != nullptr && GetClassInfoA(instance, className, &found) &&
           (!GetClassInfoA(nullptr, className, &shared) || HoldsCode(instance, found.lpfnWndProc));
}

HINSTANCE FindClassOwner(const Viewer& viewer, const char* className) {
    // The own module wins when both have the class; the host is the module behind the viewer's
    // window.
    if (OwnsClass(ownInstance, className)) return ownInstance;
    const auto host = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(viewer.window, GWLP_HINSTANCE));
    return OwnsClass(host, className) ? host : nullptr;
}

HWND CreateChild(const Viewer& viewer, HINSTANCE owner, const char* className, const char* text) {
    // These parameters live on the stack and borrow the viewer's strings, so the new window must
    // copy what it wants to keep before CreateWindowExA returns.
    EmbedCreateParams params{
        .titlePath = viewer.titlePath.c_str(),
        .windowText = text,
        .fileSys = viewer.fileSys,
        .textColor = viewer.textColor,
        .backColor = viewer.backColor,
        .flags = (viewer.flags.printing ? kEmbedForPrinting : 0) |
                 (viewer.flags.copying ? kEmbedForCopying : 0),
        .callback = viewer.embedCallback,
        .callbackData = viewer.embedCallbackData,
        .title = viewer.title,
    };
    return CreateWindowExA(0, className, text, WS_CHILD, 0, 0, 0, 0, viewer.window, nullptr, owner,
                           &params);
}

EmbedWindowRec ErrorObject(std::string text) {
    return {.kind = EmbedKind::kError, .text = std::move(text)};
}

}  // namespace

void EmbedSetGlobals(HINSTANCE instance) { ownInstance = instance; }

const char* EmbedAliasLookup(AliasList aliases, const char* name) {
    // Each entry holds an alias, a NUL and the real name. For "edit\0MyEdit" the result points 5
    // characters in, at "MyEdit", so it lives no longer than the list.
    for (; aliases != nullptr && *aliases != nullptr; ++aliases) {
        if (lstrcmpiA(*aliases, name) == 0) return *aliases + std::strlen(*aliases) + 1;
    }
    return name;
}

std::string EmbedSetError(Viewer& viewer, Status code, std::string_view first,
                          std::string_view second) {
    viewer.pendingError = code;
    std::string text = std::string(first).append(second);
    CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

EmbedWindowRec EmbedCreate(Viewer& viewer, const std::string& library, const std::string& className,
                           const std::string& windowText) {
    const char* name = EmbedAliasLookup(viewer.classAliases, className.c_str());
    if (lstrcmpiA(name, kEmbedHostClass) == 0) {
        if (!viewer.embedCallback)
            return ErrorObject(EmbedSetError(viewer, kErrNoEmbedCallback, name));
        return {.kind = EmbedKind::kHostObject, .text = windowText};
    }

    const HINSTANCE owner = FindClassOwner(viewer, name);
    // `library` serves only the message; nothing is loaded here.
    if (!owner) return ErrorObject(EmbedSetError(viewer, kErrLibraryNotFound, library, ".DLL"));
    const HWND window = CreateChild(viewer, owner, name, windowText.c_str());
    if (!window) return ErrorObject(EmbedSetError(viewer, kErrEmbedNotCreated, name));
    return {.kind = EmbedKind::kWindow, .window = window, .text = {}};
}

void EmbedDestroy(EmbedWindowRec& record) {
    // Destroying a parent destroys its children, so the handle may already be stale. Records
    // without a window pass here too.
    if (IsWindow(record.window)) DestroyWindow(record.window);
    record = {};
}
