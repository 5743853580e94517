// The pictures on the dialogs.
#pragma once

#include "skin/core/props.h"

// Makes a static control show a bitmap at its own size; `cells` may cut it into an animation.
void AttachPicturePanel(HWND placeholder, int bitmapId, const SubRectProps& cells = {});
