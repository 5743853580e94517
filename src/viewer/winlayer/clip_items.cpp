/*
 * Builds and takes apart global blocks that list clipboard formats with their data handles, and
 * copies bytes and text into and out of such blocks. Adding an item writes the whole list into a
 * new block, so the caller must go on with the returned handle.
 */
#include "viewer/winlayer/clip_items.h"

#include "bytes/bytes.h"
#include "engine/common/qv_copy.h"

namespace {

// The list may come from an embedded window, so its count is not trusted.
std::vector<ClipItem> ReadItems(ClipItemList list) {
    const std::string bytes = ClipBlockBytes(list);
    ByteReader in(AsBytes(bytes));
    std::vector<ClipItem> items;
    for (int32_t left = in.I32(); left > 0 && in.Remaining() >= sizeof(ClipItem); --left)
        items.push_back({.format = in.U32(), .data = LongToHandle(in.I32())});
    return items;
}

}  // namespace

UINT ClipRtfFormat() {
    // Registered on the first call only; Windows returns the same number for the same name.
    static const UINT format = RegisterClipboardFormatA("Rich Text Format");
    return format;
}

ClipItemList ClipItemAdd(ClipItemList list, HANDLE data, UINT format) {
    std::vector<ClipItem> items = ReadItems(list);
    items.push_back({format, data});
    ByteWriter out;
    out.U32(items.size());
    for (const ClipItem& item : items) out.U32(item.format).I32(HandleToLong(item.data));

    const ClipItemList longer = ClipBlock(out.View());
    if (!longer) {
        // The last item is the new one; the others still belong to the old list.
        ClipItemFree(items.back());
        return list;
    }
    // Only the old block goes, because its handles live on in the new one.
    if (list) GlobalFree(list);
    return longer;
}

std::vector<ClipItem> ClipItemsTake(ClipItemList list) {
    std::vector<ClipItem> items = ReadItems(list);
    if (list) GlobalFree(list);
    return items;
}

void ClipItemFree(const ClipItem& item) {
    // These two are GDI objects, not global memory.
    if (item.format == CF_BITMAP || item.format == CF_PALETTE) {
        DeleteObject(item.data);
    } else {
        GlobalFree(item.data);
    }
}

HGLOBAL ClipBlock(ByteSpan bytes) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
    if (!block) return nullptr;
    QvCopy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

HGLOBAL ClipTextBlock(std::string_view text) {
    return ClipBlock(ByteWriter().CString(text).View());
}

std::string ClipBlockBytes(HGLOBAL block) {
    if (!block) return "";
    // GlobalSize may exceed the size asked for, so extra bytes can follow the data.
    std::string bytes(GlobalSize(block), '\0');
    const void* const locked = GlobalLock(block);
    if (!locked) return "";
    QvCopy(bytes.data(), locked, bytes.size());
    GlobalUnlock(block);
    return bytes;
}

// The conversion through c_str() stops at the first NUL.
std::string ClipBlockText(HGLOBAL block) { return ClipBlockBytes(block).c_str(); }
