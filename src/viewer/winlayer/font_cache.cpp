#include "viewer/winlayer/font_cache.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "viewer/records/viewer.h"
#include "viewer/winlayer/font_format.h"
#include "viewer/winlayer/units.h"

namespace {

// A damaged format must not make the system render glyphs of gigabytes.
constexpr int32_t kMaxFontSize = 512;

int32_t Bounded(int32_t size) { return std::clamp(size, -kMaxFontSize, kMaxFontSize); }

int HeightInPixels(const Viewer& viewer, const FontRecord& format) {
    const int32_t height = Bounded(format.attributes.height);
    const int points = format.flags & kFontSmall ? std::abs(height) * 3 / 4 : std::abs(height);
    const int pixels =
        MulDiv(viewer.device.dpi.y, points * viewer.zoom, kPointsPerInch * kNormalZoom);
    return std::max(pixels, 1) * (height < 0 ? -1 : 1);
}

LOGFONTA MakeLogFont(const FontAttributes& attributes, const std::string& faceName) {
    LOGFONTA font{.lfHeight = attributes.height,
                  .lfWidth = Bounded(attributes.width),
                  .lfEscapement = attributes.escapement,
                  .lfOrientation = attributes.orientation,
                  .lfWeight = attributes.weight,
                  .lfItalic = attributes.italic,
                  .lfUnderline = attributes.underline,
                  .lfStrikeOut = attributes.strikeOut,
                  .lfCharSet = attributes.charSet,
                  .lfOutPrecision = attributes.outPrecision,
                  .lfClipPrecision = attributes.clipPrecision,
                  .lfQuality = attributes.quality,
                  .lfPitchAndFamily = attributes.pitchAndFamily,
                  .lfFaceName = {}};
    faceName.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

// Asks for the installed face as it describes itself, so that the mapper does not pick another.
int CALLBACK FontEnumFirstProc(const LOGFONTA* installed, const TEXTMETRICA*, DWORD, LPARAM data) {
    LOGFONTA& font = *reinterpret_cast<LOGFONTA*>(data);
    font.lfCharSet = installed->lfCharSet;
    font.lfOutPrecision = installed->lfOutPrecision;
    font.lfClipPrecision = installed->lfClipPrecision;
    font.lfQuality = installed->lfQuality;
    font.lfPitchAndFamily = installed->lfPitchAndFamily;
    return 0;
}

}  // namespace

GdiPtr<HFONT> FontCreate(Viewer& viewer, int fontId, FontRecord& format) {
    std::string faceName;
    if (!FontGetAttrs(viewer, fontId, format, &faceName)) return nullptr;
    format.attributes.height = HeightInPixels(viewer, format);
    LOGFONTA font = MakeLogFont(format.attributes, faceName);
    if (!faceName.empty()) {
        EnumFontFamiliesA(viewer.device.dc, font.lfFaceName, FontEnumFirstProc,
                          reinterpret_cast<LPARAM>(&font));
    }
    return GdiPtr<HFONT>(CreateFontIndirectA(&font));
}

CachedFont* FontCache::Use(Viewer& viewer, int fontId) {
    const auto cached = std::ranges::find(fonts_, fontId, &CachedFont::id);
    if (cached != fonts_.end()) {
        std::rotate(cached, cached + 1, fonts_.end());
        return &fonts_.back();
    }
    CachedFont font{.id = fontId};
    font.handle = FontCreate(viewer, fontId, font.format);
    if (!font.handle) return nullptr;
    if (fonts_.size() == kCapacity) fonts_.erase(fonts_.begin());
    return &fonts_.emplace_back(std::move(font));
}
