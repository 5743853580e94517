// Text on its way to other programs.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

namespace winkit {

struct GlobalBlockFreer {
    void operator()(HGLOBAL block) const { GlobalFree(block); }
};
using GlobalBlock = std::unique_ptr<void, GlobalBlockFreer>;

// A movable block holding `text` and a NUL; null when there is no memory.
GlobalBlock MakeTextBlock(std::string_view text);

// Replaces the clipboard's contents with `text` as CF_TEXT; false when it is in use elsewhere.
bool SetClipboardText(HWND owner, std::string_view text);

}  // namespace winkit
