/*
 * Records small Windows metafiles with GDI, or wraps ready-made records in a header, and returns
 * the result as plain bytes.
 */
#include "support/sample_metafile.h"

#include "viewer/winlayer/gdi_scope.h"

Bytes SampleMetafile(COLORREF color) {
    const GdiPtr<HBRUSH> brush(CreateSolidBrush(color));
    const HDC dc = CreateMetaFileA(nullptr);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SelectObject(dc, brush.get());
    PatBlt(dc, 0, 0, 50, 100, PATCOPY);
    const POINT triangle[] = {{60, 95}, {95, 95}, {95, 60}};
    Polygon(dc, triangle, 3);
    TextOutA(dc, 55, 55, "A", 1);
    return FinishMetafile(dc);
}

Bytes FinishMetafile(HDC recorder) {
    const GdiPtr<HMETAFILE> metafile(CloseMetaFile(recorder));
    // Without a buffer this call only gives the size needed; the next one fills it.
    Bytes bits(GetMetaFileBitsEx(metafile.get(), 0, nullptr));
    GetMetaFileBitsEx(metafile.get(), bits.size(), bits.data());
    return bits;
}

Bytes MetafileOfRecords(ByteSpan records, uint16_t objectCount) {
    const uint32_t words = records.size() / 2;
    ByteWriter out;
    // Sizes count 16-bit words, with 9 for the header and 3 for the end record: 10 bytes of
    // records make 5 words, 17 in total.
    out.U16(1).U16(9).U16(0x300).U32(12 + words).U16(objectCount).U32(words).U16(0);
    return out.Append(records).U32(3).U16(0).Release();
}
