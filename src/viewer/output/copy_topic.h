// Turns a topic, or its selection, into data for the clipboard.
#pragma once

#include <windows.h>

#include "viewer/output/out_buf.h"
#include "viewer/records/viewer.h"
#include "viewer/winlayer/clip_items.h"

inline constexpr UINT kAllClipFormats = 0;

// Copies `selection`, or without one the whole region, as CF_TEXT, as RTF or in all formats; any
// other format is only asked of embedded windows. Their items come first, then RTF, then text.
// `clone` is spent afterwards, and its device context must be acquired. With 1001 the result holds
// only what embedded windows gave.
ClipItemList CopyTopicRange(Viewer& clone, const SelectionRec* selection, UINT format,
                            Status& error);

// Asks an embedded window for `format`. Its text and RTF go to the buffers that are not null, and
// its bitmap into the RTF as a picture too; all else goes to `list`. True when the RTF grew.
bool ClipAddEmbedItems(OutBuf* rtf, OutBuf* text, ClipItemList& list, HWND window, UINT format);
