#include "viewer/winlayer/font_layer.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/title/font_table.h"
#include "viewer/records/viewer.h"
#include "viewer/winlayer/font_cache.h"
#include "viewer/winlayer/kerning_table.h"
#include "viewer/winlayer/units.h"

namespace {

void SelectSystemFont(Viewer& viewer) {
    SelectObject(viewer.device.dc, GetStockObject(SYSTEM_FONT));
    viewer.font = {};
    GetTextMetricsA(viewer.device.dc, &viewer.font.metrics);
}

void SelectColors(const Viewer& viewer, const FontRecord& format) {
    const HDC dc = viewer.device.dc;
    const bool ownTextColor =
        format.textColor != kViewerColor &&
        GetNearestColor(dc, format.textColor) != GetNearestColor(dc, viewer.backColor);
    SetTextColor(dc, ownTextColor ? format.textColor : viewer.textColor);
    SetBkColor(dc, format.backColor != kViewerColor ? format.backColor : viewer.backColor);
}

std::shared_ptr<const CharWidths> ReadCharWidths(HDC dc) {
    auto widths = std::make_shared<CharWidths>();
    return GetCharWidthA(dc, 0, widths->size() - 1, widths->data()) ? widths : nullptr;
}

bool IsKerned(const Viewer& viewer, const CachedFont& font) {
    const int threshold = MulDiv(viewer.device.dpi.y, viewer.kerningThreshold, kPointsPerInch);
    return font.widths && std::abs(font.format.attributes.height) > threshold;
}

// Requires the font to be selected into the viewer's context.
CurrentFont Describe(const Viewer& viewer, CachedFont& font) {
    const HDC dc = viewer.device.dc;
    const POINT dpi = viewer.device.dpi;
    if (!font.widths) font.widths = ReadCharWidths(dc);
    const bool kerned = IsKerned(viewer, font);
    if (kerned && !font.kerning) font.kerning = std::make_shared<KerningTable>(dc);

    CurrentFont current{.id = font.id,
                        .scriptOffset = MulDiv(dpi.y, font.format.verticalOffset * viewer.zoom,
                                               kHalfPointsPerInch * kNormalZoom),
                        .spacing = MulDiv(dpi.x, font.format.spacing, kTwipsPerInch),
                        .widths = font.widths,
                        .kerning = kerned ? font.kerning : nullptr};
    GetTextMetricsA(dc, &current.metrics);
    return current;
}

int64_t MeasureOnDevice(const Viewer& viewer, std::string_view text, std::span<int> advances) {
    if (!advances.empty()) advances.front() = kNoAdvances;
    SIZE size{};
    GetTextExtentPointA(viewer.device.dc, text.data(), text.size(), &size);
    return int64_t{size.cx} - viewer.font.metrics.tmOverhang;
}

int64_t MeasureByTable(const CurrentFont& font, std::string_view text, std::span<int> advances) {
    const int extra = font.spacing - font.metrics.tmOverhang;
    int64_t width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        int advance = (*font.widths)[static_cast<uint8_t>(text[i])] + extra;
        if (!advances.empty()) {
            const bool paired = font.kerning && i + 1 < text.size();
            if (paired) advance += font.kerning->Amount(text[i], text[i + 1]);
            advances[i] = advance;
        }
        width += advance;
    }
    return width;
}

}  // namespace

bool FontSelect(Viewer& viewer, int fontId) try {
    fontId = std::max(fontId, 0);
    if (fontId == viewer.font.id) return false;
    if (!viewer.fontTable || viewer.fontTable->formats.empty()) {
        SelectSystemFont(viewer);
        return true;
    }
    if (!viewer.fontCache) viewer.fontCache = std::make_shared<FontCache>();
    CachedFont* font = viewer.fontCache->Use(viewer, fontId);
    if (!font) return false;
    SelectColors(viewer, font->format);
    SelectObject(viewer.device.dc, font->handle.get());
    viewer.font = Describe(viewer, *font);
    return true;
} catch (const std::bad_alloc&) {
    FontForget(viewer);
    return false;
}

void FontForget(Viewer& viewer) {
    viewer.font.id = kNoFont;
    viewer.font.scriptOffset = 0;
}

void FontCacheFlush(Viewer& viewer) {
    if (viewer.device.dc) SelectObject(viewer.device.dc, GetStockObject(SYSTEM_FONT));
    FontForget(viewer);
    viewer.fontCache.reset();
}

int MeasureTextRun(Viewer& viewer, std::string_view text, std::span<int> advances) {
    if (text.empty()) return 0;
    const int64_t width = viewer.font.widths ? MeasureByTable(viewer.font, text, advances)
                                             : MeasureOnDevice(viewer, text, advances);
    return static_cast<int>(std::clamp<int64_t>(width, 0, kMaxRunWidth));
}
