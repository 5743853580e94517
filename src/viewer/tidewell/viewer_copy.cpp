/*
 * Copies a topic or its selection into clipboard data, working on a clone of the viewer. The
 * narrower calls rest on ViewerCopyItems: ViewerCopyAs keeps one item of its list and frees the
 * others, and the two text calls ask ViewerCopyAs for CF_TEXT.
 */
#include "viewer/tidewell/viewer_copy.h"

#include <new>

#include "viewer/output/copy_topic.h"
#include "viewer/tidewell/selection.h"
#include "viewer/tidewell/viewer_lifecycle.h"
#include "viewer/winlayer/device_context.h"

ClipItemList ViewerCopyItems(Viewer& viewer, bool selectionOnly, UINT format, Status& error) {
    const ViewerPtr clone = ViewerClone(viewer, error);
    if (!clone) return nullptr;
    const AcquiredDc dc(*clone, error);
    if (!dc) return nullptr;

    // The range is that of the viewer itself, though the copying runs on the clone.
    const bool selected = selectionOnly && viewer.selection;
    const ClipItemList list =
        CopyTopicRange(*clone, selected ? &*viewer.selection : nullptr, format, error);
    if (!list && error == kOk) error = kErrNoTextToCopy;
    return list;
}

HANDLE ViewerCopyAs(Viewer& viewer, bool selectionOnly, UINT format, Status& error) try {
    std::vector<ClipItem> items =
        ClipItemsTake(ViewerCopyItems(viewer, selectionOnly, format, error));
    HANDLE wanted = nullptr;
    // The code is tested first, since back() needs an item. Popping the wanted item keeps the loop
    // below from freeing the data that goes to the caller.
    if (error == kOk && items.back().format == format) {
        wanted = items.back().data;
        items.pop_back();
    }
    for (const ClipItem& item : items) ClipItemFree(item);
    if (!wanted && error == kOk) error = kErrNoTextToCopy;
    return wanted;
} catch (const std::bad_alloc&) {
    error = kErrOutOfMemory;
    return nullptr;
}

HGLOBAL ViewerCopyTopicText(Viewer& viewer, Status& error) {
    return ViewerCopyAs(viewer, false, CF_TEXT, error);
}

HGLOBAL ViewerCopySelection(Viewer& viewer, Status& error) {
    error = kErrNoSelection;
    return ViewerHasSelection(viewer) ? ViewerCopyAs(viewer, true, CF_TEXT, error) : nullptr;
}
