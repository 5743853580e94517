// Creating, placing and destroying the objects embedded in a topic. All calls that take a viewer,
// except EmbedHide and EmbedDestroy, expect its device context to be acquired.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "engine/common/status.h"
#include "viewer/records/embed_protocol.h"
#include "viewer/records/embed_window_rec.h"

struct Viewer;

// Names the module whose window classes topics may use, beside those of the viewer window's module.
// Classes are never looked for in the libraries that a title names.
void EmbedSetGlobals(HINSTANCE instance);

// The replacement of the first alias that equals `name` without regard to case, else `name`.
const char* EmbedAliasLookup(AliasList aliases, const char* name);

// Makes a hidden child window or a host object. A failure gives an error object and leaves its
// code as the viewer's pending error.
EmbedWindowRec EmbedCreate(Viewer& viewer, const std::string& library, const std::string& className,
                           const std::string& windowText);

SIZE EmbedGetSize(Viewer& viewer, const EmbedWindowRec& record);

// Puts the object at (x, y) in client coordinates; it shows only while it overlaps the display.
void EmbedPlace(Viewer& viewer, const EmbedWindowRec& record, int x, int y);

void EmbedHide(Viewer& viewer, const EmbedWindowRec& record);

// Work that may be undone lays out again the FCs that it discarded, and their objects with them. So
// that such a window keeps its focus and stays shown, hiding tells a window only to drop its search
// hits from EmbedHoldHidden on, and tells a host nothing. EmbedReleaseHidden then tells the windows
// that are no longer laid out all that hiding would have, and `focusedBefore`, which held the focus
// when the work began, to drop the focus unless it holds the viewer's focus again; the host hears
// of the objects that are no longer laid out in view. False when a hold already runs.
bool EmbedHoldHidden(Viewer& viewer);
void EmbedReleaseHidden(Viewer& viewer, HWND focusedBefore);
void EmbedDestroy(EmbedWindowRec& record);

// Notes `code` as the viewer's pending error; returns the two names joined, in upper case.
std::string EmbedSetError(Viewer& viewer, Status code, std::string_view first,
                          std::string_view second = {});

// The window's answer to EWIN_GETRECT.
LRESULT EmbedQueryRect(Viewer& viewer, HWND window);

// Sends a message whose lParam is a record or unused. Host and error objects have no window, and
// answer 0.
LRESULT EmbedSend(HWND window, EmbedMessage message, WPARAM request = 0, void* record = nullptr);

// Sends EWIN_HIGHLIGHT.
void EmbedHighlight(HWND window, bool on, COLORREF backColor);
