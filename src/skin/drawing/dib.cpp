#include "skin/drawing/dib.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "skin/core/resource.h"

namespace {

constexpr WORD kPaletteVersion = 0x300;
constexpr DWORD kMaxPaletteEntries = 256;

DWORD CountColors(const BITMAPINFOHEADER& header) {
    const int bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8) return header.biClrUsed;
    const DWORD most = DWORD{1} << bits;
    return header.biClrUsed != 0 ? std::min(header.biClrUsed, most) : most;
}

bool FitsIn(const BITMAPINFOHEADER& header, uint64_t size) {
    if (header.biSize != sizeof header || header.biWidth <= 0) return false;
    const uint64_t rowBytes = (uint64_t{header.biBitCount} * header.biWidth + 31) / 32 * 4;
    if (rowBytes > size) return false;
    const bool compressed = header.biCompression != BI_RGB;
    const uint64_t pixelBytes =
        compressed ? header.biSizeImage : rowBytes * std::llabs(header.biHeight);
    return sizeof header + uint64_t{CountColors(header)} * sizeof(RGBQUAD) + pixelBytes <= size;
}

}  // namespace

bool CDIBBasic::LoadBitmap(HINSTANCE module, int id) {
    const auto bytes = SubFindResource(module, id, RT_BITMAP);
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(bytes.data());
    header_ = bytes.size() >= sizeof *header && FitsIn(*header, bytes.size()) ? header : nullptr;
    return header_ != nullptr;
}

int CDIBBasic::GetColorCount() const {
    return header_ ? static_cast<int>(CountColors(*header_)) : 0;
}

SIZE CDIBBasic::GetSize() const {
    return header_ ? SIZE{header_->biWidth, std::abs(header_->biHeight)} : SIZE{};
}

winkit::Palette CDIBBasic::CreatePalette() const {
    const auto count = static_cast<WORD>(std::min<DWORD>(GetColorCount(), kMaxPaletteEntries));
    if (count == 0) return {};

    // A LOGPALETTE with room for all entries.
    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[kMaxPaletteEntries];
    } palette{kPaletteVersion, count, {}};
    std::transform(Colors(), Colors() + count, palette.entries, [](RGBQUAD color) {
        return PALETTEENTRY{color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    });
    return winkit::Palette(::CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

winkit::Bitmap CDIBBasic::CreateBitmap(HDC dc) const {
    if (!header_) return {};
    const void* pixels = Colors() + GetColorCount();
    const auto* info = reinterpret_cast<const BITMAPINFO*>(header_);
    return winkit::Bitmap(CreateDIBitmap(dc, header_, CBM_INIT, pixels, info, DIB_RGB_COLORS));
}
