// A picture of a topic, loaded for a viewer's device. All calls expect the viewer's device context
// to be acquired.
#pragma once

#include <windows.h>

#include <memory>

#include "bytes/bytes.h"
#include "viewer/bitmap/picture.h"
#include "viewer/winlayer/gdi_scope.h"

struct Viewer;

inline constexpr int kUncachedPicture = -1;

struct BitmapObject {
    int number = kUncachedPicture;           // by which the viewer's cache knows it
    std::shared_ptr<const Picture> picture;  // null when it cannot be shown
    GdiPtr<HBITMAP> bitmap;                  // one of the two handles, by the picture's type
    GdiPtr<HMETAFILE> metafile;
    SIZE size{};  // on the device; without a picture, that of the error box
};

// `reference` is the data of a picture object: a 16-bit kind, then for kind 0 the number of a
// stored picture and for any other the container itself. A picture that is missing or damaged still
// gives an object, which draws the error box.
BitmapObject BitmapLoad(Viewer& viewer, ByteSpan reference);

// The picture's hotspots, their rectangles scaled to the size on the device.
PictureHotspots BitmapGetHotspots(const BitmapObject& object);

// False when the error box was drawn in the picture's place.
bool BitmapDraw(const BitmapObject& object, Viewer& viewer, int x, int y, bool inverted);
