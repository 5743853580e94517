// The control inside containers: ours, and the independent one of atl.dll.

#include <windows.h>

#include <olectl.h>

#include <map>

#include "control_fixture.h"
#include "support/control_container.h"
#include "winkit/gdi.h"
#include "winkit/geometry.h"
#include "winkit/ole/com_object.h"
#include "winkit/ole/ole_text.h"
#include "winkit/window_query.h"

namespace {

using Embedding = ControlFixture;

constexpr RECT kPlace{20, 30, 140, 60};

// Keeps its values as text, as a form file or a web page does.
class PropertyBag final : public SimpleComObject<IPropertyBag> {
public:
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
        // Hands every value back as text, so the control has to turn it into a number itself. A
        // name never written gives an empty text, not an error.
        return StoreResult(value, Variant(values_[Narrow(name)]).Detach());
    }
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override {
        // Takes for granted that the control writes 32-bit integers, as it reads lVal without
        // looking at the type.
        values_[Narrow(name)] = std::to_string(value->lVal);
        return S_OK;
    }

private:
    std::map<std::string, std::string> values_;
};

// The extent is in hundredths of a millimetre, not pixels. A pair is returned because SIZEL has no
// comparison of its own.
std::pair<LONG, LONG> ExtentOf(IUnknown* control) {
    SIZEL size{};
    QueryAs<IOleObject>(control)->GetExtent(DVASPECT_CONTENT, &size);
    return {size.cx, size.cy};
}

TEST_F(Embedding, IsActivatedInPlaceAndTellsItsSite) {
    ControlContainer container(host_.Handle(), control_->Object(), kPlace);
    const HWND button = container.Button();
    EXPECT_EQ(winkit::WindowClassName(button), "Button");
    SetFocus(button);
    // Taking the notices also clears them, so the second list below holds only what hiding and
    // showing cause.
    EXPECT_EQ(container.TakeNotices(), (Texts{"OnInPlaceActivate", "OnUIActivate"}));

    const RECT moved{50, 60, 250, 100};
    QueryAs<IOleInPlaceObject>(control_->Object())->SetObjectRects(&moved, &moved);
    RECT actual = winkit::WindowRect(button);
    // WindowRect is in screen coordinates, but the site places the control in those of the host's
    // client area. The rectangle is converted as two points.
    MapWindowPoints(nullptr, host_.Handle(), reinterpret_cast<POINT*>(&actual), 2);
    EXPECT_TRUE(EqualRect(&actual, &moved));

    container.DoVerb(OLEIVERB_HIDE);
    // Hiding destroys the button instead of making it invisible. Showing creates another, so the
    // container has to be asked for it again.
    EXPECT_FALSE(IsWindow(button));
    container.DoVerb(OLEIVERB_SHOW);
    EXPECT_EQ(GetFocus(), container.Button());
    EXPECT_EQ(container.TakeNotices(), (Texts{"OnUIDeactivate", "OnInPlaceDeactivate",
                                              "OnInPlaceActivate", "OnUIActivate"}));
}

TEST_F(Embedding, AClickFiresOnClickOrElseOpensTheDialog) {
    const ControlContainer container(host_.Handle(), control_->Object(), kPlace);
    const auto eventsOfClick = [&](bool notify) {
        control_->Call(DISPID_ZEMOLE_SETSENDONCLICKNOTIFY, notify);
        ClickAt(container.Button(), {5, 5});
        return control_->TakeEvents();
    };
    const auto asControl = QueryAs<IOleControl>(control_->Object());
    // A click while events are frozen is dropped, not kept: after thawing, the next click gives
    // one OnClick, not two.
    asControl->FreezeEvents(TRUE);
    EXPECT_EQ(eventsOfClick(true), Texts{});
    asControl->FreezeEvents(FALSE);
    EXPECT_EQ(eventsOfClick(true), Texts{"OnClick()"});
    EXPECT_FALSE(InsertPhrasesWindow());

    EXPECT_EQ(eventsOfClick(false), Texts{});
    EXPECT_EQ(GetWindow(InsertPhrasesWindow(), GW_OWNER), host_.Handle());
    // The dialog is still open, and a click on the button now gives no event although notices are
    // on again.
    EXPECT_EQ(eventsOfClick(true), Texts{});
}

TEST_F(Embedding, AContainerThatReflectsGetsTheButtonItself) {
    const ControlContainer container(host_.Handle(), control_->Object(), kPlace, true);
    // A container that reflects messages needs no window between itself and the button. It sends
    // WM_COMMAND back as OCM_COMMAND, which must work like a click.
    EXPECT_EQ(container.Window(), container.Button());
    SendMessageA(container.Window(), OCM_COMMAND, MAKEWPARAM(0, BN_CLICKED), 0);
    EXPECT_TRUE(InsertPhrasesWindow());
}

