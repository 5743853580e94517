/*
 * Builds GDI logical palettes by writing colour entries out in the byte layout of a LOGPALETTE. A
 * copy reads the entries back and takes the same path, and a scope object selects a palette and
 * then restores the one before it.
 */
#include "viewer/imagewnd/palette.h"

#include <vector>

#include "bytes/bytes.h"

namespace {

constexpr uint16_t kPaletteVersion = 0x300;

}  // namespace

HPALETTE PaletteFromEntries(std::span<const PALETTEENTRY> entries) {
    if (entries.empty()) return nullptr;
    ByteWriter out;
    out.U16(kPaletteVersion).U16(static_cast<uint16_t>(entries.size()));
    for (const PALETTEENTRY& entry : entries)
        out.U8(entry.peRed).U8(entry.peGreen).U8(entry.peBlue).U8(entry.peFlags);
    return CreatePalette(reinterpret_cast<const LOGPALETTE*>(out.View().data()));
}

HPALETTE PaletteCopy(HPALETTE palette) {
    if (!palette) return nullptr;
    // With a null buffer the call just returns the number of entries, which sizes the vector for
    // the second call.
    std::vector<PALETTEENTRY> entries(GetPaletteEntries(palette, 0, 0, nullptr));
    GetPaletteEntries(palette, 0, entries.size(), entries.data());
    return PaletteFromEntries(entries);
}

RealizedPalette::RealizedPalette(HDC dc, HPALETTE palette)
    : dc_(dc), previous_(palette ? SelectPalette(dc, palette, TRUE) : nullptr) {
    // Null here means a null palette or a failed selection; the destructor then restores nothing.
    if (previous_) RealizePalette(dc);
}

RealizedPalette::~RealizedPalette() {
    if (previous_) SelectPalette(dc_, previous_, TRUE);
}
