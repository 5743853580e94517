// Owners of GDI objects and device contexts: each releases what it took when its scope ends.
// Declare an object before the SavedDc or Selection that selects it, so that it is out of the
// device context again by the time it is deleted.
#pragma once

#include <windows.h>

#include <utility>

#include "winkit/pinned.h"

namespace winkit {

// Sole owner of one GDI object. It is empty (false) when the object could not be created.
template <typename H>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(H adopted) : handle_(adopted) {}
    GdiObject(GdiObject&& other) noexcept : handle_(other.Release()) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~GdiObject() { Reset(); }

    H Handle() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    // Hands the object to the caller, who must delete it.
    [[nodiscard]] H Release() { return std::exchange(handle_, nullptr); }

    void Reset(H adopted = nullptr) {
        if (const H old = std::exchange(handle_, adopted)) DeleteObject(old);
    }

private:
    H handle_ = nullptr;
};

using Palette = GdiObject<HPALETTE>;

class Brush : public GdiObject<HBRUSH> {
public:
    using GdiObject::GdiObject;
    explicit Brush(COLORREF color) : GdiObject(CreateSolidBrush(color)) {}
};

class Pen : public GdiObject<HPEN> {
public:
    using GdiObject::GdiObject;
    explicit Pen(COLORREF color, int width = 1) : GdiObject(CreatePen(PS_SOLID, width, color)) {}
};

class Font : public GdiObject<HFONT> {
public:
    using GdiObject::GdiObject;
    explicit Font(const LOGFONTA& description) : GdiObject(CreateFontIndirectA(&description)) {}
};

class Region : public GdiObject<HRGN> {
public:
    using GdiObject::GdiObject;
    explicit Region(const RECT& rect) : GdiObject(CreateRectRgnIndirect(&rect)) {}
};

// The size in pixels of any bitmap; 0 by 0 for none.
inline SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (bitmap) GetObjectA(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

class Bitmap : public GdiObject<HBITMAP> {
public:
    using GdiObject::GdiObject;
    // A bitmap with the colour format of `dc`.
    Bitmap(HDC dc, int width, int height) : GdiObject(CreateCompatibleBitmap(dc, width, height)) {}

    SIZE Size() const { return BitmapSize(Handle()); }
};

// Puts back every selection, colour, mode and clipping region of a device context.
class SavedDc : Pinned {
public:
    explicit SavedDc(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    ~SavedDc() {
        if (state_ != 0) RestoreDC(dc_, state_);
    }

private:
    HDC dc_;
    int state_;
};

// Keeps one pen, brush, font or bitmap selected. A null object selects nothing.
class Selection : Pinned {
public:
    Selection(HDC dc, HGDIOBJ object)
        : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~Selection() {
        if (previous_) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The device context of a window's client area, or of the screen for a null window.
class ClientDc : Pinned {
public:
    explicit ClientDc(HWND window) : ClientDc(window, GetDC(window)) {}
    ~ClientDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }

    HDC Handle() const { return dc_; }

protected:
    ClientDc(HWND window, HDC dc) : window_(window), dc_(dc) {}

private:
    HWND window_;
    HDC dc_;
};

// The device context of a whole window, frame included.
class WindowDc : public ClientDc {
public:
    explicit WindowDc(HWND window) : ClientDc(window, GetWindowDC(window)) {}
};

// The device context for answering WM_PAINT.
class PaintDc : Pinned {
public:
    explicit PaintDc(HWND window) : window_(window) { BeginPaint(window, &paint_); }
    ~PaintDc() { EndPaint(window_, &paint_); }

    HDC Handle() const { return paint_.hdc; }
    const RECT& UpdateRect() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

// A memory device context like `model` (the screen when null) that draws on `bitmap`, if given.
// The bitmap stays the caller's.
class MemoryDc : Pinned {
public:
    explicit MemoryDc(HDC model, HBITMAP bitmap = nullptr) : dc_(CreateCompatibleDC(model)) {
        if (dc_ && bitmap) SelectObject(dc_, bitmap);
    }
    ~MemoryDc() {
        if (dc_) DeleteDC(dc_);
    }

    HDC Handle() const { return dc_; }

private:
    HDC dc_;
};

inline void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
    const Brush brush(color);
    FillRect(dc, &rect, brush.Handle());
}

}  // namespace winkit
