/*
 * Creates, copies, binds and destroys viewers. Creation fills in the system colours and then binds
 * the title, if there is one; binding drops all that depended on the previous title before it
 * takes the new one's file system and font table. A clone copies the place and settings field by
 * field instead, because binding would forget the topic. The title, the window and the alias lists
 * are only referred to and must outlive their use here.
 */
#include "viewer/tidewell/viewer_lifecycle.h"

#include <new>

#include "engine/title/title.h"
#include "viewer/frame/layout_fc.h"
#include "viewer/records/viewer.h"
#include "viewer/tidewell/busy_guard.h"
#include "viewer/tidewell/viewer_settings.h"

namespace {

void StartWithoutTopic(Viewer& viewer) {
    // Callers ask for a region before they jump to one, so a new viewer must not deny having it.
    viewer.topic.header.nonScrollRegion = viewer.topic.header.scrollRegion = 0;
}

// Addresses, layout, selection and search hits of the previous title would mean nothing in another
// one: the viewer goes back to where it stood before any topic. The settings stay.
void ForgetTopic(Viewer& viewer) {
    FrameTerm(viewer);  // also closes the embedded windows, which the old title made
    viewer.topic = {};
    // Has to follow the reset of the topic, which would otherwise overwrite the region addresses.
    StartWithoutTopic(viewer);
    viewer.position = {};
    viewer.laidOut = viewer.atTop = viewer.atEnd = false;
    viewer.canScrollHorizontally = viewer.canScrollVertically = false;
    viewer.horizontal = {};
    viewer.estimate = {};
    viewer.selection.reset();
    viewer.highlights.reset();
    viewer.pendingError = kOk;
}

}  // namespace

ViewerPtr ViewerCreate(TitleRecord* title, Status& error) {
    ViewerPtr viewer(new (std::nothrow) Viewer);
    error = viewer ? kOk : kErrOutOfMemory;
    if (!viewer) return nullptr;

    viewer->textColor = GetSysColor(COLOR_WINDOWTEXT);
    viewer->backColor = GetSysColor(COLOR_WINDOW);
    StartWithoutTopic(*viewer);
    // The result is ignored on purpose: a failed bind shows in `error`, and the viewer is returned
    // all the same.
    if (title) ViewerBindTitle(*viewer, title, nullptr, error);
    return viewer;
}

ViewerPtr ViewerClone(const Viewer& viewer, Status& error) try {
    // Created without a title, so no bind takes place and the fields below can be copied as they
    // are.
    ViewerPtr clone = ViewerCreate(nullptr, error);
    if (!clone) return nullptr;

    clone->window = viewer.window;
    clone->display = viewer.display;
    clone->title = viewer.title;
    clone->titlePath = viewer.titlePath;
    clone->fileSys = viewer.fileSys;
    ViewerSetFontTable(*clone, viewer.fontTable);
    clone->topic = viewer.topic;
    clone->position = viewer.position;

    clone->zoom = viewer.zoom;
    clone->kerningThreshold = viewer.kerningThreshold;
    clone->textColor = viewer.textColor;
    clone->backColor = viewer.backColor;
    clone->selectionTextColor = viewer.selectionTextColor;
    clone->selectionBackColor = viewer.selectionBackColor;
    // Flags not named here, `printing` and `closeEmbedded` among them, fall back to their
    // defaults.
    clone->flags = {.clipLines = viewer.flags.clipLines,
                    .selectionColors = viewer.flags.selectionColors,
                    .highlightEmbedded = viewer.flags.highlightEmbedded};
    ViewerSetEmbedAliases(*clone, viewer.classAliases, viewer.libraryAliases);
    return clone;
} catch (const std::bad_alloc&) {
    error = kErrOutOfMemory;
    return nullptr;
}

void ViewerDestroy(Viewer* viewer) {
    // Takes ownership first, so the memory is freed after FrameTerm has closed the embedded
    // windows. Null is accepted.
    const std::unique_ptr<Viewer> owned(viewer);
    if (owned) FrameTerm(*owned);
}

bool ViewerBindTitle(Viewer& viewer, TitleRecord* title, const char* path, Status& error) try {
    const BusyGuard busy(viewer, error);
    if (!busy) return false;
    // Set before anything is forgotten: if memory runs out here, the old title and topic stay in
    // place. The path also changes when `title` is null.
    viewer.titlePath = path ? path : TitlePath(title);
    if (title) {
        // Runs while `viewer.title` still names the old title, whose windows it closes.
        ForgetTopic(viewer);
        viewer.title = title;
        viewer.fileSys = TitleFileSys(title);
        viewer.bitmapCache.reset();  // its picture numbers are those of the previous title
        viewer.flags.closeEmbedded = true;
        ViewerSetFontTable(viewer, TitleFontTable(title));
    }
    // A title that lacks a file system or a font table gives false but stays attached to the
    // viewer.
    const bool bound = title && viewer.fileSys && viewer.fontTable;
    error = bound ? kOk : kErrNoTitle;
    return bound;
} catch (const std::bad_alloc&) {
    error = kErrOutOfMemory;
    return false;
}

TitleRecord* ViewerGetTitle(const Viewer& viewer, std::string* path) {
    if (path) *path = viewer.titlePath;
    return viewer.title;
}

bool ViewerSetWindow(Viewer& viewer, HWND window, Status& error) {
    viewer.window = window;
    error = kOk;
    return true;
}

HWND ViewerGetWindow(const Viewer& viewer) { return viewer.window; }

void ViewerSetEmbedAliases(Viewer& viewer, AliasList classes, AliasList libraries) {
    viewer.classAliases = classes;
    viewer.libraryAliases = libraries;
}

// Returns the viewer so that calls can be chained.
Viewer& ViewerSetGetDcCallback(Viewer& viewer, GetDcCallback callback) {
    viewer.device.getDc = callback;
    return viewer;
}

Viewer& ViewerSetReleaseDcCallback(Viewer& viewer, ReleaseDcCallback callback) {
    viewer.device.releaseDc = callback;
    return viewer;
}
