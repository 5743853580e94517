/*
 * Expands the first variant of a stored picture, keeps it as a DIB or a metafile behind one opaque
 * handle, and passes its hotspots to the window. Loading has to settle the display size first,
 * because metafile hotspots are scaled to it. Drawing and freeing take the same handle back and
 * hand DIBs on to the DIB handler; metafiles are played here.
 */
#include "viewer/imagewnd/stored_image.h"

#include <memory>
#include <utility>

#include "viewer/bitmap/picture_gdi.h"
#include "viewer/imagewnd/dib_image.h"
#include "viewer/imagewnd/image_hotspots.h"

namespace {

// The text of a jump or popup follows a flag byte and a 32-bit value, and one spare byte follows
// it.
constexpr size_t kTargetPrefixSize = 5;
constexpr size_t kMaxTargetSize = 0xFFFF;

// Either a DIB or a metafile.
struct StoredImage {
    // Null for a metafile, which is how drawing tells the two apart.
    ImageHandle dib = nullptr;
    GdiPtr<HMETAFILE> metafile;
    int mappingMode = 0;
    SIZE extents{};
};

// By-value jumps and popups become kOther here, so TargetData gives them an empty target instead
// of reading their value as an offset.
HotspotKind KindInImage(uint8_t command) {
    const HotspotKind kind = HotspotKindOf(command);
    const bool byValue = kind == HotspotKind::kJumpByValue || kind == HotspotKind::kPopupByValue;
    return byValue ? HotspotKind::kOther : kind;
}

// The prefix, the text, its NUL and the spare bytes; zeros stand for what the data lacks of these.
std::optional<Bytes> TextTarget(ByteReader in, int32_t offset, size_t prefixSize, size_t spare) {
    // The reader is a copy, so each lookup seeks from the start of the same data.
    in.Seek(offset);
    const ByteSpan rest = in.Rest();
    if (!in.Ok() || rest.size() <= prefixSize) return std::nullopt;
    // With a prefix of 5, the text "abc" and one spare byte, the NUL is found at 8 and the size is
    // 10. The search starts after the prefix, whose bytes may be zero themselves. If no NUL is
    // found, the text runs to the end of the data and the resize below supplies the NUL.
    const size_t size = std::min(AsText(rest).find('\0', prefixSize), rest.size()) + 1 + spare;
    if (size > kMaxTargetSize) return std::nullopt;
    Bytes target(rest.begin(), rest.begin() + std::min(size, rest.size()));
    target.resize(size);
    return target;
}

// Nullopt means that the text could not be taken and the hotspot is dropped; empty bytes mean a
// hotspot that has no target data but is still added.
std::optional<Bytes> TargetData(const PictureHotspot& entry, ByteSpan data) {
    switch (KindInImage(entry.type)) {
        case HotspotKind::kMacro: return TextTarget(data, entry.value, 0, 0);
        case HotspotKind::kJumpByText:
        case HotspotKind::kPopupByText: return TextTarget(data, entry.value, kTargetPrefixSize, 1);
        case HotspotKind::kJump:
        case HotspotKind::kPopup: return ByteWriter().I32(entry.value).Release();
        default: return Bytes{};
    }
}

// The hotspots of a metafile are in the units of its extents.
RECT EntryBounds(const PictureHotspot& entry, const StoredImage& image, SIZE display) {
    // The product is taken in 64 bits, so that large metafile units do not overflow. A DIB leaves
    // the extents at zero, and its values pass through unchanged.
    const auto scale = [](int value, LONG shown, LONG extent) -> LONG {
        return extent != 0 ? int64_t{value} * shown / extent : value;
    };
    const auto x = [&](int value) { return scale(value, display.cx, image.extents.cx); };
    const auto y = [&](int value) { return scale(value, display.cy, image.extents.cy); };
    // Both edges are scaled, not the width, so that neighbours still meet after rounding. At half
    // size, x 3 and width 3 give 1 to 3; a scaled width would end at 2.
    return {x(entry.x), y(entry.y), x(entry.x + entry.width), y(entry.y + entry.height)};
}

void ImageWindowAddStoredHotspots(HWND window, const PictureHotspots& hotspots,
                                  const StoredImage& image, SIZE display) {
    if (hotspots.entries.empty()) return;
    // The count announced includes entries that may be skipped below for want of a target.
    if (!ImageWindowBeginHotspots(window, std::ssize(hotspots.entries), display)) return;
    for (const PictureHotspot& entry : hotspots.entries) {
        const std::optional<Bytes> target = TargetData(entry, hotspots.data);
        if (!target) continue;
        ImageWindowAddHotspot(window, entry.type == kPictureRegionType,
                              EntryBounds(entry, image, display), KindInImage(entry.type), *target);
    }
}

bool StoredMetafileCreate(StoredImage& image, const Picture& picture, const ImageLoadBlock& block) {
    image.metafile = PictureCreateMetafile(picture);
    image.mappingMode = picture.mappingMode;
    image.extents = {picture.width, picture.height};
    *block.displaySize =
        MetafileDisplaySize(block.dc, image.mappingMode, image.extents, HimetricRounding::kDown);
    return image.metafile != nullptr;
}

}  // namespace

bool StoredImageLoad(const ImageLoadBlock& block) {
    const std::vector<ByteSpan> variants = PictureVariants(block.Data());
    std::optional<Picture> picture = variants.empty() ? std::nullopt : BitmapExpand(variants[0]);
    if (!picture || picture->type == PictureType::kDeviceBitmap) return false;

    // Taken out first, because a DIB picture is moved away as a whole below.
    const PictureHotspots hotspots = std::move(picture->hotspots);
    auto loaded = std::make_unique<StoredImage>();
    StoredImage& image = *loaded;
    if (picture->type == PictureType::kDib) {
        // The copy differs in one field: the DIB handle lands in the StoredImage instead of the
        // window's own slot. The display size still goes to the caller's.
        ImageLoadBlock dibBlock = block;
        dibBlock.image = &image.dib;
        DibImageAdopt(std::move(*picture), dibBlock);
    } else if (!StoredMetafileCreate(image, *picture, block)) {
        return false;
    }
    *block.image = loaded.release();
    // The reference stays valid after the release, as the object now belongs to the caller's
    // handle.
    ImageWindowAddStoredHotspots(block.window, hotspots, image, *block.displaySize);
    return true;
}

bool StoredImageDraw(HDC dc, ImageHandle image, HPALETTE palette, const RECT& target) {
    const auto* stored = static_cast<const StoredImage*>(image);
    // With no picture there is nothing to draw, and that counts as success.
    if (!stored) return true;
    if (stored->dib) return DibImageDraw(dc, stored->dib, palette, target);
    PlayMetafileInto(dc, stored->metafile.get(), stored->mappingMode, stored->extents, target);
    return true;
}

bool StoredImageFree(ImageHandle image, HPALETTE palette) {
    const std::unique_ptr<StoredImage> stored(static_cast<StoredImage*>(image));
    // Called for metafiles too, with a null DIB, so that the palette is passed on in either case.
    // The StoredImage and its metafile go when the function returns.
    return DibImageFree(stored ? stored->dib : nullptr, palette);
}
