/*
 * Gathers the bytes of one clipboard format and turns them into a memory block at the end.
 * Characters pass through the map of their font's face on the way in, and fonts are noted as they
 * are used.
 */
#include "viewer/output/out_buf.h"

#include <algorithm>
#include <new>

#include "engine/title/font_table.h"
#include "viewer/records/viewer.h"
#include "viewer/winlayer/clip_items.h"
#include "viewer/winlayer/font_format.h"

namespace {

const CharTable* CharMapOf(const FontTable& table, size_t fontId) {
    // A negative id becomes a huge size_t and so fails this test too.
    if (fontId >= table.formats.size()) return nullptr;
    const size_t face = table.formats[fontId].faceIndex;
    return face < table.charMaps.size() ? table.charMaps[face] : nullptr;
}

}  // namespace

std::string OutBufMapChars(const FontTable& table, std::string_view text, int fontId) {
    std::string mapped(text);
    const CharTable* map = CharMapOf(table, fontId);
    if (!map) return mapped;
    for (char& c : mapped) {
        // A NUL would cut off all that follows on the clipboard.
        const uint8_t replacement = map->entries[static_cast<uint8_t>(c)].code;
        if (replacement != 0) c = static_cast<char>(replacement);
    }
    return mapped;
}

std::optional<FontRecord> OutBufAddFont(OutBuf& out, int fontId) {
    FontRecord font;
    std::string face;
    if (!FontGetAttrs(out.viewer, fontId, font, &face)) return std::nullopt;
    // Each id is listed once, and only after it resolved: 4, 2, 4 leaves 4, 2.
    if (std::ranges::count(out.fontIds, fontId) == 0) out.fontIds.push_back(fontId);
    return font;
}

void CopyTextRun(OutBuf& out, std::string_view run, int fontId) {
    const FontTable* table = out.viewer.fontTable;
    out.bytes += table ? OutBufMapChars(*table, run, fontId) : std::string(run);
}

HGLOBAL OutBufFinish(const OutBuf& out) {
    if (out.bytes.empty()) return nullptr;
    const HGLOBAL block = ClipTextBlock(out.bytes);
    // Thrown, because null already means that there was nothing to copy.
    if (!block) throw std::bad_alloc();
    return block;
}
