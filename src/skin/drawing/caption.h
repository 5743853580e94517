// Helpers for the captions of controls.
#pragma once

#include <windows.h>

#include <string>

// The text without the marks of its access keys.
std::string SubStripAmpersand(std::string text);

// The text as DrawText must get it to show every ampersand.
std::string SubEscapeAmpersand(const std::string& text);

// The DrawText flags for a tab stop every `chars` characters. They take the place of DT_NOPREFIX
// and of all other flags of the second byte.
constexpr UINT SubTabFormat(int chars) { return DT_TABSTOP | (LOBYTE(chars) << 8); }

// The bolder form of a font, for the caption of a default button.
LOGFONT SubBoldFont(LOGFONT font);

// Draws a text with DrawText, `offset` away from `rect`.
void SubDrawText(HDC dc, const std::string& text, const RECT& rect, UINT format, COLORREF color,
                 POINT offset = {});
