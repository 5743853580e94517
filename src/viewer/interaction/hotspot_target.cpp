/*
 * Turns the command behind a hotspot frame into a HotspotInfo. HotFillInfo decodes it from the
 * FC's object or from a picture's hotspot data into a Target, and fills the caller's record only
 * once that has worked; HotAskWindow gets its answer from an embedded window by message. Text goes
 * into the buffer that the caller provides, and neededSize reports the room it takes.
 */
#include "viewer/interaction/hotspot_target.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "viewer/winlayer/embed_window.h"

namespace {

// In a picture, the text of a jump or popup follows a flag byte and a 32-bit value.
constexpr size_t kTargetPrefixSize = 5;

struct Target {
    uint8_t command = 0;
    std::optional<int32_t> value = {};
    std::optional<std::string_view> text = {};  // without its NUL, and with any prefix
    int32_t spareBytes = 0;                     // asked of the caller beyond the text and its NUL
};

// Up to the first NUL after the prefix or, in a damaged record, to the end of the bytes.
std::string_view TextIn(ByteSpan bytes, size_t prefixSize = 0) {
    return AsText(bytes).substr(0, AsText(bytes).find('\0', prefixSize));
}

std::optional<Target> TargetInText(const LayoutFcRecord& fc, const FrameRecord& frame) {
    const ByteSpan object = fc.record->Object();
    ByteReader in(object);
    // hotspotCommand counts back from the end of the object: with 100 bytes and a command of 12,
    // reading starts at offset 88.
    in.Seek(object.size() - static_cast<size_t>(frame.hotspotCommand));
    Target target{in.U8()};
    if (HotspotCarriesText(target.command)) {
        target.text = TextIn(in.Take(in.U16()));
    } else {
        target.value = in.I32();
    }
    return in.Ok() ? std::optional{target} : std::nullopt;
}

std::optional<Target> TargetInPicture(const FrameRecord& frame) {
    const uint8_t command = frame.pictureHotspot.type;
    // Without text, hotspotCommand is the value itself; with text, it is an offset into the
    // picture's data.
    if (!HotspotCarriesText(command)) return Target{command, frame.hotspotCommand};

    Target target{command};
    ByteReader in(*frame.pictureHotspot.data);
    in.Seek(frame.hotspotCommand);
    const HotspotKind kind = HotspotKindOf(target.command);
    const bool hasPrefix = kind == HotspotKind::kJumpByText || kind == HotspotKind::kPopupByText;
    target.text = TextIn(in.Rest(), hasPrefix ? kTargetPrefixSize : 0);
    if (hasPrefix) {
        in.Skip(1);
        target.value = in.I32();
        target.spareBytes = 1;
    }
    return in.Ok() ? std::optional{target} : std::nullopt;
}

void StoreText(const Target& target, HotspotInfo& info) {
    // "abc" behind a prefix makes 8 bytes, and the NUL and a spare byte bring it to 10. The size
    // is set even when nothing is copied, so a caller can come back with a larger buffer.
    info.neededSize = static_cast<int32_t>(target.text->size()) + 1 + target.spareBytes;
    if (!info.buffer || info.neededSize > info.bufferSize) return;
    *std::ranges::copy(*target.text, info.buffer).out = '\0';
}

}  // namespace

bool HotFillInfo(const Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame,
                 HotspotInfo& info) {
    if (!frame.isHotspot) return false;
    const auto target =
        frame.kind == FrameKind::kPictureHotspot ? TargetInPicture(frame) : TargetInText(fc, frame);
    if (!target) return false;

    info.kind = HotspotKindOf(target->command);
    info.rect = viewer.ClientRect(fc, frame);
    info.neededSize = 0;
    // A command without a value leaves info.target as it was.
    if (target->value) info.target = *target->value;
    if (target->text) StoreText(*target, info);
    return true;
}

bool HotAskWindow(const Viewer& viewer, const LayoutFcRecord& fc, const FrameRecord& frame,
                  int32_t which, HotspotInfo& info) {
    info.neededSize = 0;
    if (!EmbedSend(frame.embed.window, EWIN_HOTSPOTINFO, which, &info)) return false;
    const RECT window = viewer.ClientRect(fc, frame);
    // A hotspot at 10, 5 inside a window at 100, 200 ends up at 110, 205.
    OffsetRect(&info.rect, window.left, window.top);
    return true;
}
