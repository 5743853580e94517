/*
 * Makes picture variants and wraps them as objects that a paragraph can hold. Hotspots are
 * collected in a variant first; encoding then turns the variants into bytes, which go either into
 * a file of the title or into the object itself. The object's position count comes from the first
 * variant, so hotspots must be added before the object is made.
 */
#include "titlebuilder/picture.h"

#include <string>

#include "engine/common/hash.h"

namespace titlebuilder {
namespace {

constexpr int16_t kStoredKind = 0;
constexpr int16_t kInlineKind = 1;
constexpr size_t kWindowReservedBytes = 6;

// What `value` means depends on the type: a number such as a context hash, or the offset of a
// string in the hotspot data.
Variant& AddEntry(Variant& variant, PictureArea area, uint8_t type, uint32_t value) {
    variant.picture.hotspots.entries.push_back(
        {type, 0, area.x, area.y, area.width, area.height, static_cast<int32_t>(value)});
    return variant;
}

size_t HotspotCount(const std::vector<Variant>& variants) {
    return variants.empty() ? 0 : variants.front().picture.hotspots.entries.size();
}

}  // namespace

Variant& Variant::Packed(PicturePacking how) {
    packing = how;
    return *this;
}

Variant& Variant::Jump(PictureArea area, std::string_view context) {
    return Hotspot(area, HotspotCommand::kJump, HashName(context));
}

Variant& Variant::Popup(PictureArea area, std::string_view context) {
    return Hotspot(area, HotspotCommand::kPopup, HashName(context));
}

Variant& Variant::Hotspot(PictureArea area, HotspotCommand command, uint32_t value, bool twin) {
    return AddEntry(*this, area, static_cast<uint8_t>(command) | (twin ? kHotspotTwinBit : 0),
                    value);
}

Variant& Variant::Hotspot(PictureArea area, HotspotCommand command, std::string_view target) {
    Bytes& data = picture.hotspots.data;
    // The offset is taken before the string is appended. With the targets "ab" and "cd", the
    // entries hold 0 and 3, as the terminating zero counts too.
    AddEntry(*this, area, static_cast<uint8_t>(command), static_cast<uint32_t>(data.size()));
    data = ByteWriter().Append(data).CString(target).Release();
    return *this;
}

Variant& Variant::Region(PictureArea area) { return AddEntry(*this, area, kPictureRegionType, 0); }

Variant Dib(int width, int height, std::vector<uint32_t> palette, ByteSpan pixels) {
    Variant variant;
    Picture& dib = variant.picture;
    dib.width = width;
    dib.height = height;
    // Up to 2 colours take 1 bit, 3 to 16 take 4 bits, and more take 8.
    dib.bitCount = palette.size() <= 2 ? 1 : palette.size() <= 16 ? 4 : 8;
    dib.palette = std::move(palette);

    // Rows are padded to whole 32-bit units. A width of 9 at 4 bits needs 36 bits, which gives 8
    // bytes.
    const int stride = (width * dib.bitCount + 31) / 32 * 4;
    dib.bits.resize(static_cast<size_t>(stride) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int bit = x * dib.bitCount;
            // The leftmost pixel of a byte takes its highest bits. At 4 bits, pixel 2 goes to byte
            // 1 with shift 4, and pixel 3 to the same byte with shift 0.
            const int shift = 8 - dib.bitCount - bit % 8;
            // Rows are stored bottom first, so row 0 of `pixels` lands in the last one. Pixels are
            // merged with OR, so each index must fit in bitCount bits or it would spill into its
            // neighbour.
            dib.bits[(height - 1 - y) * stride + bit / 8] |= pixels[y * width + x] << shift;
        }
    }
    return variant;
}

Variant SolidDib(int width, int height, uint32_t color) {
    // Every pixel is 0, the index of the palette's single colour.
    return Dib(width, height, {color}, Bytes(static_cast<size_t>(width) * height));
}

Variant Metafile(int mappingMode, int xExtent, int yExtent, ByteSpan bits) {
    Variant variant;
    variant.picture.type = PictureType::kMetafile;
    variant.picture.mappingMode = mappingMode;
    variant.picture.width = xExtent;
    variant.picture.height = yExtent;
    variant.picture.bits.assign(bits.begin(), bits.end());
    return variant;
}

Object StorePicture(TitleBuilder& title, int16_t number, const std::vector<Variant>& variants) {
    // The file name and the reference share the number: 3 gives "|bm3".
    title.AddFile("|bm" + std::to_string(number), EncodePicture(variants));
    return PictureReference(number, HotspotCount(variants));
}

Object PictureReference(int16_t number, size_t hotspotCount) {
    return RawObject(ObjectType::kCountedPicture, ByteWriter().I16(kStoredKind).I16(number).View(),
                     1 + hotspotCount);
}

Object InlinePicture(const std::vector<Variant>& variants) {
    return RawObject(ObjectType::kCountedPicture,
                     ByteWriter().I16(kInlineKind).Append(EncodePicture(variants)).View(),
                     1 + HotspotCount(variants));
}

Object EmbeddedWindow(std::string_view className, std::string_view windowText,
                      std::string_view library) {
    // The three strings are joined by commas into one. Without a library the text still begins
    // with a comma, so the class name stays in second place.
    ByteWriter data;
    data.Zeros(kWindowReservedBytes).Text(library).Text(",").Text(className).Text(",");
    return RawObject(ObjectType::kCountedWindow, data.CString(windowText).View());
}

}  // namespace titlebuilder
