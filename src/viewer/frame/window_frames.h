// Embedded-window objects as frames, and the cache that keeps their windows alive for a topic.
#pragma once

#include <windows.h>

#include <cstdint>

#include "bytes/bytes.h"
#include "viewer/records/embed_window_rec.h"

struct FrameRecord;
struct LayoutBlock;
struct LayoutFcRecord;
struct Viewer;

// Appends the frame of the object whose data (after the object header) is `data`, creating its
// window unless the cache has it. False when there is no room for the frame.
bool LayoutWindowObject(Viewer& viewer, const LayoutFcRecord& fc, ByteSpan data,
                        LayoutBlock& block);

// (x, y) is the origin of the frame's FC in client coordinates.
void DrawWindowFrame(Viewer& viewer, const FrameRecord& frame, int x, int y);

// Hides the window of a frame that is being discarded; the window stays in the cache.
void FreeWindowFrame(Viewer& viewer, const FrameRecord& frame);

// The cached object at a text address of the current topic, or null. Valid until the cache changes.
const EmbedWindowRec* EwcFind(Viewer& viewer, int32_t textAddress);

// The cache takes over the record's window.
void EwcAdd(Viewer& viewer, int32_t textAddress, EmbedWindowRec record);

// Closes and destroys every cached window.
void EwcCloseAll(Viewer& viewer);

// Closes the cached windows when they belong to another topic; returns how many entries remain.
int EwcValidate(Viewer& viewer);

enum class EwcStep { kFirst, kLast, kNext, kPrevious };

// A cached window in order of creation, relative to `window`; null when there is none.
HWND EwcNeighbour(Viewer& viewer, HWND window, EwcStep step);
