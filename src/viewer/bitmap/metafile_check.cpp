#include "viewer/bitmap/metafile_check.h"

#include <windows.h>

#include <cstdlib>

namespace {

// Metafiles count their sizes in 16-bit words.
constexpr size_t kWord = 2;
constexpr uint32_t kHeaderWords = 9;
constexpr uint32_t kRecordHeadWords = 3;
constexpr uint16_t kEndRecord = 0;
constexpr size_t kPointSize = 2 * kWord;
constexpr size_t kRectSize = 4 * kWord;

// What stands before the bitmap, or the bands, of the records that have them.
constexpr size_t kBltWords = 8;
constexpr size_t kStretchWords = 10;
constexpr size_t kStretchDibWords = 11;
constexpr size_t kSetDibWords = 9;
constexpr size_t kDibPatternWords = 2;
constexpr size_t kPatternGap = 22;
constexpr size_t kRegionLeadSize = 10;

// The stored descriptions of drawing tools; that of a font is followed by its face name.
constexpr size_t kPenSize = 10;
constexpr size_t kBrushSize = 8;
constexpr size_t kFontLeadSize = 18;
constexpr int kColorMasks = 3;

size_t PaddedToWord(size_t size) { return size + size % kWord; }

// A packed DIB follows the record's `fixedWords` parameters.
bool HoldsDib(ByteReader in, size_t fixedWords) {
    in.Skip(fixedWords * kWord);
    const int64_t room = in.Remaining();
    const int64_t headerSize = in.U32();
    const int64_t width = in.I32();
    const int64_t height = std::abs(int64_t{in.I32()});
    in.Skip(kWord);  // planes
    const int bitCount = in.U16();
    const uint32_t compression = in.U32();
    const int64_t packedSize = in.U32();
    in.Skip(2 * sizeof(LONG));  // resolutions
    int64_t colors = in.U32();
    if (!in.Ok() || headerSize < int64_t{sizeof(BITMAPINFOHEADER)} || bitCount > 32) return false;
    if (width <= 0 || width > SHRT_MAX || height > SHRT_MAX) return false;

    if (colors == 0 && bitCount <= 8) colors = 1 << bitCount;
    if (compression == BI_BITFIELDS && headerSize == sizeof(BITMAPINFOHEADER))
        colors += kColorMasks;
    const bool isPacked = compression != BI_RGB && compression != BI_BITFIELDS;
    const int64_t bitsSize = isPacked ? packedSize : (width * bitCount + 31) / 32 * 4 * height;
    return headerSize + colors * int64_t{sizeof(RGBQUAD)} + bitsSize <= room;
}

// A device-dependent bitmap follows them; `gap` bytes lie between its header and its rows.
bool HoldsDeviceBitmap(ByteReader in, size_t fixedWords, size_t gap = 0) {
    in.Skip((fixedWords + 1) * kWord);  // and its type
    const int64_t width = in.U16();
    const int64_t height = in.U16();
    in.Skip(kWord);  // bytes in a row, which GDI works out for itself
    const int64_t planes = in.U8();
    const int64_t bitCount = in.U8();
    in.Skip(gap);
    return in.Ok() && (width * bitCount + 15) / 16 * 2 * planes * height <= in.Remaining();
}

// A block transfer that needs no bitmap has one unused word in its place.
bool NeedsNoBitmap(const ByteReader& in, size_t fixedWords) {
    return in.Remaining() == (fixedWords + 1) * kWord;
}

bool HoldsRegion(ByteReader in) {
    in.Skip(kRegionLeadSize);
    int bands = in.U16();
    in.Skip(kWord + kRectSize);  // the widest band, and the bounds
    // A band is the count of its edges, its top and bottom, the edges, and the count again.
    for (; bands > 0; --bands) in.Skip((in.U16() + 3) * kWord);
    return in.Ok();
}

// For any other style, GDI takes the hatch for the handle or the address of a bitmap.
bool HoldsPlainBrush(ByteReader in) {
    if (in.Remaining() < kBrushSize) return false;
    const uint16_t style = in.U16();
    return style == BS_SOLID || style == BS_NULL || style == BS_HATCHED;
}

bool HoldsFont(ByteReader in) {
    in.Skip(kFontLeadSize);
    if (in.Remaining() < LF_FACESIZE) in.CString();  // only a name of full length needs no NUL
    return in.Ok();
}

bool HoldsPolygons(ByteReader in) {
    size_t points = 0;
    for (int polygons = in.U16(); polygons > 0; --polygons) points += in.U16();
    return in.Ok() && points <= in.Remaining() / kPointSize;
}

// Players differ in which of the parameters they take for object numbers, so each must be one.
bool NamesObjects(ByteReader in, size_t fixedWords, uint16_t objectCount) {
    if (in.Remaining() < fixedWords * kWord) return false;
    while (in.Remaining() >= kWord) {
        if (in.U16() >= objectCount) return false;
    }
    return true;
}

// Passes over what a record with a counted part announces, failing the reader when it is missing.
void SkipParameters(uint16_t function, ByteReader& in) {
    switch (function) {
        case META_POLYGON:
        case META_POLYLINE: return in.Skip(in.U16() * kPointSize);
        case META_TEXTOUT: return in.Skip(PaddedToWord(in.U16()) + kPointSize);
        case META_EXTTEXTOUT: {
            in.Skip(kPointSize);
            const size_t length = in.U16();
            const bool hasRect = (in.U16() & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
            return in.Skip((hasRect ? kRectSize : 0) + length);
        }
        case META_CREATEPALETTE:
        case META_SETPALENTRIES:
        case META_ANIMATEPALETTE: in.Skip(kWord); return in.Skip(in.U16() * sizeof(PALETTEENTRY));
        case META_ESCAPE:
            if (in.U16() == SETABORTPROC) in.Fail();  // would have GDI call the record's bytes
            return in.Skip(in.U16());
        default: return in.Skip(HIBYTE(function) * kWord);  // the number of fixed parameters
    }
}

bool IsPlayableRecord(uint16_t function, ByteReader in, uint16_t objectCount) {
    switch (function) {
        case META_SELECTOBJECT:
        case META_DELETEOBJECT:
        case META_SELECTCLIPREGION:
        case META_INVERTREGION:
        case META_PAINTREGION:
        case META_SELECTPALETTE:
        case META_FILLREGION:
        case META_FRAMEREGION: return NamesObjects(in, HIBYTE(function), objectCount);
        case META_CREATEPENINDIRECT: return in.Remaining() >= kPenSize;
        case META_CREATEBRUSHINDIRECT: return HoldsPlainBrush(in);
        case META_CREATEFONTINDIRECT: return HoldsFont(in);
        case META_POLYPOLYGON: return HoldsPolygons(in);
        case META_CREATEREGION: return HoldsRegion(in);
        case META_BITBLT: return NeedsNoBitmap(in, kBltWords) || HoldsDeviceBitmap(in, kBltWords);
        case META_STRETCHBLT:
            return NeedsNoBitmap(in, kStretchWords) || HoldsDeviceBitmap(in, kStretchWords);
        case META_DIBBITBLT: return NeedsNoBitmap(in, kBltWords) || HoldsDib(in, kBltWords);
        case META_DIBSTRETCHBLT:
            return NeedsNoBitmap(in, kStretchWords) || HoldsDib(in, kStretchWords);
        case META_STRETCHDIB: return HoldsDib(in, kStretchDibWords);
        case META_SETDIBTODEV: return HoldsDib(in, kSetDibWords);
        case META_CREATEPATTERNBRUSH: return HoldsDeviceBitmap(in, 0, kPatternGap);
        case META_DIBCREATEPATTERNBRUSH: return HoldsDib(in, kDibPatternWords);
        default: SkipParameters(function, in); return in.Ok();
    }
}

}  // namespace

bool IsPlayableMetafile(ByteSpan metafile) {
    ByteReader in(metafile);
    in.Skip(kWord);  // whether it was recorded in memory or on disk
    if (in.U16() != kHeaderWords) return false;
    in.Skip(kWord);  // version
    const uint32_t totalWords = in.U32();
    const uint16_t objectCount = in.U16();
    if (totalWords < kHeaderWords || totalWords > metafile.size() / kWord) return false;

    ByteReader records(metafile.first(totalWords * kWord).subspan(kHeaderWords * kWord));
    while (true) {
        const uint32_t words = records.U32();
        const uint16_t function = records.U16();
        if (!records.Ok() || words < kRecordHeadWords || words > totalWords) return false;
        if (function == kEndRecord) return true;
        const ByteReader parameters = records.Sub((words - kRecordHeadWords) * kWord);
        if (!IsPlayableRecord(function, parameters, objectCount)) return false;
    }
}
