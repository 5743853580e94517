// Text objects: paragraphs of wrapped lines, with their borders and the objects that float in them.
#pragma once

#include "bytes/bytes.h"
#include "viewer/frame/layout_block.h"

// See LayoutObject.
bool LayoutTextObject(Viewer& viewer, LayoutFcRecord& fc, ByteSpan data, int availableWidth,
                      LayoutBlock& block);
