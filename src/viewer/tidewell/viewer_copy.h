// Copying a topic or its selection. The caller owns what is returned, and may hand it to the
// clipboard. What the viewer shows stays as it is.
#pragma once

#include <windows.h>

#include "engine/common/status.h"
#include "viewer/winlayer/clip_items.h"

struct Viewer;

// `format` is CF_TEXT, ClipRtfFormat(), one that embedded windows supply, or 0 for all of them.
// Without a selection the whole region is copied. Null with 1038 when nothing results.
ClipItemList ViewerCopyItems(Viewer& viewer, bool selectionOnly, UINT format, Status& error);

// The data in that one format.
HANDLE ViewerCopyAs(Viewer& viewer, bool selectionOnly, UINT format, Status& error);

// As CF_TEXT. The second gives 1031 when nothing is selected.
HGLOBAL ViewerCopyTopicText(Viewer& viewer, Status& error);
HGLOBAL ViewerCopySelection(Viewer& viewer, Status& error);
