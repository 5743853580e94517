/*
 * Lays out each embedded window as a frame of one character, and keeps the windows in a cache
 * keyed by text address. Layout takes a window from the cache or creates it, drawing puts it in
 * place, and freeing a frame merely hides it, so a new layout of the same topic finds it again.
 * The cache holds windows of one topic at a time: the calls that look up, add or step through
 * entries first validate it, which closes the windows of another topic.
 */
#include "viewer/frame/window_frames.h"

#include <algorithm>
#include <string>
#include <utility>

#include "viewer/frame/layout_block.h"
#include "viewer/winlayer/embed_window.h"

namespace {

constexpr size_t kReservedBytes = 6;

// Takes the text up to the next comma from `text`, and the comma too.
std::string TakeName(std::string_view& text) {
    const std::string_view name = text.substr(0, text.find(','));
    // Without a comma the name is the whole text, and the limit keeps the removal within it: "a,b"
    // leaves "b", and "a" leaves nothing.
    text.remove_prefix(std::min(name.size() + 1, text.size()));
    return std::string(name);
}

// The object's text is "library,class,window text".
EmbedWindowRec CreateObject(Viewer& viewer, ByteReader data) {
    data.Skip(kReservedBytes);
    std::string_view text = AsText(data.Rest());
    text = text.substr(0, text.find('\0'));
    const std::string library = TakeName(text);
    const std::string className = TakeName(text);
    // What remains after two names is the window text, so commas within it are kept.
    return EmbedCreate(viewer, library, className, std::string(text));
}

EmbedWindowRec FindOrCreate(Viewer& viewer, TextAddress address, ByteSpan data) {
    if (const EmbedWindowRec* cached = EwcFind(viewer, address)) return *cached;
    EmbedWindowRec created = CreateObject(viewer, data);
    // Set before the record is added, so that the cached copy has it too.
    created.textAddress = address;
    EwcAdd(viewer, address, created);
    return created;
}

}  // namespace

bool LayoutWindowObject(Viewer& viewer, const LayoutFcRecord& fc, ByteSpan data,
                        LayoutBlock& block) {
    FrameRecord frame{.kind = FrameKind::kWindow, .onLine = true};
    frame.embed = FindOrCreate(viewer, FrameTextAddress(fc, block.position), data);
    const SIZE size = EmbedGetSize(viewer, frame.embed);
    frame.width = size.cx;
    // The window stands on the baseline, with nothing below it.
    frame.ascent = frame.height = size.cy;
    frame.hotspotSerial = viewer.NextHotspotSerial();
    frame.firstPosition = block.TakeFirstPosition(block.position);
    frame.startPosition = frame.lastPosition = block.position;
    block.nextPosition = block.position + 1;
    return AppendFrame(viewer, std::move(frame));
}

void DrawWindowFrame(Viewer& viewer, const FrameRecord& frame, int x, int y) {
    EmbedPlace(viewer, frame.embed, x + frame.x, y + frame.y);
}

void FreeWindowFrame(Viewer& viewer, const FrameRecord& frame) { EmbedHide(viewer, frame.embed); }

// The pointer leads into the cache's vector, so it holds only until an entry is added or the cache
// is emptied.
const EmbedWindowRec* EwcFind(Viewer& viewer, int32_t textAddress) {
    EwcValidate(viewer);
    const auto entry = std::ranges::find(viewer.embedCache, textAddress, &EwcEntry::textAddress);
    return entry != viewer.embedCache.end() ? &entry->object : nullptr;
}

void EwcAdd(Viewer& viewer, int32_t textAddress, EmbedWindowRec record) {
    // Must come first: entries of two topics must not mix, as validation looks only at the front
    // one.
    EwcValidate(viewer);
    viewer.embedCache.push_back({viewer.topic.header.number, textAddress, std::move(record)});
}

void EwcCloseAll(Viewer& viewer) {
    // Taken out first, because a closing window may call back into the viewer.
    std::vector<EwcEntry> entries = std::exchange(viewer.embedCache, {});
    for (const EwcEntry& entry : entries) {
        // Closing one window may have destroyed another, so each is checked just before its
        // message. The records are released only after all windows have handled theirs.
        if (IsWindow(entry.object.window)) SendMessageA(entry.object.window, WM_CLOSE, 0, 0);
    }
    for (EwcEntry& entry : entries) EmbedDestroy(entry.object);
}

int EwcValidate(Viewer& viewer) {
    const std::vector<EwcEntry>& cache = viewer.embedCache;
    // The first entry speaks for all, since they share a topic.
    if (!cache.empty() && cache.front().topicNumber != viewer.topic.header.number) {
        EwcCloseAll(viewer);
    }
    // `cache` is a reference, so this counts what is left after closing.
    return static_cast<int>(cache.size());
}

HWND EwcNeighbour(Viewer& viewer, HWND window, EwcStep step) {
    EwcValidate(viewer);
    std::vector<HWND> windows;
    for (const EwcEntry& entry : viewer.embedCache) {
        if (entry.object.window) windows.push_back(entry.object.window);
    }
    // Reversing turns last into first and previous into next. For windows A, B and C, the one
    // previous to B is found as the one after B in C, B, A.
    if (step == EwcStep::kLast || step == EwcStep::kPrevious) std::ranges::reverse(windows);

    auto found = windows.begin();
    if (step == EwcStep::kNext || step == EwcStep::kPrevious) {
        found = std::ranges::find(windows, window);
        // There is no wrapping round: past the last window, or for one that is not in the cache,
        // the result is null.
        if (found != windows.end()) ++found;
    }
    return found != windows.end() ? *found : nullptr;
}
