#include "image_view.h"

#include "support/window_driver.h"
#include "winkit/window_query.h"

namespace {

titlebuilder::TitleBuilder TitleWith(const std::string& options, const ImageFiles& files) {
    titlebuilder::TitleBuilder title;
    for (const auto& [name, bytes] : files) title.AddFile(name, bytes);
    title.AddTopic("Image").Add(titlebuilder::EmbeddedWindow(kImageWindowClass, options));
    return title;
}

}  // namespace

ImageView::ImageView(const std::string& options, const ImageFiles& files, const ImageFiles& beside)
    : ViewerWindow(TitleWith(options, files)) {
    RegisterImageWindowClass(GetModuleHandleA(nullptr));
    for (const auto& [name, bytes] : beside) WriteWholeFile(Folder() + name, bytes);
    EXPECT_EQ(Show(), kOk);
}

std::string ImageView::Folder() { return Title().Path().substr(0, Title().Path().rfind('\\') + 1); }

HWND ImageView::CreateAnother(const char* options, int32_t flags) {
    EmbedCreateParams params{.windowText = options, .flags = flags, .title = Title().Get()};
    return CreateWindowA(kImageWindowClass, "", WS_CHILD, 0, 0, 0, 0, Handle(), nullptr,
                         GetModuleHandleA(nullptr), &params);
}

Extent ImageView::Size() const {
    const RECT client = winkit::ClientRect(Image());
    return {client.right, client.bottom};
}

Pixels ImageView::ImagePixels() const { return {Size().first, ClientPixels(Image())}; }

std::optional<FoundHotspot> ImageView::Hotspot(int which, POINT point) const {
    std::string data(64, '?');
    HotspotInfo info{.rect = {point.x, point.y, 0, 0}, .bufferSize = 64, .buffer = data.data()};
    if (!Send(EWIN_HOTSPOTINFO, which, &info)) return std::nullopt;
    return FoundHotspot{info.kind, info.rect, info.target, data.substr(0, info.neededSize)};
}

std::string ImageView::TextAt(POINT point) const {
    const auto found = Hotspot(kEmbedHotspotAtPoint, point);
    return found ? found->data.c_str() : "none";
}
