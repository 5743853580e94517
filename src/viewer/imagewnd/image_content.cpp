/*
 * Loads the content of an image window on first use and draws it with its caption, notice and
 * hotspot marks. ImageWindowDraw calls ImageWindowLoad each time, but only the first call does any
 * work. Loading settles the handler, fetches the bytes, has the handler make the image, then
 * attaches the hotspot list and measures the total size. Drawing falls back to a placeholder while
 * data.image is null.
 */
#include "viewer/imagewnd/image_content.h"

#include <utility>

#include "viewer/imagewnd/hotspot_messages.h"
#include "viewer/imagewnd/image_hotspots.h"
#include "viewer/imagewnd/image_registry.h"
#include "viewer/imagewnd/image_source.h"
#include "viewer/imagewnd/image_text.h"

namespace {

constexpr SIZE kNotFoundSize{100, 50};
constexpr char kNotFoundText[] = "TWIMAGE:NOT FOUND";

bool HandlerReadsSource(const ImageWindowData& data) {
    return data.handler && data.handler->ReadsSource();
}

bool CallLoad(ImageWindowData& data, HDC dc, const ImageBytes& bytes) {
    if (!data.handler) return false;
    // Must outlive the load call, because `source` may be a view into it. A handler that reads its
    // source itself gets this text in place of picture bytes.
    const std::string specification = data.Specification();
    const ByteSpan source = bytes ? ByteSpan(*bytes) : AsBytes(specification);
    return data.handler->callbacks.load({.window = data.window,
                                         .dc = dc,
                                         .options = data.optionText.c_str(),
                                         .embedFlags = data.embedFlags,
                                         .title = data.title,
                                         .bytes = source.data(),
                                         .byteCount = std::ssize(source),
                                         .image = &data.image,
                                         .palette = &data.palette,
                                         .displaySize = &data.imageSize});
}

void LoadHotspotList(ImageWindowData& data) {
    if (data.options.hotspotList.empty()) return;
    std::optional<ImageHandler> handler = data.handler;  // the list has no say in the window's
    if (const auto list = LoadImageData(handler, data.window, data.title, data.options.hotspotList))
        ImageWindowSetHotspots(data.window, *list);
}

// The caption is added to the picture's size and, when printing, the notice to that sum. The
// hotspot map then takes the total as its extent, so the list has to be attached before this runs.
void MeasureTotal(ImageWindowData& data, HDC dc) {
    data.totalSize = ImageMeasureText(dc, data.options.caption, data.imageSize);
    if (data.IsPrinting())
        data.totalSize = ImageMeasureText(dc, data.options.notice, data.totalSize);
    if (data.hotspots) HotspotMapSetExtent(*data.hotspots, data.totalSize);
}

// Expects a loaded image and therefore a handler. The picture keeps its measured size at the top
// left of `rect`, and the text gets the space below.
void DrawPicture(const ImageWindowData& data, HDC dc, const RECT& rect, bool withNotice) {
    const RECT picture{rect.left, rect.top, rect.left + data.imageSize.cx,
                       rect.top + data.imageSize.cy};
    data.handler->callbacks.draw(dc, data.image, data.palette, picture);

    const std::string notice = withNotice ? data.options.notice : "";
    if (data.options.caption.empty() && notice.empty()) return;
    RECT below{rect.left, picture.bottom, rect.right, rect.bottom};
    ImageFill(dc, below);
    ImageDrawText(dc, data.options.caption, below);
    ImageDrawText(dc, notice, below);
}

}  // namespace

void ImageWindowLoad(ImageWindowData& data, HDC dc) {
    // Set before anything can fail, so a picture that is not found is not looked for again at each
    // paint.
    if (std::exchange(data.loadAttempted, true)) return;
    if (!data.options.forcedType.empty()) {
        data.handler = ImageHandlerChoose(AsBytes(data.options.forcedType), false);
        if (!data.handler) return;
    }
    ImageBytes bytes;
    if (!HandlerReadsSource(data))
        bytes = LoadImageData(data.handler, data.window, data.title, data.options.picture);
    // Asked again because LoadImageData is handed data.handler and may have chosen one. No bytes
    // are acceptable only for a handler that reads its source itself.
    if (!bytes && !HandlerReadsSource(data)) return;

    if (!CallLoad(data, dc, bytes)) {
        // A failed load still gets a size, so the measuring below has something to work with.
        data.imageSize = kNotFoundSize;
        SetWindowTextA(data.window, kNotFoundText);
    }
    if (bytes) LoadHotspotList(data);
    MeasureTotal(data, dc);
}

void ImageWindowDraw(ImageWindowData& data, HDC dc, const RECT& rect, ImageUse use) {
    ImageWindowLoad(data, dc);
    if (data.image) {
        DrawPicture(data, dc, rect, use == ImageUse::kOutput);
    } else {
        ImageDrawPlaceholder(dc, data.Specification(), rect);
    }
    // Marks belong to the screen only, just as the notice above goes only to kOutput.
    if (use == ImageUse::kScreen) ImageWindowDrawHotspots(dc, data, rect);
}
