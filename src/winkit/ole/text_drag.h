// Dragging a text into any OLE drop target.
#pragma once

#include <string>

// Offers `text` for copying, as CF_TEXT. Call it while a mouse button is down; it returns when the
// button is released or the user cancels, and dispatches messages meanwhile.
void DragText(const std::string& text);