TEST_F(Embedding, ItsSizeSurvivesInAStreamAStorageAndAPropertyBag) {
    IUnknown* const original = control_->Object();
    SIZEL size{1234, 567};
    QueryAs<IOleObject>(original)->SetExtent(DVASPECT_CONTENT, &size);
    // Changing the size marks the control as changed, and saving with TRUE clears the mark again.
    EXPECT_EQ(QueryAs<IPersistStreamInit>(original)->IsDirty(), S_OK);

    ComPtr<IStream> stream;
    ComPtr<IStorage> storage;
    const auto bag = MakeCom<PropertyBag>();
    CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive());
    StgCreateDocfile(nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0,
                     storage.Receive());
    QueryAs<IPersistStreamInit>(original)->Save(stream.Get(), TRUE);
    EXPECT_EQ(QueryAs<IPersistStreamInit>(original)->IsDirty(), S_FALSE);
    QueryAs<IPersistStorage>(original)->Save(storage.Get(), TRUE);
    QueryAs<IPersistPropertyBag>(original)->Save(bag.Get(), TRUE, TRUE);

    ComPtr<IUnknown> copies[3];
    for (ComPtr<IUnknown>& copy : copies) copy = CreatePhraseObject(CLSID_ZEMOLE);
    // Saving left the stream at its end, so this load finds nothing to read and must say so. Only
    // after the seek can the same copy load.
    EXPECT_EQ(QueryAs<IPersistStreamInit>(copies[0].Get())->Load(stream.Get()), STG_E_READFAULT);
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    QueryAs<IPersistStreamInit>(copies[0].Get())->Load(stream.Get());
    QueryAs<IPersistStorage>(copies[1].Get())->Load(storage.Get());
    QueryAs<IPersistPropertyBag>(copies[2].Get())->Load(bag.Get(), nullptr);
    for (const ComPtr<IUnknown>& copy : copies)
        EXPECT_EQ(ExtentOf(copy.Get()), std::pair(size.cx, size.cy));
}

// What `draw` leaves in a red picture as large as kPlace and its surroundings, row by row.
template <class Draw>
std::vector<COLORREF> Picture(Draw draw) {
    constexpr SIZE kSize{200, 100};
    const winkit::ClientDc screen(nullptr);
    const winkit::Bitmap picture(screen.Handle(), kSize.cx, kSize.cy);
    const winkit::MemoryDc dc(screen.Handle(), picture.Handle());
    // Red shows up wherever the drawing leaves a gap or strays outside its rectangle.
    winkit::FillSolid(dc.Handle(), {0, 0, kSize.cx, kSize.cy}, RGB(255, 0, 0));
    draw(dc.Handle());
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kSize.cy; ++y) {
        for (int x = 0; x < kSize.cx; ++x) pixels.push_back(GetPixel(dc.Handle(), x, y));
    }
    return pixels;
}

// How the system paints a push button with `caption` in `font` over kPlace.
std::vector<COLORREF> PushButton(const std::string& caption, HFONT font) {
    const SIZE size = winkit::Size(kPlace);
    const HWND button = CreateWindowExA(0, "BUTTON", caption.c_str(), WS_POPUP, 0, 0, size.cx,
                                        size.cy, nullptr, nullptr, nullptr, nullptr);
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const std::vector<COLORREF> pixels = Picture([&](HDC dc) {
        const winkit::Bitmap face(dc, size.cx, size.cy);
        const winkit::MemoryDc faceDc(dc, face.Handle());
        // A button paints itself from the origin of the device context it is given. It therefore
        // gets a bitmap of its own, which is then copied to where kPlace lies.
        SendMessageA(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(faceDc.Handle()), PRF_CLIENT);
        BitBlt(dc, kPlace.left, kPlace.top, size.cx, size.cy, faceDc.Handle(), 0, 0, SRCCOPY);
    });
    DestroyWindow(button);
    return pixels;
}

