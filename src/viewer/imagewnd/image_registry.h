// The image handlers and the picture cache of each thread. Nothing here takes a lock.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "viewer/imagewnd/image_cache.h"
#include "viewer/imagewnd/image_handler.h"

// Replaces the handler with the same name and flags, if any. Those of BMP files stand in for
// missing load, draw and free callbacks. False without memory.
bool RegisterImageHandler(bool thisThreadOnly, std::string_view name, uint8_t flags,
                          ImageCallbacks callbacks);

// The first handler whose name starts `data`; the calling thread's come before the shared ones.
std::optional<ImageHandler> ImageHandlerChoose(ByteSpan data, bool skipSelfReading);

// The calling thread's cache. It has none until ImageCacheSetSize is called.
ImageCache* ImageThreadCache();
void ImageCacheSetSize(size_t capacity);
void ImageCacheFlush();

bool ImageRegistryIsEmpty();
void ImageThreadFree(DWORD thread);
void ImageRegistryFreeAll();
