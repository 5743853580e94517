// The framed box that stands in for an embedded window or a picture that cannot be shown.
#pragma once

#include <windows.h>

#include <string_view>

struct Viewer;

// Both expect the viewer's device context to be acquired, and leave the selected font as it was.
SIZE EmbedErrorBoxSize(Viewer& viewer, std::string_view text);
void EmbedDrawErrorBox(Viewer& viewer, std::string_view text, const RECT& box, bool inverted);
