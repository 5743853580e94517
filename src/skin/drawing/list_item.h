// Paints the owner-drawn items of list boxes and combo boxes.
#pragma once

#include <windows.h>

#include "skin/core/props.h"

// With `withStrip`, a cell of nSelBitmap in front of the text shows whether the item is selected.
void SubDrawListItem(const DRAWITEMSTRUCT& item, const SubListProps& props, bool withStrip);
