/*
 * Writes metafiles and device-independent bitmaps as hexadecimal RTF picture groups. A bitmap is
 * first measured against the size of its block, then drawn into a metafile in memory, and from
 * there takes the same path as a ready-made metafile. A failed stage hands on an empty or null
 * result, and output begins only once the metafile's bits are in hand.
 */
#include "viewer/output/rtf_picture.h"

#include <cstdlib>

#include "engine/common/qv_copy.h"
#include "viewer/output/rtf_text.h"
#include "viewer/winlayer/clip_items.h"
#include "viewer/winlayer/gdi_scope.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr int kTwipsPerPixel = 15;

// The coordinates of a metafile have 16 bits.
constexpr int kLargestExtent = 0x7FFF;

struct DibLayout {
    SIZE size;
    size_t bitsOffset;
    size_t bitsSize;
};

// Nullopt unless the block holds the colours and the pixels that its header announces.
std::optional<DibLayout> MeasureDib(ByteReader in) {
    BITMAPINFOHEADER header{};
    const ByteSpan stored = in.Take(sizeof header);
    QvCopy(&header, stored.data(), stored.size());
    const int64_t rows = std::abs(int64_t{header.biHeight});
    if (header.biSize < sizeof header || header.biWidth <= 0 || header.biWidth > kLargestExtent ||
        rows == 0 || rows > kLargestExtent)
        return std::nullopt;

    // A count of 0 stands for a full table: 8 bits per pixel give 256 entries, so with a 40-byte
    // header the pixels start at 40 + 256 * 4 = 1064.
    int64_t colors = header.biClrUsed;
    if (colors == 0 && header.biBitCount <= 8) colors = 1 << header.biBitCount;
    // The short header is followed by three colour masks, each as large as a table entry; longer
    // headers hold the masks themselves.
    if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof header) colors += 3;
    const int64_t bitsOffset = header.biSize + colors * int64_t{sizeof(RGBQUAD)};
    const bool packed = header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8;
    // Rows are padded to 4 bytes: 10 pixels of 24 bits give (240 + 31) / 32 * 4 = 32 bytes.
    const int64_t rowSize = (int64_t{header.biWidth} * header.biBitCount + 31) / 32 * 4;
    const int64_t bitsSize = packed ? header.biSizeImage : rowSize * rows;
    if (bitsOffset + bitsSize > int64_t{sizeof header} + in.Remaining()) return std::nullopt;
    return DibLayout{{header.biWidth, static_cast<LONG>(rows)},
                     static_cast<size_t>(bitsOffset),
                     static_cast<size_t>(bitsSize)};
}

// Takes the block by value because it changes the header before recording.
GdiPtr<HMETAFILE> RecordDib(std::string dib, const DibLayout& layout, HPALETTE palette) {
    const HDC dc = CreateMetaFileA(nullptr);
    if (!dc) return nullptr;
    if (palette) {
        SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    const auto [width, height] = layout.size;
    // From 2185 pixels on, the extent is capped: 3000 * 15 = 45000 becomes 32767.
    const SIZE extent{std::min<LONG>(width * kTwipsPerPixel, kLargestExtent),
                      std::min<LONG>(height * kTwipsPerPixel, kLargestExtent)};
    // The header may leave this size at 0, but recording goes by it.
    auto* const info = reinterpret_cast<BITMAPINFO*>(dib.data());
    info->bmiHeader.biSizeImage = layout.bitsSize;
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, extent.cx, extent.cy, nullptr);
    StretchDIBits(dc, 0, 0, extent.cx, extent.cy, 0, 0, width, height, &dib[layout.bitsOffset],
                  info, DIB_RGB_COLORS, SRCCOPY);
    return GdiPtr<HMETAFILE>(CloseMetaFile(dc));
}

}  // namespace

void RtfHexBytes(OutBuf& out, ByteSpan bytes) {
    for (const uint8_t byte : bytes) out.bytes += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

Bytes MetafileBitsCopy(HMETAFILE metafile) {
    Bytes bits(metafile ? GetMetaFileBitsEx(metafile, 0, nullptr) : 0);
    // The first call only asks for the size. Resizing to what the second one copied leaves the
    // result empty if that copy fails.
    if (!bits.empty()) bits.resize(GetMetaFileBitsEx(metafile, bits.size(), bits.data()));
    return bits;
}

bool RtfMetafilePicture(OutBuf& out, HMETAFILE metafile, int width, int height) {
    const Bytes bits = MetafileBitsCopy(metafile);
    if (bits.empty()) return false;
    // Type 8 is MM_ANISOTROPIC. The closing space ends the last control word, or the first hex
    // digits would be read as part of its number.
    out.bytes += "{\\pict\\wmetafile8" + RtfWord("picw", width) + RtfWord("pich", height) +
                 RtfWord("picwgoal", width) + RtfWord("pichgoal", height) + ' ';
    RtfHexBytes(out, bits);
    out.bytes += '}';
    return true;
}

bool RtfDibPicture(OutBuf& out, HGLOBAL dib, HPALETTE palette) {
    const std::string bytes = ClipBlockBytes(dib);
    const std::optional<DibLayout> layout = MeasureDib(AsBytes(bytes));
    // The temporary metafile lives until the end of this expression, long enough for its bits to
    // be copied.
    return layout &&
           RtfMetafilePicture(out, RecordDib(bytes, *layout, palette).get(),
                              layout->size.cx * kTwipsPerPixel, layout->size.cy * kTwipsPerPixel);
}

bool RtfBitmapPicture(OutBuf&, HBITMAP) { return false; }
