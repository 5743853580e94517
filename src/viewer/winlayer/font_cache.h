// The Windows fonts that a viewer used last, each with what has been measured of it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/title/font_record.h"
#include "viewer/records/current_font.h"
#include "viewer/winlayer/gdi_scope.h"

struct Viewer;

struct CachedFont {
    int id = kNoFont;
    GdiPtr<HFONT> handle{};
    FontRecord format{};  // with its styles applied, and its height in pixels

    // Read when they are first needed: asking the device at every change of font is slow.
    std::shared_ptr<const CharWidths> widths{};
    std::shared_ptr<const KerningTable> kerning{};
};

class FontCache {
public:
    static constexpr size_t kCapacity = 5;

    // The font, created in place of the least recently used one when it is not cached; null when
    // that fails. Valid until the next call.
    CachedFont* Use(Viewer& viewer, int fontId);

private:
    std::vector<CachedFont> fonts_;  // the most recently used last
};

// Creates the font for the viewer's device and zoom; `format` receives what it was made from.
GdiPtr<HFONT> FontCreate(Viewer& viewer, int fontId, FontRecord& format);
