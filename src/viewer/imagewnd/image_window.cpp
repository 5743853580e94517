/*
 * Implements the window class that shows a picture embedded in a viewer's window. WM_CREATE parses
 * the options and ties an ImageWindowData to the window; later messages find it there, and
 * WM_DESTROY deletes it. The window procedure passes each message through HandleMessage and
 * HandleContentMessage, and what they leave open goes to the picture's handler or the default
 * procedure. Loading is put off until a size, a drawing or a copy is asked for. Registering the
 * class also sets up the built-in picture formats.
 */
#include "viewer/imagewnd/image_window.h"

#include <exception>
#include <memory>
#include <optional>

#include "viewer/imagewnd/bmp_file.h"
#include "viewer/imagewnd/dib_image.h"
#include "viewer/imagewnd/hotspot_messages.h"
#include "viewer/imagewnd/image_content.h"
#include "viewer/imagewnd/image_copy.h"
#include "viewer/imagewnd/image_hotspots.h"
#include "viewer/imagewnd/image_registry.h"
#include "viewer/imagewnd/image_text.h"
#include "viewer/imagewnd/stored_image.h"
#include "viewer/imagewnd/window_dc.h"

namespace {

constexpr LRESULT kRefuseCreation = -1;

// Nullopt leaves the message to the default procedure.
using Answer = std::optional<LRESULT>;

int ScreenBitsPerPixel() {
    const WindowDcPtr screen = BorrowWindowDc(nullptr);
    if (!screen) return 1;
    // Colours may be spread over planes: 1 bit on 4 planes makes 4 bits per pixel. Without a
    // screen context the answer is 1, the poorest display.
    return GetDeviceCaps(screen.get(), BITSPIXEL) * GetDeviceCaps(screen.get(), PLANES);
}

LRESULT ImageWindowCreate(HWND window, const CREATESTRUCTA& creation) {
    const auto* params = static_cast<const EmbedCreateParams*>(creation.lpCreateParams);
    if (!params || !params->windowText) return kRefuseCreation;

    auto created = std::make_unique<ImageWindowData>();
    ImageWindowData& data = *created;
    data.window = window;
    data.title = params->title;
    data.embedFlags = params->flags;
    data.optionText = params->windowText;
    data.options = ParseImageOptions(data.optionText, ScreenBitsPerPixel());
    // A picture marked NOPRINT gets no window at all for printing.
    if (data.IsPrinting() && !data.options.printable) return kRefuseCreation;

    // From here on the window owns the data. This must come before the macro is added, since
    // ImageWindowAddMacro looks the data up through the window.
    SetWindowLongPtrA(window, kImageWindowDataWord, reinterpret_cast<LONG_PTR>(created.release()));
    if (data.options.macro) ImageWindowAddMacro(window, *data.options.macro);
    return 0;
}

void ImageWindowDestroy(HWND window) {
    // Clears the word while fetching the pointer, so messages that arrive later find no data, and
    // a second call deletes null, which does nothing.
    delete reinterpret_cast<ImageWindowData*>(SetWindowLongPtrA(window, kImageWindowDataWord, 0));
}

RECT ClientRectOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

void ImageWindowPaint(ImageWindowData& data) {
    // The destructor calls EndPaint even if drawing throws; otherwise the area would stay invalid
    // and WM_PAINT would keep coming.
    struct Painting : PAINTSTRUCT {
        explicit Painting(HWND painted) : window(painted) { BeginPaint(window, this); }
        ~Painting() { EndPaint(window, this); }
        HWND window;
    } paint(data.window);
    // Marks invert what lies under them, and a picture need not cover the whole window.
    ImageFill(paint.hdc, paint.rcPaint);
    ImageWindowDraw(data, paint.hdc, ClientRectOf(data.window), ImageUse::kScreen);
}

void EraseBackground(const ImageWindowData* data, HDC dc) {
    // A picture as wide as the whole content needs no erasing first, which spares a flicker. A
    // picture 200 wide above a caption 260 wide leaves strips at its sides, so there the
    // background is filled.
    if (data && data->imageSize.cx >= data->totalSize.cx) return;
    RECT box{};
    GetClipBox(dc, &box);
    ImageFill(dc, box, GetBkColor(dc));
}

void ImageWindowHighlight(ImageWindowData& data, bool on) {
    // Inverting twice restores the pixels, so a repeated request must not get through.
    if (data.highlighted == on) return;
    // Finishes pending painting under the old state, so that the inversion below meets an
    // up-to-date picture.
    UpdateWindow(data.window);
    data.highlighted = on;
    const RECT client = ClientRectOf(data.window);
    InvertRect(BorrowWindowDc(data.window).get(), &client);
}

// A viewer that paints off screen wants the picture in its own context too.
void Show(ImageWindowData& data, const EmbedPlacement* placement) {
    UpdateWindow(data.window);
    if (placement && !WindowFromDC(placement->dc))
        ImageWindowDraw(data, placement->dc, placement->rect, ImageUse::kScreen);
}

Answer AskHandler(const ImageWindowData& data, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that HandleContentMessage answers itself never get here, even those from WM_USER
    // up. A handler's zero means that it did not handle the message, so the default procedure
    // still runs.
    const bool forwarded = message == WM_CLOSE || message == WM_TIMER || message >= WM_USER;
    if (!forwarded || !data.handler || !data.handler->callbacks.message) return std::nullopt;
    const LRESULT result = data.handler->callbacks.message(data.image, message, wParam, lParam);
    return result != 0 ? Answer{result} : std::nullopt;
}

Answer HandleContentMessage(ImageWindowData& data, UINT message, WPARAM wParam, LPARAM lParam) {
    // Meaningful only for EWIN_SHOW and EWIN_DRAW; for other messages lParam holds something else
    // and this must not be read. EWIN_SHOW may pass null, but EWIN_DRAW needs a placement.
    const auto* placement = reinterpret_cast<const EmbedPlacement*>(lParam);
    switch (message) {
        case WM_PAINT: ImageWindowPaint(data); return 0;
        case WM_COPY: ImageWindowCopy(data); return std::nullopt;
        case EWIN_GETSIZE:
            // The size exists only after loading, which uses the caller's context.
            ImageWindowLoad(data, reinterpret_cast<HDC>(wParam));
            *reinterpret_cast<SIZE*>(lParam) = data.totalSize;
            return 1;
        case EWIN_GETPALETTE: return reinterpret_cast<LRESULT>(data.palette);
        case EWIN_SHOW:
            if (wParam == kEmbedShown) Show(data, placement);
            return 0;
        case EWIN_DRAW:
            ImageWindowDraw(data, placement->dc, placement->rect, ImageUse::kOutput);
            return 1;
        case EWIN_HOTSPOTINFO:
        case EWIN_FOCUS:
        case EWIN_HOTSPOTCOUNT:
        case EWIN_HITRECT:
        case EWIN_CLEARHITS: return ImageWindowHotspotMessage(data, message, wParam, lParam);
        case EWIN_GETCLIPITEMS:
            return reinterpret_cast<LRESULT>(ImageWindowClipItems(data, wParam));
        case EWIN_HIGHLIGHT: ImageWindowHighlight(data, wParam != 0); return 0;
        default: return AskHandler(data, message, wParam, lParam);
    }
}

Answer HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ImageWindowData* data = ImageWindowDataOf(window);
    switch (message) {
        case WM_CREATE: return ImageWindowCreate(window, *reinterpret_cast<CREATESTRUCTA*>(lParam));
        case WM_DESTROY: ImageWindowDestroy(window); return std::nullopt;
        case WM_ERASEBKGND:
            EraseBackground(data, reinterpret_cast<HDC>(wParam));
            return std::nullopt;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(GetStockObject(SYSTEM_FONT));
        case WM_NCHITTEST: return HTTRANSPARENT;  // the viewer's window takes the mouse
        // Windows sends some messages before WM_CREATE and after WM_DESTROY, when there is no
        // data; the default procedure takes them.
        default: return data ? HandleContentMessage(*data, message, wParam, lParam) : std::nullopt;
    }
}

