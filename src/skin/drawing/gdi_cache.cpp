#include "skin/drawing/gdi_cache.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "skin/core/environment.h"
#include "skin/core/ticks.h"
#include "skin/drawing/bitmap_strip.h"
#include "winkit/gdi.h"

using GdiObjects = std::vector<winkit::GdiObject<HGDIOBJ>>;

struct CSubGdiEntry {
    SubGdiKind kind;
    GdiObjects objects;
    DWORD lastUse;
};

namespace {

using EntryPtr = std::shared_ptr<CSubGdiEntry>;

std::unordered_map<std::string, EntryPtr> entries;

bool IsReferenced(const EntryPtr& entry) { return entry.use_count() > 1; }

std::string MakeKey(int bitmapId) { return std::to_string(bitmapId); }

std::string MakeKey(const LOGFONT& font) {
    std::string key(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    const LONG numbers[] = {font.lfHeight,        font.lfWidth,         font.lfEscapement,
                            font.lfOrientation,   font.lfWeight,        font.lfItalic,
                            font.lfUnderline,     font.lfStrikeOut,     font.lfCharSet,
                            font.lfOutPrecision,  font.lfClipPrecision, font.lfQuality,
                            font.lfPitchAndFamily};
    for (const LONG number : numbers) key += ',' + std::to_string(number);
    return key;
}

GdiObjects CreateObjects(const SubBitmapRequest& request) {
    const CSubBitmapStrip strip(SubGetResourceModule(), request.id, request.across, request.down,
                                request.dc);
    if (strip.IsEmpty()) return {};
    const int count = request.count != 0 ? request.count : request.across * request.down;
    GdiObjects cells;
    for (int index = 0; index < count; ++index) {
        winkit::Bitmap cell = strip.CutCellAt(request.dc, index);
        if (!cell) break;
        cells.emplace_back(cell.Release());
    }
    if (static_cast<size_t>(request.index) >= cells.size()) cells.clear();
    return cells;
}

GdiObjects CreateObjects(const LOGFONT& description) {
    GdiObjects objects;
    if (winkit::Font font{description}) objects.emplace_back(font.Release());
    return objects;
}

// Creates the entry of a request that has none, if its objects can be made.
template <typename Request>
void AddEntry(const std::string& key, SubGdiKind kind, const Request& request) {
    if (entries.contains(key)) return;
    GdiObjects objects = CreateObjects(request);
    if (objects.empty()) return;
    entries.emplace(key, std::make_shared<CSubGdiEntry>(kind, std::move(objects), GetTickCount()));
}

}  // namespace

HGDIOBJ CSubGdiRef::Object() const { return entry_ ? entry_->objects[index_].Handle() : nullptr; }

bool CSubGdiCache::Acquire(const std::string& key, size_t index, CSubGdiRef& ref) {
    const auto found = entries.find(key);
    if (found == entries.end() || index >= found->second->objects.size()) return false;
    found->second->lastUse = GetTickCount();
    ref.entry_ = found->second;
    ref.index_ = index;
    return true;
}

void CSubGdiCache::Release(const std::string& key) {
    const auto found = entries.find(key);
    if (found != entries.end() && !IsReferenced(found->second)) entries.erase(found);
}

bool CSubBitmapCache::AcquireCell(HDC dc, int id, int index, int across, int down, int count,
                                  CSubBitmapRef& ref) const {
    return AcquireRequest({dc, id, index, across, down, count}, ref);
}

bool CSubBitmapCache::AcquireRequest(const SubBitmapRequest& request, CSubBitmapRef& ref) const {
    const std::string key = MakeKey(request.id);
    if (request.dc) AddEntry(key, SubGdiKind::kBitmap, request);
    return Acquire(key, static_cast<size_t>(request.index), ref);
}

void CSubBitmapCache::ReleaseBitmap(int id) const { Release(MakeKey(id)); }

bool CSubFontCache::AcquireFont(const LOGFONT& font, CSubFontRef& ref) const {
    const std::string key = MakeKey(font);
    AddEntry(key, SubGdiKind::kFont, font);
    return Acquire(key, 0, ref);
}

void CSubFontCache::ReleaseFont(const LOGFONT& font) const { Release(MakeKey(font)); }

CSubBitmapRef SubStripCell(HDC dc, int id, int index, int cells) {
    CSubBitmapRef ref;
    CSubBitmapCache().AcquireRequest({.dc = dc, .id = id, .index = index, .across = cells}, ref);
    return ref;
}

void SubPurgeGdiCache(DWORD cutOff, SubGdiKind kind) {
    std::erase_if(entries, [=](const auto& item) {
        const EntryPtr& entry = item.second;
        const bool ofKind = kind == SubGdiKind::kAll || kind == entry->kind;
        const bool old = cutOff == 0 || TicksBetween(entry->lastUse, cutOff) > 0;
        return ofKind && old && !IsReferenced(entry);
    });
}
