// Between our ANSI texts and the wide strings of OLE.
#pragma once

#include <ole2.h>

#include <string>
#include <string_view>

std::wstring Widen(std::string_view text);

// The text up to its first NUL; a null pointer, as OLE allows, is the empty text.
std::string Narrow(const wchar_t* text);

// A copy that the client frees with `CoTaskMemFree`; null when memory is short.
LPOLESTR NewTaskString(const std::wstring& text);

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
std::string GuidText(REFGUID guid);
