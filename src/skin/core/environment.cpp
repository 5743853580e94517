/*
 * Holds the module-wide options, resource module and display settings, and offers helpers that
 * depend on them. SubReadSystemColors refreshes the settings and passes the two system colours to
 * SubUseSystemColors, which derives the grays. The high-contrast flag read there also affects
 * later font conversions in SubPointsToPixels.
 */
#include "skin/core/environment.h"

namespace {

constexpr int kPointsPerInch = 72;
constexpr int kHighContrastExtraPoints = 2;
constexpr int kMaxStringLength = 4096;

DWORD currentOptions = 0;
HINSTANCE resourceModule = nullptr;
SubSystemLook systemLook;

// The extra points follow the sign, so the size grows either way, and 0 stays 0 to keep its
// meaning of a default size. At 96 pixels per inch, -8 points become -11 pixels, or -13 in high
// contrast.
LONG ToPixels(LONG points, int pixelsPerInch) {
    if (systemLook.highContrast && points != 0) {
        points += points > 0 ? kHighContrastExtraPoints : -kHighContrastExtraPoints;
    }
    return MulDiv(points, pixelsPerInch, kPointsPerInch);
}

}  // namespace

void SubSetOptions(DWORD options) { currentOptions = options & ~DWORD{kSubReserved}; }
DWORD SubGetOptions() { return currentOptions; }
bool SubHasOption(DWORD bits) { return (currentOptions & bits) != 0; }

HINSTANCE SubGetResourceModule() { return resourceModule; }
void SubSetResourceModule(HINSTANCE module) { resourceModule = module; }

std::string SubLoadString(int id) {
    if (!resourceModule) return {};
    std::string text(kMaxStringLength, '\0');
    // LoadString returns the length without the terminator, or 0 if the string is missing. Longer
    // strings are cut at 4095 characters.
    text.resize(LoadString(resourceModule, id, text.data(), kMaxStringLength));
    text.shrink_to_fit();
    return text;
}

SubSystemLook& SubSystem() { return systemLook; }

void SubReadSystemColors() {
    HIGHCONTRAST contrast{};
    contrast.cbSize = sizeof contrast;
    // If the query fails, the flag keeps its previous value.
    if (SystemParametersInfo(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)) {
        systemLook.highContrast = (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    }
    systemLook.slowMachine = GetSystemMetrics(SM_SLOWMACHINE) != 0;
    SubUseSystemColors(GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW));
}

void SubUseSystemColors(COLORREF windowText, COLORREF window) {
    systemLook.windowText = windowText;
    systemLook.window = window;
    // With black text on a white window, the grays come out as 191, 159 and 95 per channel.
    systemLook.lightGray = SubBlendColors(window, windowText, 6);
    systemLook.middleGray = SubBlendColors(window, windowText, 5);
    systemLook.darkGray = SubBlendColors(window, windowText, 3);
}

COLORREF SubBlendColors(COLORREF first, COLORREF second, int eighths) {
    const auto mix = [eighths](int a, int b) { return (a * eighths + b * (8 - eighths)) / 8; };
    return PALETTERGB(mix(GetRValue(first), GetRValue(second)),
                      mix(GetGValue(first), GetGValue(second)),
                      mix(GetBValue(first), GetBValue(second)));
}

// Converts in place, so a second call on the same font would scale it again.
void SubPointsToPixels(HDC dc, LOGFONT* font) {
    if (!dc || !font) return;
    font->lfHeight = ToPixels(font->lfHeight, GetDeviceCaps(dc, LOGPIXELSY));
    font->lfWidth = ToPixels(font->lfWidth, GetDeviceCaps(dc, LOGPIXELSX));
}
