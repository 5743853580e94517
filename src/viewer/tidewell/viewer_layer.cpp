#include "viewer/tidewell/viewer_layer.h"

#include "engine/title/title.h"
#include "viewer/winlayer/embed_window.h"

void ViewerLayerInitialize(HINSTANCE instance) { EmbedSetGlobals(instance); }

void ViewerLayerTerminate() { TitleThreadCleanup(0); }
