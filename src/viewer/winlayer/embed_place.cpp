#include <algorithm>
#include <utility>
#include <vector>

#include "viewer/records/viewer.h"
#include "viewer/winlayer/embed_window.h"
#include "viewer/winlayer/error_box.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

constexpr UINT kKeepOrder = SWP_NOACTIVATE | SWP_NOZORDER;

SIZE WindowSize(HDC dc, HWND window) {
    const SavedDcState saved(dc);
    SIZE size{};
    if (!EmbedSend(window, EWIN_GETSIZE, reinterpret_cast<WPARAM>(dc), &size)) {
        RECT rect{};
        GetWindowRect(window, &rect);
        size = {rect.right - rect.left, rect.bottom - rect.top};
    }
    return {std::clamp<LONG>(size.cx, 0, kMaxObjectExtent),
            std::clamp<LONG>(size.cy, 0, kMaxObjectExtent)};
}

void SetVisible(HWND window, bool visible) {
    // The window's own style counts: IsWindowVisible would also look at its parents.
    if (visible == ((GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0)) return;
    ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
}

void PlaceOnScreen(HWND window, EmbedPlacement placement, bool inView) {
    const RECT rect = placement.rect;
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, kKeepOrder);
    const bool shown = inView && !EmbedSend(window, EWIN_SHOW, kEmbedAskStayHidden, &placement);
    SetVisible(window, shown);
    if (shown) EmbedSend(window, EWIN_SHOW, kEmbedShown, &placement);
}

// Hiding a window takes its focus, and with it the mark of every hotspot.
void LetGo(HWND window) {
    EmbedSend(window, EWIN_FOCUS, kEmbedFocusLose);
    SetVisible(window, false);
}

// Whether an object placed at `rect` shows: it overlaps the display vertically.
bool InView(const Viewer& viewer, const RECT& rect) {
    return rect.top <= viewer.display.bottom && rect.bottom > viewer.display.top;
}

bool IsLaidOut(const Viewer& viewer, HWND window) {
    return std::ranges::any_of(viewer.fcs, [&](const LayoutFcRecord& fc) {
        return std::ranges::any_of(fc.frames, [&](const FrameRecord& frame) {
            return frame.kind == FrameKind::kWindow && frame.embed.window == window;
        });
    });
}

// Whether the host object is laid out where the display shows it.
bool IsLaidOutInView(const Viewer& viewer, const EmbedWindowRec& object) {
    return std::ranges::any_of(viewer.fcs, [&](const LayoutFcRecord& fc) {
        return std::ranges::any_of(fc.frames, [&](const FrameRecord& frame) {
            return frame.kind == FrameKind::kWindow && frame.embed.kind == object.kind &&
                   frame.embed.textAddress == object.textAddress &&
                   InView(viewer, viewer.ClientRect(fc, frame));
        });
    });
}

HWND FocusedWindow(const Viewer& viewer) {
    const HotspotFocus& focus = viewer.focus;
    if (!focus.fc || focus.serial != 0 || focus.frame >= std::ssize(focus.fc->frames))
        return nullptr;
    return focus.fc->frames[focus.frame].embed.window;
}

void CallHost(const Viewer& viewer, EmbedHostCode code, const RECT& rect, const std::string& text) {
    if (!viewer.embedCallback) return;
    viewer.embedCallback(viewer.embedCallbackData, code, rect.left, rect.top, rect.right,
                         rect.bottom, text.c_str());
}

}  // namespace

LRESULT EmbedSend(HWND window, EmbedMessage message, WPARAM request, void* record) {
    return window ? SendMessageA(window, message, request, reinterpret_cast<LPARAM>(record)) : 0;
}

void EmbedHighlight(HWND window, bool on, COLORREF backColor) {
    if (window) SendMessageA(window, EWIN_HIGHLIGHT, on, static_cast<LPARAM>(backColor));
}

SIZE EmbedGetSize(Viewer& viewer, const EmbedWindowRec& record) {
    if (record.kind == EmbedKind::kWindow) return WindowSize(viewer.device.dc, record.window);
    if (record.kind == EmbedKind::kHostObject || viewer.flags.printing) return {};
    return EmbedErrorBoxSize(viewer, record.text);
}

void EmbedPlace(Viewer& viewer, const EmbedWindowRec& record, int x, int y) {
    const SIZE size = EmbedGetSize(viewer, record);
    EmbedPlacement placement{{x, y, x + size.cx, y + size.cy}, viewer.device.dc};
    const bool inView = InView(viewer, placement.rect);
    const bool printing = viewer.flags.printing;

    const SavedDcState saved(placement.dc);
    switch (record.kind) {
        case EmbedKind::kWindow:
            if (!printing) PlaceOnScreen(record.window, placement, inView);
            if (printing && inView) EmbedSend(record.window, EWIN_DRAW, 0, &placement);
            break;
        case EmbedKind::kHostObject:
            if (inView) CallHost(viewer, EWIN_CB_SHOW, placement.rect, record.text);
            break;
        case EmbedKind::kError:
            if (inView && !printing) EmbedDrawErrorBox(viewer, record.text, placement.rect, false);
            break;
    }
}

void EmbedHide(Viewer& viewer, const EmbedWindowRec& record) {
    if (record.kind == EmbedKind::kHostObject) {
        if (viewer.heldHides) {
            viewer.heldHides->push_back(record);
        } else {
            CallHost(viewer, EWIN_CB_HIDE, {}, record.text);
        }
        return;
    }
    if (!IsWindow(record.window) || !viewer.device.dc) return;
    EmbedSend(record.window, EWIN_CLEARHITS);
    if (viewer.heldHides) {
        viewer.heldHides->push_back(record);
    } else {
        LetGo(record.window);
    }
}

bool EmbedHoldHidden(Viewer& viewer) {
    if (viewer.heldHides) return false;
    viewer.heldHides.emplace();
    return true;
}

void EmbedReleaseHidden(Viewer& viewer, HWND focusedBefore) {
    std::vector<EmbedWindowRec> records =
        std::move(viewer.heldHides).value_or(std::vector<EmbedWindowRec>{});
    viewer.heldHides.reset();

    // A host object laid out again in view is shown as it was, and the next paint tells the host
    // where; any other is hidden, as it would have been without the hold.
    std::vector<int32_t> hostObjects;
    std::vector<HWND> held;
    for (const EmbedWindowRec& record : records) {
        if (record.kind != EmbedKind::kHostObject) {
            held.push_back(record.window);
        } else if (std::ranges::find(hostObjects, record.textAddress) == hostObjects.end()) {
            hostObjects.push_back(record.textAddress);
            if (!IsLaidOutInView(viewer, record)) CallHost(viewer, EWIN_CB_HIDE, {}, record.text);
        }
    }
    std::ranges::sort(held);
    held.erase(std::ranges::unique(held).begin(), held.end());
    for (const HWND window : held) {
        if (!IsWindow(window)) continue;
        if (!IsLaidOut(viewer, window)) {
            LetGo(window);
        } else if (window == focusedBefore && window != FocusedWindow(viewer)) {
            EmbedSend(window, EWIN_FOCUS, kEmbedFocusLose);
        }
    }
}

LRESULT EmbedQueryRect(Viewer& viewer, HWND window) {
    const SavedDcState saved(viewer.device.dc);
    EmbedPlacement placement{{}, viewer.device.dc};
    return EmbedSend(window, EWIN_GETRECT, 1, &placement);
}
