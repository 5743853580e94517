// A metafile for the tests of pictures.
#pragma once

#include <windows.h>

#include "bytes/bytes.h"

// Fills the left half of its window of 100 by 100 units with `color`, and draws a polygon and a
// text in the lower right quarter.
Bytes SampleMetafile(COLORREF color);

// Closes a context made by CreateMetaFile, and gives what it recorded.
Bytes FinishMetafile(HDC recorder);

// Puts a header before the records, and the end record after them.
Bytes MetafileOfRecords(ByteSpan records, uint16_t objectCount);
