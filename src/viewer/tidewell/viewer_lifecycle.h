// Making a viewer and tying it to a title and a window. A viewer belongs to one thread. Here and in
// the other Viewer calls, a trailing `error` is always set: to kOk, or to the reason for failure.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/common/status.h"
#include "viewer/records/embed_window_rec.h"
#include "viewer/records/viewer_types.h"

// Closes the viewer's embedded windows. The title stays open: it is the caller's.
void ViewerDestroy(Viewer* viewer);

struct ViewerDeleter {
    void operator()(Viewer* viewer) const { ViewerDestroy(viewer); }
};
using ViewerPtr = std::unique_ptr<Viewer, ViewerDeleter>;

// `title` may be null. When it cannot be bound, `error` says so but the viewer is made all the
// same.
ViewerPtr ViewerCreate(TitleRecord* title, Status& error);

// A viewer at the same place with the same settings, but without layout, selection, search hits or
// wrap shape: for work that must not disturb what is shown.
ViewerPtr ViewerClone(const Viewer& viewer, Status& error);

// `path`, when not null, replaces the title's own. False with 1007 without a title or a font table,
// and with 1041 while another call runs on the viewer. A title leaves the viewer as it was before
// any topic, with its settings, the zoom among them: nothing laid out, no topic, no selection and
// no search hits.
bool ViewerBindTitle(Viewer& viewer, TitleRecord* title, const char* path, Status& error);
TitleRecord* ViewerGetTitle(const Viewer& viewer, std::string* path = nullptr);

bool ViewerSetWindow(Viewer& viewer, HWND window, Status& error);
HWND ViewerGetWindow(const Viewer& viewer);

// The lists stay the caller's.
void ViewerSetEmbedAliases(Viewer& viewer, AliasList classes, AliasList libraries);

Viewer& ViewerSetGetDcCallback(Viewer& viewer, GetDcCallback callback);
Viewer& ViewerSetReleaseDcCallback(Viewer& viewer, ReleaseDcCallback callback);