// The host names the button and gives it a font; the control keeps both when its window goes.
TEST_F(Embedding, DrawsItsButtonWithCaptionAndFontWithoutAWindow) {
    const LOGFONTA description{.lfHeight = -15, .lfWeight = FW_BOLD, .lfFaceName = "Arial"};
    const std::string caption = "Insert phrases...";
    {
        // Declared before the container, so the font outlives the button that uses it, but both
        // are gone at the end of the block. The drawing below needs a font that the control made
        // for itself.
        const winkit::Font hostFont(description);
        const ControlContainer container(host_.Handle(), control_->Object(), kPlace);
        SetWindowTextA(container.Button(), caption.c_str());
        SendMessageA(container.Button(), WM_SETFONT, reinterpret_cast<WPARAM>(hostFont.Handle()),
                     FALSE);
    }
    const std::vector<COLORREF> drawn = Picture([&](HDC dc) {
        EXPECT_EQ(OleDraw(control_->Object(), DVASPECT_CONTENT, dc, &kPlace), S_OK);
    });
    const winkit::Font sameFont(description);
    const std::vector<COLORREF> expected = PushButton(caption, sameFont.Handle());
    // Without this, two pictures that both lacked the caption would pass as equal.
    EXPECT_TRUE(expected != PushButton("", sameFont.Handle()));
    // EXPECT_EQ would print both pictures on failure, each of 200 * 100 = 20000 pixels.
    EXPECT_TRUE(drawn == expected);

    const ControlContainer again(host_.Handle(), control_->Object(), kPlace);
    EXPECT_EQ(winkit::WindowText(again.Button()), caption);
}

// Registered for the length of a test, so that the system can create its classes.
class Registered : public ControlFixture {
protected:
    // The fixture's own set-up has run by now, and its clean-up follows the unregistering, as
    // bases are built first and destroyed last.
    Registered() { EXPECT_EQ(CallPhraseLibrary("DllRegisterServer"), S_OK); }
    ~Registered() override { EXPECT_EQ(CallPhraseLibrary("DllUnregisterServer"), S_OK); }
};

TEST_F(Registered, ThePropertiesVerbShowsTheGeneralPage) {
    ControlContainer container(host_.Handle(), control_->Object(), kPlace);
    // The frame's caption is the system's business, but it contains the control's name.
    static bool shown;
    // A timer procedure cannot capture anything, so the flag is static and has to be reset for a
    // repeated run.
    shown = false;
    // The verb does not return while the property frame is open. The timer runs inside the frame's
    // message loop, looks for it every 50 ms and cancels it.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
        for (const HWND frame : VisibleTopWindows()) {
            if (winkit::WindowText(frame).find("ZEMOLE Control") == std::string::npos) continue;
            shown = true;
            PostMessageA(frame, WM_COMMAND, IDCANCEL, 0);
        }
    });
    EXPECT_EQ(container.DoVerb(OLEIVERB_PROPERTIES), S_OK);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(shown);

    PROPPAGEINFO page{};
    QueryAs<IPropertyPage>(CreatePhraseObject(CLSID_ZEMOLEPropPage).Get())->GetPageInfo(&page);
    EXPECT_EQ(Narrow(page.pszTitle), "General");
    EXPECT_GT(page.size.cx, 3 * page.size.cy);
    // GetPageInfo allocates its strings for the caller, who has to free them.
    CoTaskMemFree(page.pszTitle);
}

TEST_F(Registered, TheContainerOfAtlHostsItAndAClickOpensTheDialog) {
    // Only the hosted control may be left, or the final wait for all objects to go could not
    // succeed.
    control_.reset();
    const HMODULE atl = LoadLibraryA("atl.dll");
    // Looks the functions up at run time, so the test needs neither the headers nor the import
    // library of ATL.
    const auto address = [&](const char* name) {
        return reinterpret_cast<void*>(GetProcAddress(atl, name));
    };
    ASSERT_TRUE(reinterpret_cast<BOOL(WINAPI*)()>(address("AtlAxWinInit"))());
    // AtlAxWin takes its window text as the name of the control to create, which works only while
    // the library is registered.
    const HWND site = CreateWindowA("AtlAxWin", ZEMOLE_PROGID, WS_CHILD | WS_VISIBLE, 20, 30, 120,
                                    30, host_.Handle(), nullptr, nullptr, nullptr);
    ComPtr<IUnknown> hosted;
    reinterpret_cast<HRESULT(WINAPI*)(HWND, IUnknown**)>(address("AtlAxGetControl"))(
        site, hosted.Receive());
    ASSERT_TRUE(hosted);
    PhraseControl control(hosted.Get());
    control.Start(folder_.Path());

    // The child of the site is the control's own window, and the button lies inside that.
    const HWND button = GetWindow(GetWindow(site, GW_CHILD), GW_CHILD);
    EXPECT_TRUE(IsWindowVisible(button));
    EXPECT_EQ(winkit::ClientRect(button).right, 120);
    ClickAt(button, {5, 5});
    DoubleClickLine(Item(IDC_PHRASES), 2);
    EXPECT_EQ(control.TakeEvents(), Texts{"InsertString(Punctual)"});

    // The window goes first, then the two references held here; what remains is released as
    // messages are pumped.
    DestroyWindow(site);
    hosted.Reset();
    control.Release();
    EXPECT_TRUE(PumpUntil(AllObjectsAreGone));
}

}  // namespace
