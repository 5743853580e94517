// The module's cache of bitmap cells and fonts, so that painting never loads a resource twice.
// An entry stays while a reference holds it, and after that until it is released or purged.
// The cache objects have no state: make one wherever it is needed.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

struct CSubGdiEntry;

// Keeps an entry in the cache. A failed acquisition leaves it as it was.
class CSubGdiRef {
protected:
    friend class CSubGdiCache;

    HGDIOBJ Object() const;

private:
    std::shared_ptr<CSubGdiEntry> entry_;
    size_t index_ = 0;
};

class CSubBitmapRef : public CSubGdiRef {
public:
    // Null when unbound.
    HBITMAP GetBitmap() const { return static_cast<HBITMAP>(Object()); }
};

class CSubFontRef : public CSubGdiRef {
public:
    // Null when unbound.
    HFONT GetFont() const { return static_cast<HFONT>(Object()); }
};

// What the caches of both kinds share: one map of entries.
class CSubGdiCache {
protected:
    // Binds `ref` to one object of the entry under `key`; false when there is no such object.
    static bool Acquire(const std::string& key, size_t index, CSubGdiRef& ref);
    // Deletes the entry unless a reference holds it.
    static void Release(const std::string& key);
};

struct SubBitmapRequest {
    HDC dc = nullptr;  // gives the cells their colour format
    int id = 0;
    int index = 0;  // row by row
    int across = 1;
    int down = 1;
    int count = 0;  // 0 for all cells of the grid
};

// A bitmap is cut by the grid of its first request, so each must always be asked for with the same.
class CSubBitmapCache : CSubGdiCache {
public:
    // False when the resource is missing or has no such cell.
    bool AcquireCell(HDC dc, int id, int index, int across, int down, int count,
                     CSubBitmapRef& ref) const;
    bool AcquireRequest(const SubBitmapRequest& request, CSubBitmapRef& ref) const;
    void ReleaseBitmap(int id) const;
};

// Fonts are described in pixels here.
class CSubFontCache : CSubGdiCache {
public:
    bool AcquireFont(const LOGFONT& font, CSubFontRef& ref) const;
    void ReleaseFont(const LOGFONT& font) const;
};

// One cell of a strip of `cells` in a row; unbound when it is missing.
CSubBitmapRef SubStripCell(HDC dc, int id, int index = 0, int cells = 1);

enum class SubGdiKind { kAll = 0, kBitmap = 1, kFont = 2 };

// Deletes the unreferenced entries that were last acquired before the tick `cutOff`; with 0,
// whenever that was.
void SubPurgeGdiCache(DWORD cutOff, SubGdiKind kind = SubGdiKind::kAll);
