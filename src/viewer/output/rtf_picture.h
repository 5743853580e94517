// Pictures in Rich Text Format. Each call is false, and writes nothing, when it cannot be done.
#pragma once

#include <windows.h>

#include "bytes/bytes.h"
#include "viewer/output/out_buf.h"

void RtfHexBytes(OutBuf& out, ByteSpan bytes);

// Empty when the metafile is not valid.
Bytes MetafileBitsCopy(HMETAFILE metafile);

// The size is in twips.
bool RtfMetafilePicture(OutBuf& out, HMETAFILE metafile, int width, int height);

// `dib` is a CF_DIB block; `palette` may be null.
bool RtfDibPicture(OutBuf& out, HGLOBAL dib, HPALETTE palette);

// A device-dependent bitmap has no form that other programs could rely on: always false.
bool RtfBitmapPicture(OutBuf& out, HBITMAP bitmap);
