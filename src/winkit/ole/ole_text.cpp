#include "winkit/ole/ole_text.h"

#include <algorithm>

std::wstring Widen(std::string_view text) {
    // No code page makes more wide characters than there are bytes.
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string Narrow(const wchar_t* text) {
    if (!text) return {};
    const auto convert = [&](char* buffer, int room) {
        return WideCharToMultiByte(CP_ACP, 0, text, lstrlenW(text), buffer, room, nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), static_cast<int>(narrow.size()));
    return narrow;
}

LPOLESTR NewTaskString(const std::wstring& text) {
    const size_t count = text.size() + 1;
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(count * sizeof(wchar_t)));
    if (copy) std::copy_n(text.c_str(), count, copy);
    return copy;
}

std::string GuidText(REFGUID guid) {
    wchar_t text[sizeof "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"] = {};
    StringFromGUID2(guid, text, ARRAYSIZE(text));
    return Narrow(text);
}
