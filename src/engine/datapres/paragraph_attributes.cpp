/*
 * Converts the attributes of a paragraph to and from their packed form: a text offset, a flag
 * word, then just the fields that the flag word announces. Reading takes the flags first and lets
 * them decide what follows, while packing derives them from the values through FlagWord, so both
 * sides must agree on the order and on when a field is present. The distances go through one
 * shared table, which ties each field to its flag bit by its index.
 */
#include "engine/datapres/paragraph_attributes.h"

#include <array>

#include "engine/datapres/packed_number.h"

namespace {

// The flag word, which mostly announces the fields that follow it.
constexpr uint32_t kFlagA = 1u << 0;
constexpr uint32_t kHasExtended = 1u << 16;
constexpr uint32_t kHasFirstDistance = 1u << 17;
constexpr uint32_t kHasBorder = 1u << 24;
constexpr uint32_t kHasTabs = 1u << 25;
constexpr int kJustificationShift = 26;
constexpr uint32_t kJustificationMask = 3;
constexpr uint32_t kNoWrap = 1u << 28;

// In stored order, each with its own flag from kHasFirstDistance upward.
constexpr std::array kDistances = {
    &ParagraphAttributes::spaceBefore, &ParagraphAttributes::spaceAfter,
    &ParagraphAttributes::lineSpacing, &ParagraphAttributes::leftIndent,
    &ParagraphAttributes::rightIndent, &ParagraphAttributes::firstIndent,
    &ParagraphAttributes::tabInterval,
};

constexpr int16_t kDefaultTabTwips = 710;
constexpr int16_t kDefaultTabHalfPoints = 72;

constexpr uint16_t kTabHasType = 0x4000;
constexpr uint16_t kTabPositionMask = kTabHasType - 1;

TabStop UnpackTabStop(ByteReader& in) {
    const uint16_t stored = UnpackU16(in);
    TabStop tab{.position = static_cast<int16_t>(stored & kTabPositionMask)};
    // A right tab at 100 is stored as 0x4064 followed by 1; a left tab there is just 0x0064, since
    // the type defaults to left.
    if (stored & kTabHasType) tab.type = static_cast<TabType>(UnpackU16(in));
    return tab;
}

void PackTabStop(const TabStop& tab, ByteWriter& out) {
    const uint16_t position = tab.position & kTabPositionMask;
    if (tab.type == TabType::kLeft) return PackU16(position, out);
    PackU16(position | kTabHasType, out);
    PackU16(static_cast<uint16_t>(tab.type), out);
}

std::vector<TabStop> UnpackTabStops(ByteReader& in) {
    const int count = UnpackI16(in);
    if (count < 0) in.Fail();
    std::vector<TabStop> tabs;
    // Checking the reader on each turn stops a large count from adding tab after tab once the
    // bytes have run out.
    for (int i = 0; i < count && in.Ok(); ++i) tabs.push_back(UnpackTabStop(in));
    return tabs;
}

// Centred text with only `spaceAfter` set, to 120, gives 2 << 26 plus bit 18, which is 0x08040000.
uint32_t FlagWord(const ParagraphAttributes& attributes) {
    uint32_t flags = (static_cast<uint32_t>(attributes.justification) & kJustificationMask)
                     << kJustificationShift;
    if (attributes.flagA) flags |= kFlagA;
    if (attributes.hasExtended) flags |= kHasExtended;
    if (attributes.hasBorder) flags |= kHasBorder;
    if (!attributes.tabs.empty()) flags |= kHasTabs;
    if (attributes.noWrap) flags |= kNoWrap;
    for (size_t i = 0; i < kDistances.size(); ++i) {
        if (attributes.*kDistances[i] != 0) flags |= kHasFirstDistance << i;
    }
    return flags;
}

}  // namespace

std::optional<ParagraphAttributes> UnpackParagraphAttributes(ByteReader& in) {
    ParagraphAttributes attributes{.textOffset = UnpackI32(in)};
    const uint32_t flags = in.U32();
    attributes.flagA = flags & kFlagA;
    attributes.hasExtended = flags & kHasExtended;
    attributes.hasBorder = flags & kHasBorder;
    attributes.noWrap = flags & kNoWrap;
    attributes.justification =
        static_cast<Justification>(flags >> kJustificationShift & kJustificationMask);

    if (attributes.hasExtended) attributes.extended = UnpackI32(in);
    // Must come after `extended`, which tells the unit, and before the loop, where a stored
    // interval replaces the default.
    attributes.tabInterval = attributes.InTwips() ? kDefaultTabTwips : kDefaultTabHalfPoints;
    for (size_t i = 0; i < kDistances.size(); ++i) {
        if (flags & kHasFirstDistance << i) attributes.*kDistances[i] = UnpackI16(in);
    }
    if (attributes.hasBorder) {
        attributes.borderFlags = in.U16();
        // The byte is stepped over so that the tab count is read from the right place.
        in.Skip(sizeof attributes.borderByte);
    }
    if (flags & kHasTabs) attributes.tabs = UnpackTabStops(in);
    if (!in.Ok()) return std::nullopt;
    return attributes;
}

void PackParagraphAttributes(const ParagraphAttributes& attributes, ByteWriter& out) {
    PackI32(attributes.textOffset, out);
    out.U32(FlagWord(attributes));
    if (attributes.hasExtended) PackI32(attributes.extended, out);
    for (const auto distance : kDistances) {
        // The same test as in FlagWord; if they differed, the reader would take one field's bytes
        // for another's.
        if (attributes.*distance != 0) PackI16(attributes.*distance, out);
    }
    if (attributes.hasBorder) out.U16(attributes.borderFlags).U8(attributes.borderByte);
    if (!attributes.tabs.empty()) PackI16(static_cast<int16_t>(attributes.tabs.size()), out);
    for (const TabStop& tab : attributes.tabs) PackTabStop(tab, out);
}
