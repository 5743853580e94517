/*
 * Turns the reference in a topic into an object ready to draw. The container is either embedded in
 * the reference or read from the title; the variant that suits the device is expanded, then given
 * a GDI handle and a size. Failures on the way travel as a null picture, which BitmapLoad turns
 * into an empty object with the size of the error box. Cache and objects share a picture, so one
 * dropped from the cache lives on while an object holds it.
 */
#include <algorithm>
#include <new>
#include <string>

#include "engine/title/baggage.h"
#include "viewer/bitmap/bitmap_cache.h"
#include "viewer/bitmap/bitmap_object.h"
#include "viewer/bitmap/picture_gdi.h"
#include "viewer/records/viewer.h"
#include "viewer/winlayer/error_box.h"

namespace {

constexpr int16_t kStoredPictureKind = 0;

using SharedPicture = std::shared_ptr<const Picture>;

// A picture may be large enough to exhaust memory; the topic is then shown without it.
SharedPicture ExpandFor(HDC dc, ByteSpan container) try {
    // The variant is a view into the container, which must therefore stay alive until the
    // expansion is done.
    const auto variant = BitmapChooseVariant(container, PictureDeviceOf(dc));
    auto picture = variant ? BitmapExpand(*variant) : std::nullopt;
    return picture ? std::make_shared<const Picture>(std::move(*picture)) : nullptr;
} catch (const std::bad_alloc&) {
    return nullptr;
}

std::optional<Bytes> ReadWholeFile(const Viewer& viewer, std::string_view name, Status& error) {
    return BaggageReadRange(viewer.title, name, true, 0, 0, nullptr, &error);
}

SharedPicture ReadStoredPicture(const Viewer& viewer, int number) {
    const std::string name = "bm" + std::to_string(number);
    Status error = kOk;
    auto container = ReadWholeFile(viewer, "|" + name, error);
    // Picture 7 is sought as "|bm7" and then as "bm7"; an error other than a missing file ends the
    // search.
    if (error == kErrFileNotFound) container = ReadWholeFile(viewer, name, error);
    return container ? ExpandFor(viewer.device.dc, *container) : nullptr;
}

SharedPicture CachedPicture(Viewer& viewer, int number) {
    if (!viewer.bitmapCache) viewer.bitmapCache = std::make_shared<BitmapCache>();
    if (const auto* slot = viewer.bitmapCache->Use(number)) return slot->picture;
    SharedPicture picture = ReadStoredPicture(viewer, number);
    // Added only after Use has missed, so a number never takes two slots. Failures are not
    // remembered and are read again next time.
    if (picture) viewer.bitmapCache->Add(number, picture);
    return picture;
}

// An object with its picture, if that can be had, but no handles yet.
BitmapObject FindPicture(Viewer& viewer, ByteReader reference) {
    BitmapObject object;
    if (reference.I16() != kStoredPictureKind) {
        // An embedded picture keeps kUncachedPicture as its number; the cache holds no negative
        // numbers, so it gets no cached rendering.
        object.picture = ExpandFor(viewer.device.dc, reference.Rest());
        return object;
    }
    const int number = reference.I16();
    if (!reference.Ok() || number < 0) return object;
    // The variant depends on the device, so a picture for the printer neither comes from the cache
    // nor enters it.
    if (viewer.flags.printing) {
        object.picture = ReadStoredPicture(viewer, number);
    } else {
        object.picture = CachedPicture(viewer, number);
        object.number = number;
    }
    return object;
}

bool CreateHandle(HDC dc, BitmapObject& object) {
    if (object.picture->type == PictureType::kMetafile) {
        object.metafile = PictureCreateMetafile(*object.picture);
    } else {
        object.bitmap = PictureCreateBitmap(dc, *object.picture);
    }
    return object.metafile || object.bitmap;
}

// A metafile may state no extents; its hotspots then stay as they are.
int Scale(int value, int displaySize, int sourceSize) {
    // An x of 50 in a picture 200 wide that is shown 400 wide becomes 100. MulDiv would return -1
    // for a zero divisor, hence the test.
    const int scaled = sourceSize != 0 ? MulDiv(value, displaySize, sourceSize) : value;
    return std::clamp(scaled, -kMaxObjectExtent, kMaxObjectExtent);
}

}  // namespace

BitmapObject BitmapLoad(Viewer& viewer, ByteSpan reference) {
    BitmapObject object = FindPicture(viewer, reference);
    if (object.picture && CreateHandle(viewer.device.dc, object)) {
        object.size = PictureDisplaySize(viewer.device.dc, *object.picture);
    } else {
        // Also drops a picture whose handle could not be made, since BitmapDraw takes a picture
        // without a handle for a drawable one.
        object = {};
        object.size = EmbedErrorBoxSize(viewer, "");
    }
    return object;
}

PictureHotspots BitmapGetHotspots(const BitmapObject& object) {
    if (!object.picture) return {};
    const Picture& source = *object.picture;
    // A copy, because the picture is shared and its own hotspots must stay in source units.
    PictureHotspots hotspots = source.hotspots;
    for (PictureHotspot& entry : hotspots.entries) {
        entry.x = Scale(entry.x, object.size.cx, source.width);
        entry.y = Scale(entry.y, object.size.cy, source.height);
        entry.width = std::max(0, Scale(entry.width, object.size.cx, source.width));
        entry.height = std::max(0, Scale(entry.height, object.size.cy, source.height));
    }
    return hotspots;
}
