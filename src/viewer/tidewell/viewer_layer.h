// Starting and stopping the viewer layer of a library that shows topics.
#pragma once

#include <windows.h>

// Topics may embed the window classes of `instance`; libraries that a title names are never loaded.
void ViewerLayerInitialize(HINSTANCE instance);
void ViewerLayerTerminate();
