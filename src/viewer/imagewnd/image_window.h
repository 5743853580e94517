// The window class that topics embed to show a picture with a caption and hotspots. Its window
// text is an option string (image_options.h), and it answers the messages of embed_protocol.h.
#pragma once

#include <windows.h>

inline constexpr char kImageWindowClass[] = "TWIMAGE";

// Also gives the calling thread the built-in formats, unless any handlers are registered already.
bool RegisterImageWindowClass(HINSTANCE instance);

// Also frees the calling thread's handlers and picture cache. False while windows are left.
bool UnregisterImageWindowClass(HINSTANCE instance);
