// Pictures and embedded windows for a title:
//   Variant logo = Dib(16, 16, {0xFFFFFF, 0x000080}, pixels);
//   logo.Packed(PicturePacking::kRle).Jump({0, 0, 8, 16}, "nurse");
//   topic.Add(Paragraph("See ").Inline(StorePicture(title, 1, {logo})));
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "bytes/bytes.h"
#include "titlebuilder/title_builder.h"
#include "viewer/bitmap/picture.h"

namespace titlebuilder {

struct PictureArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One variant of a picture, made by the functions below.
struct Variant {
    Variant& Packed(PicturePacking how);

    // Hotspots, in the picture's own units. `twin` selects the command that draws no outline.
    Variant& Jump(PictureArea area, std::string_view context);
    Variant& Popup(PictureArea area, std::string_view context);
    Variant& Hotspot(PictureArea area, HotspotCommand command, uint32_t value, bool twin = false);
    Variant& Hotspot(PictureArea area, HotspotCommand command, std::string_view target);
    Variant& Region(PictureArea area);  // No hotspot, but it can carry a search hit.

    Picture picture;
    PicturePacking packing = PicturePacking::kNone;
};

// `pixels` are indexes into `palette` (0xRRGGBB), the top row first. The bitmap gets the fewest
// bits per pixel that the palette allows.
Variant Dib(int width, int height, std::vector<uint32_t> palette, ByteSpan pixels);

// A bitmap of one colour.
Variant SolidDib(int width, int height, uint32_t color);

// `bits` are a whole metafile. In the scalable mapping modes the extents are hundredths of a
// millimetre.
Variant Metafile(int mappingMode, int xExtent, int yExtent, ByteSpan bits);

// The stored form of a picture: for TitleBuilder::AddFile, and what the image window reads.
Bytes EncodePicture(const std::vector<Variant>& variants);

// Adds the picture to the title under `number`, and gives an object that shows it. Objects cover
// one text position, and one more for each hotspot of the first variant.
Object StorePicture(TitleBuilder& title, int16_t number, const std::vector<Variant>& variants);

// An object that refers to a picture by number, whether the title has it or not.
Object PictureReference(int16_t number, size_t hotspotCount = 0);

// An object that holds its picture itself.
Object InlinePicture(const std::vector<Variant>& variants);

Object EmbeddedWindow(std::string_view className, std::string_view windowText = {},
                      std::string_view library = {});

}  // namespace titlebuilder
