#include "support/probe_window.h"

#include <algorithm>
#include <deque>
#include <sstream>

#include "bytes/bytes.h"
#include "viewer/records/hotspot_info.h"
#include "viewer/winlayer/clip_items.h"
#include "winkit/window_query.h"

namespace {

constexpr int kHotspotCount = 2;
constexpr int kFirstTarget = 100;
constexpr LONG kHalf = ProbeWindow::kSize.cx / kHotspotCount;

std::deque<ProbeWindow> probes;

bool Create(HWND window, const CREATESTRUCTA& creation) {
    ProbeWindow& probe = probes.emplace_back();
    probe.window = window;
    probe.params = *static_cast<const EmbedCreateParams*>(creation.lpCreateParams);
    probe.text = probe.params.windowText;
    probe.titlePath = probe.params.titlePath;
    return probe.text != "refuse";
}

bool Describe(const ProbeWindow& probe, int which, HotspotInfo& info) {
    if (which == kEmbedHotspotAtPoint) which = info.rect.left / kHalf;
    if (which == kEmbedFocusedHotspot) which = probe.focus;
    if (which < 0 || which >= kHotspotCount) return false;
    info.kind = HotspotKind::kJump;
    info.target = kFirstTarget + which;
    info.rect = {which * kHalf, 0, (which + 1) * kHalf, ProbeWindow::kSize.cy};
    return true;
}

bool MoveFocus(ProbeWindow& probe, WPARAM request) {
    probe.showsAll = request == kEmbedFocusShowAll;
    if (request == kEmbedFocusForward) {
        probe.focus = probe.focus + 1 < kHotspotCount ? probe.focus + 1 : -1;
    } else if (request == kEmbedFocusBackward) {
        probe.focus = (probe.focus < 0 ? kHotspotCount : probe.focus) - 1;
    } else {
        probe.focus = -1;
    }
    return probe.focus >= 0;
}

ClipItemList ClipItems() {
    ByteWriter dib;  // two pixels in a row, of 24 bits each
    dib.U32(sizeof(BITMAPINFOHEADER)).I32(2).I32(1).U16(1).U16(24).Zeros(24).Text("abcdef  ");
    const ClipItemList list = ClipItemAdd(nullptr, ClipTextBlock("[probe]"), CF_TEXT);
    return ClipItemAdd(list, ClipTextBlock(AsText(dib.View())), CF_DIB);
}

LRESULT Answer(ProbeWindow& probe, UINT message, WPARAM wParam, void* record) {
    switch (message) {
        case EWIN_GETSIZE: *static_cast<SIZE*>(record) = ProbeWindow::kSize; return TRUE;
        case EWIN_SHOW: return wParam == kEmbedAskStayHidden && probe.text == "shy";
        case EWIN_DRAW: probe.drawnAt = static_cast<EmbedPlacement*>(record)->rect; return TRUE;
        case EWIN_HOTSPOTINFO:
            return Describe(probe, static_cast<int>(wParam), *static_cast<HotspotInfo*>(record));
        case EWIN_FOCUS: return MoveFocus(probe, wParam);
        case EWIN_HOTSPOTCOUNT: return kHotspotCount;
        case EWIN_GETCLIPITEMS: return reinterpret_cast<LRESULT>(ClipItems());
        case EWIN_HIGHLIGHT: probe.highlighted = wParam != 0; return 0;
        case EWIN_HITRECT:
            probe.hits.push_back(static_cast<int>(wParam));
            *static_cast<RECT*>(record) = {1, 2, 3, 4};
            return TRUE;
        case EWIN_CLEARHITS: probe.hits.clear(); return 0;
        default: return 0;
    }
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    void* record = reinterpret_cast<void*>(lParam);
    if (message == WM_CREATE) return Create(window, *static_cast<CREATESTRUCTA*>(record)) ? 0 : -1;
    // The newest first: Windows may reuse a handle.
    const auto probe =
        std::ranges::find(probes.rbegin(), probes.rend(), window, &ProbeWindow::window);
    if (probe != probes.rend()) {
        probe->messages.push_back(message);
        const bool isEmbedMessage = message >= EWIN_GETSIZE && message <= EWIN_CLEARHITS;
        if (isEmbedMessage && probe->text != "mute") return Answer(*probe, message, wParam, record);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void ProbeWindow::Reset() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    probes.clear();
}

ProbeWindow& ProbeWindow::At(size_t index) { return probes.at(index); }

size_t ProbeWindow::Count() { return probes.size(); }

int ProbeWindow::Received(UINT message) const {
    return static_cast<int>(std::ranges::count(messages, message));
}

std::string ProbeWindow::Described() const {
    std::ostringstream out;
    const RECT at = winkit::RectInParent(window);
    out << "focus " << focus << ", shows all " << showsAll << ", highlighted " << highlighted
        << ", shown " << IsShown() << " at (" << at.left << "," << at.top << ")-(" << at.right
        << "," << at.bottom << "), hits";
    for (const int hit : hits) out << " " << hit;
    return out.str();
}
