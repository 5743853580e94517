// Keeps the stored pictures that a viewer used last, so that scrolling does not read and expand
// them again and repainting one is a single block transfer.
#pragma once

#include <windows.h>

#include <list>
#include <memory>

#include "viewer/bitmap/picture.h"
#include "viewer/winlayer/gdi_scope.h"

// A picture as it was last drawn, which holds as long as the viewer's colours stay the same.
struct PictureRendering {
    GdiPtr<HBITMAP> bitmap;
    COLORREF textColor = 0;
    COLORREF backColor = 0;
};

struct BitmapCache {
    static constexpr size_t kSlotCount = 5;

    struct Slot {
        int number = 0;
        std::shared_ptr<const Picture> picture;
        PictureRendering rendering = {};
    };

    // Null when the picture is not cached. Only Use counts as a use of it.
    Slot* Find(int number);
    Slot* Use(int number);

    // Drops the least recently used picture when all slots are taken.
    void Add(int number, std::shared_ptr<const Picture> picture);

private:
    std::list<Slot> slots_;  // the most recently used first
};
