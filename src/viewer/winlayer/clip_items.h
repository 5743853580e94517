// Data for the clipboard in several formats, as copying hands it out and embedded windows supply
// it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "bytes/bytes.h"

struct ClipItem {
    UINT format = 0;
    HANDLE data = nullptr;
};

// A movable global block: an i32 count, then that many items. The block and every handle in it
// belong to whoever receives it. Null stands for an empty list.
using ClipItemList = HGLOBAL;

// The registered format "Rich Text Format".
UINT ClipRtfFormat();

// Returns the longer list. Without memory the list stays as it was, and `data` is freed.
[[nodiscard]] ClipItemList ClipItemAdd(ClipItemList list, HANDLE data, UINT format);

// Frees the list's block; its items are then the caller's.
std::vector<ClipItem> ClipItemsTake(ClipItemList list);

// Frees the item's data in the way that its format needs.
void ClipItemFree(const ClipItem& item);

// A block with `bytes`, or with `text` and a NUL; null without memory.
HGLOBAL ClipBlock(ByteSpan bytes);
HGLOBAL ClipTextBlock(std::string_view text);

// The bytes of a global block, and those before its first NUL.
std::string ClipBlockBytes(HGLOBAL block);
std::string ClipBlockText(HGLOBAL block);
