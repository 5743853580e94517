// What passes between a viewer and the windows embedded in its topics: the creation block and the
// private messages that every embedded window class answers.
#pragma once

#include <windows.h>

#include <cstdint>

#include "viewer/records/embed_window_rec.h"

struct FileSys;
struct TitleRecord;

// Sent with SendMessage to the embedded window.
enum EmbedMessage : UINT {
    EWIN_GETSIZE = 0x706B,       // wParam HDC, lParam out SIZE*; nonzero when answered
    EWIN_GETPALETTE = 0x706C,    // answers the window's palette
    EWIN_SHOW = 0x706D,          // wParam EmbedShowRequest, lParam EmbedPlacement*
    EWIN_DRAW = 0x706F,          // lParam EmbedPlacement*: draw for the printer
    EWIN_GETRECT = 0x7070,       // wParam 1, lParam EmbedPlacement* with an empty rectangle
    EWIN_HOTSPOTINFO = 0x7073,   // wParam an index or EmbedHotspotQuery, lParam HotspotInfo*
    EWIN_FOCUS = 0x7074,         // wParam EmbedFocusRequest; nonzero when the focus was taken
    EWIN_HOTSPOTCOUNT = 0x7075,  // answers the number of hotspots inside
    EWIN_GETCLIPITEMS = 0x7076,  // wParam a clipboard format or 0 for all; answers a ClipItemList
    EWIN_HIGHLIGHT = 0x7077,     // wParam 1 when selected, lParam the selection back colour or 0
    EWIN_HITRECT = 0x7078,       // wParam the search hit's length, lParam out RECT*
    EWIN_CLEARHITS = 0x7079,     // forget the search hits
};

enum EmbedShowRequest : WPARAM {
    kEmbedShown = 0,
    kEmbedAskStayHidden = 1,  // a nonzero answer keeps the window hidden
};

enum EmbedHotspotQuery : int32_t {
    kEmbedFocusedHotspot = -2,
    kEmbedHotspotAtPoint = -1,  // the point is the record's upper-left corner
};

enum EmbedFocusRequest : WPARAM {
    kEmbedFocusBackward = 0,
    kEmbedFocusForward = 1,
    kEmbedFocusShowAll = 2,
    kEmbedFocusLose = 3,
};

// Where an embedded window stands in the viewer's device context.
struct EmbedPlacement {
    RECT rect;
    HDC dc;
};

// Objects of this class are not windows: the host draws them through its EmbedHostCallback.
inline constexpr char kEmbedHostClass[] = "TWEWCallBack";

enum EmbedHostCode : int32_t { EWIN_CB_SHOW = 8, EWIN_CB_HIDE = 9 };

enum EmbedCreateFlags : int32_t { kEmbedForPrinting = 1, kEmbedForCopying = 2 };

// The creation parameter of every embedded window. It and its texts live only while the window is
// being created.
struct EmbedCreateParams {
    uint16_t first = 0;  // both fixed
    uint16_t second = 2;
    const char* titlePath = "";
    const char* windowText = "";
    FileSys* fileSys = nullptr;
    COLORREF textColor = 0;
    COLORREF backColor = 0;
    int32_t flags = 0;  // EmbedCreateFlags
    EmbedHostCallback callback = nullptr;
    uint32_t callbackData = 0;
    TitleRecord* title = nullptr;
};
static_assert(sizeof(EmbedCreateParams) == 40);
