/*
 * Converts paragraph attributes to pixels for a given resolution and zoom, and finds tab stops in
 * the result. NextTabStop relies on the scaled interval being at least 1 and on the stops standing
 * in ascending order, since it takes the first match.
 */
#include "viewer/frame/paragraph_format.h"

#include <algorithm>

#include "viewer/frame/border.h"
#include "viewer/winlayer/units.h"

ParagraphFormat ScaleParagraphAttributes(const ParagraphAttributes& attributes, POINT dpi,
                                         int zoom) {
    const UnitScale across{dpi.x, zoom, attributes.InTwips()};
    const UnitScale down{dpi.y, zoom, attributes.InTwips()};
    // Zero flags without a border, so that leftover flags do not reach the format or the widths
    // computed from it.
    const uint16_t border = attributes.hasBorder ? attributes.borderFlags : 0;
    ParagraphFormat format{
        .justification = attributes.justification,
        .noWrap = attributes.noWrap,
        .spaceBefore = down.Pixels(attributes.spaceBefore),
        .spaceAfter = down.Pixels(attributes.spaceAfter),
        .lineSpacing = down.Pixels(attributes.lineSpacing),
        .leftIndent = across.Pixels(attributes.leftIndent),
        .rightIndent = across.Pixels(attributes.rightIndent),
        .firstIndent = across.Pixels(attributes.firstIndent),
        .tabInterval = std::max(across.Pixels(attributes.tabInterval), 1),
        .hasBorder = attributes.hasBorder,
        .borderFlags = border,
        .borderWidths = {BorderWidth(border, kBorderLeft), BorderWidth(border, kBorderTop),
                         BorderWidth(border, kBorderRight), BorderWidth(border, kBorderBottom)}};
    for (const TabStop& tab : attributes.tabs) {
        format.tabs.push_back({across.Pixels(tab.position), tab.type});
    }
    return format;
}

ScaledTab NextTabStop(const ParagraphFormat& format, int x) {
    const auto stop =
        std::ranges::find_if(format.tabs, [x](ScaledTab tab) { return tab.position > x; });
    if (stop != format.tabs.end()) return *stop;
    const int interval = format.tabInterval;
    // The second remainder makes the result non-negative. With an interval of 72, x = 100 gives 28
    // and a stop at 144, while x = -30 gives 42 and a stop at 0. An x of exactly 72 moves on to
    // 144, so a tab has some width.
    const int pastLastStop = (x % interval + interval) % interval;  // also left of the origin
    return {x - pastLastStop + interval, TabType::kLeft};
}
