/*
 * Pairs the set-up of the multimedia file procedure and the embedding globals with their removal
 * and the thread's title clean-up.
 */
#include "viewer/tidewell/viewer_layer.h"

#include "engine/title/title.h"
#include "viewer/imagewnd/title_file_proc.h"
#include "viewer/winlayer/embed_window.h"

void ViewerLayerInitialize(HINSTANCE instance) {
    MmioInstallProc();
    EmbedSetGlobals(instance);
}

void ViewerLayerTerminate() {
    MmioRemoveProc();
    TitleThreadCleanup(0);
}
