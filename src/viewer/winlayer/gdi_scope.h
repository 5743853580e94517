// Owners for the GDI objects and device-context states that the viewer makes while it draws.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
    void operator()(HMETAFILE metafile) const { DeleteMetaFile(metafile); }
    void operator()(HDC memoryDc) const { DeleteDC(memoryDc); }
};

// Owns a pen, brush, font, bitmap, palette, metafile or memory device context. An object must
// outlive the context, or the SavedDcState, under which it is selected.
template <typename Handle>
using GdiPtr = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

// Undoes every change that its scope makes to a device context.
class SavedDcState {
public:
    explicit SavedDcState(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
    ~SavedDcState() {
        if (level_ != 0) RestoreDC(dc_, level_);
    }
    SavedDcState(const SavedDcState&) = delete;
    SavedDcState& operator=(const SavedDcState&) = delete;

private:
    HDC dc_;
    int level_;
};
