/*
 * Turns a placeholder control into a skin panel that paints one bitmap from its origin, and stops
 * early when the panel cannot be attached.
 */
#include "phrasectl/common/picture_panel.h"

#include "skin/objects/attach.h"
#include "skin/objects/sub_rect.h"

void AttachPicturePanel(HWND placeholder, int bitmapId, const SubRectProps& cells) {
    CSubRect* panel = SubAttachRect(placeholder);
    if (!panel) return;
    SubPaintProps paint = panel->GetPaintProps();
    paint.nMainBitmap = bitmapId;
    paint.nPaintMode = kPaintAtOrigin;
    panel->SetPaintProps(paint);
    panel->SetRectProps(cells);
}
