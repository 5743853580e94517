// Helpers for the captions of controls.
#pragma once

#include <windows.h>

#include <string>

// The text without the marks of its access keys.
std::string SubStripAmpersand(std::string text);

// The bolder form of a font, for the caption of a default button.
LOGFONT SubBoldFont(LOGFONT font);

// Draws a text with DrawText, `offset` away from `rect`.
void SubDrawText(HDC dc, const std::string& text, const RECT& rect, UINT format, COLORREF color,
                 POINT offset = {});