// Exceptions stop here, because they must not pass through the Windows code that calls this
// procedure.
LRESULT CALLBACK ImageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) try {
    const Answer answer = HandleMessage(window, message, wParam, lParam);
    return answer ? *answer : DefWindowProcA(window, message, wParam, lParam);
} catch (const std::exception&) {
    if (message != WM_CREATE) return 0;
    // The data may already be tied to the window when creation fails. The WM_DESTROY that follows
    // a refused creation then finds the word cleared.
    ImageWindowDestroy(window);
    return kRefuseCreation;
}

void ImageWindowRegister(HINSTANCE instance) {
    WNDCLASSA windowClass{};
    // A change of size repaints everything, since the picture is laid out over the whole client
    // area. No background brush is set, so erasing is left to EraseBackground.
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ImageWindowProc;
    windowClass.cbWndExtra = sizeof(ImageWindowData*);
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kImageWindowClass;
    RegisterClassA(&windowClass);
}

}  // namespace

bool RegisterImageWindowClass(HINSTANCE instance) {
    ImageWindowRegister(instance);
    if (!ImageRegistryIsEmpty()) return true;
    // The built-in formats belong to the calling thread alone, and UnregisterImageWindowClass
    // drops them with that thread's record.
    RegisterImageHandler(true, kBmpSignature, 0, {DibImageLoad, DibImageDraw, DibImageFree});
    for (const char* signature : {"lp", "lP"})
        RegisterImageHandler(true, signature, 0,
                             {StoredImageLoad, StoredImageDraw, StoredImageFree});
    return true;
}

bool UnregisterImageWindowClass(HINSTANCE instance) {
    // Windows refuses this while a window of the class exists, and the handlers then stay
    // registered.
    if (!UnregisterClassA(kImageWindowClass, instance)) return false;
    ImageThreadFree(GetCurrentThreadId());
    return true;
}
