// Message maps: tables that send commands, control notifications and private messages to member
// functions. A window class looks in its own table and then asks its base:
//
//     bool CFindDlg::RouteMessage(winkit::MessageKey key) {
//         static constexpr winkit::MapEntry<CFindDlg> kMap[] = {
//             {winkit::Command(kFindButton), &CFindDlg::OnFind},
//             {winkit::Notification(kList, LBN_DBLCLK), &CFindDlg::OnOpen},
//             {winkit::Message(kRefresh), &CFindDlg::OnRefresh},
//         };
//         return winkit::Route(*this, kMap, key) || CDialog::RouteMessage(key);
//     }
//
// Messages whose arguments matter have virtual handlers in CWnd instead.
#pragma once

#include <windows.h>

namespace winkit {

// What a message is looked up by. Only WM_COMMAND has an id and a code.
struct MessageKey {
    UINT message = 0;
    int id = 0;
    UINT code = 0;

    bool operator==(const MessageKey&) const = default;
};

constexpr MessageKey Message(UINT message) { return {message, 0, 0}; }
constexpr MessageKey Notification(int id, UINT code) { return {WM_COMMAND, id, code}; }
// A button click, a menu choice or an accelerator.
constexpr MessageKey Command(int id) { return Notification(id, BN_CLICKED); }

template <typename Window>
struct MapEntry {
    MessageKey key;
    void (Window::*handler)();
};

// Runs the handler that `map` has for `key`; false when it has none.
template <typename Window, size_t N>
bool Route(Window& window, const MapEntry<Window> (&map)[N], MessageKey key) {
    for (const MapEntry<Window>& entry : map) {
        if (entry.key != key) continue;
        (window.*entry.handler)();
        return true;
    }
    return false;
}

}  // namespace winkit
