// Turns the name of a picture or hotspot list into its bytes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "viewer/imagewnd/image_cache.h"
#include "viewer/imagewnd/image_handler.h"

// "!name" is a file inside the title, "+name" a bitmap resource of the module that owns the
// window's parent, and any other name a file in the title's folder.
//
// An empty `handler` is chosen from the bytes. Null when there are none, and for a file inside the
// title whose handler reads its source itself.
ImageBytes LoadImageData(std::optional<ImageHandler>& handler, HWND window, TitleRecord* title,
                         const std::string& name);
