#include "winkit/clipboard.h"

#include <tuple>

namespace winkit {

GlobalBlock MakeTextBlock(std::string_view text) {
    GlobalBlock block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, text.size() + 1));
    auto* const contents = static_cast<char*>(block ? GlobalLock(block.get()) : nullptr);
    if (!contents) return nullptr;
    text.copy(contents, text.size());
    GlobalUnlock(block.get());
    return block;
}

bool SetClipboardText(HWND owner, std::string_view text) {
    GlobalBlock block = MakeTextBlock(text);
    if (!block || !OpenClipboard(owner)) return false;
    const bool taken = EmptyClipboard() && SetClipboardData(CF_TEXT, block.get());
    CloseClipboard();
    if (taken) std::ignore = block.release();  // It is the clipboard's now.
    return taken;
}

}  // namespace winkit
