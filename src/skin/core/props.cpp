/*
 * Builds the default font from a zeroed record, leaving other fields at their defaults.
 */
#include "skin/core/props.h"

LOGFONT SubDefaultFont(LONG points) {
    LOGFONT font{};
    font.lfHeight = points;
    font.lfWeight = FW_NORMAL;
    lstrcpyn(font.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    return font;
}
