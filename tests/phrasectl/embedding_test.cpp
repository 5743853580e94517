// The control inside containers: ours, and the independent one of atl.dll.

#include <windows.h>

#include <olectl.h>

#include "control_fixture.h"
#include "support/control_container.h"
#include "winkit/ole/ole_text.h"
#include "winkit/window_query.h"

namespace {

using Embedding = ControlFixture;

constexpr RECT kPlace{20, 30, 140, 60};

TEST_F(Embedding, IsActivatedInPlaceAndTellsItsSite) {
    ControlContainer container(host_.Handle(), control_->Object(), kPlace);
    const HWND button = container.Button();
    EXPECT_EQ(winkit::WindowClassName(button), "Button");
    SetFocus(button);
    EXPECT_EQ(container.TakeNotices(), (Texts{"OnInPlaceActivate", "OnUIActivate"}));

    const RECT moved{50, 60, 250, 100};
    QueryAs<IOleInPlaceObject>(control_->Object())->SetObjectRects(&moved, &moved);
    RECT actual = winkit::WindowRect(button);
    MapWindowPoints(nullptr, host_.Handle(), reinterpret_cast<POINT*>(&actual), 2);
    EXPECT_TRUE(EqualRect(&actual, &moved));

    container.DoVerb(OLEIVERB_HIDE);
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
    asControl->FreezeEvents(TRUE);
    EXPECT_EQ(eventsOfClick(true), Texts{});
    asControl->FreezeEvents(FALSE);
    EXPECT_EQ(eventsOfClick(true), Texts{"OnClick()"});
    EXPECT_FALSE(InsertPhrasesWindow());

    EXPECT_EQ(eventsOfClick(false), Texts{});
    EXPECT_EQ(GetWindow(InsertPhrasesWindow(), GW_OWNER), host_.Handle());
    EXPECT_EQ(eventsOfClick(true), Texts{});
}

TEST_F(Embedding, AContainerThatReflectsGetsTheButtonItself) {
    const ControlContainer container(host_.Handle(), control_->Object(), kPlace, true);
    EXPECT_EQ(container.Window(), container.Button());
    SendMessageA(container.Window(), OCM_COMMAND, MAKEWPARAM(0, BN_CLICKED), 0);
    EXPECT_TRUE(InsertPhrasesWindow());
}

TEST_F(Embedding, ItsSizeSurvivesInAStreamAndInAStorage) {
    SIZEL size{1234, 567};
    QueryAs<IOleObject>(control_->Object())->SetExtent(DVASPECT_CONTENT, &size);
    const auto expectRestored = [&](auto persist, auto* medium, auto rewind) {
        using Persist = std::remove_pointer_t<decltype(persist.Get())>;
        ASSERT_EQ(persist->Save(medium, TRUE), S_OK);
        EXPECT_EQ(persist->IsDirty(), S_FALSE);
        rewind();
        const ComPtr<IUnknown> copy = CreatePhraseObject(CLSID_ZEMOLE);
        ASSERT_EQ(QueryAs<Persist>(copy.Get())->Load(medium), S_OK);
        SIZEL restored{};
        QueryAs<IOleObject>(copy.Get())->GetExtent(DVASPECT_CONTENT, &restored);
        EXPECT_EQ(std::pair(restored.cx, restored.cy), std::pair(size.cx, size.cy));
    };

    const auto byStream = QueryAs<IPersistStreamInit>(control_->Object());
    EXPECT_EQ(byStream->IsDirty(), S_OK);
    ComPtr<IStream> stream;
    CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive());
    expectRestored(byStream, stream.Get(), [&] { stream->Seek({}, STREAM_SEEK_SET, nullptr); });
    EXPECT_EQ(byStream->Load(stream.Get()), STG_E_READFAULT);

    ComPtr<IStorage> storage;
    StgCreateDocfile(nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0,
                     storage.Receive());
    expectRestored(QueryAs<IPersistStorage>(control_->Object()), storage.Get(), [] {});
}

// Registered for the length of a test, so that the system can create its classes.
class Registered : public ControlFixture {
protected:
    Registered() { EXPECT_EQ(CallPhraseLibrary("DllRegisterServer"), S_OK); }
    ~Registered() override { EXPECT_EQ(CallPhraseLibrary("DllUnregisterServer"), S_OK); }
};

TEST_F(Registered, ThePropertiesVerbShowsTheGeneralPage) {
    ControlContainer container(host_.Handle(), control_->Object(), kPlace);
    // The frame's caption is the system's business, but it contains the control's name.
    static bool shown;
    shown = false;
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
    CoTaskMemFree(page.pszTitle);
}

TEST_F(Registered, TheContainerOfAtlHostsItAndAClickOpensTheDialog) {
    control_.reset();
    const HMODULE atl = LoadLibraryA("atl.dll");
    const auto address = [&](const char* name) {
        return reinterpret_cast<void*>(GetProcAddress(atl, name));
    };
    ASSERT_TRUE(reinterpret_cast<BOOL(WINAPI*)()>(address("AtlAxWinInit"))());
    const HWND site = CreateWindowA("AtlAxWin", ZEMOLE_PROGID, WS_CHILD | WS_VISIBLE, 20, 30, 120,
                                    30, host_.Handle(), nullptr, nullptr, nullptr);
    ComPtr<IUnknown> hosted;
    reinterpret_cast<HRESULT(WINAPI*)(HWND, IUnknown**)>(address("AtlAxGetControl"))(
        site, hosted.Receive());
    ASSERT_TRUE(hosted);
    PhraseControl control(hosted.Get());
    control.Start(folder_.Path());

    const HWND button = GetWindow(GetWindow(site, GW_CHILD), GW_CHILD);
    EXPECT_TRUE(IsWindowVisible(button));
    EXPECT_EQ(winkit::ClientRect(button).right, 120);
    ClickAt(button, {5, 5});
    DoubleClickLine(Item(IDC_PHRASES), 2);
    EXPECT_EQ(control.TakeEvents(), Texts{"InsertString(Punctual)"});

    DestroyWindow(site);
    hosted.Reset();
    control.Release();
    EXPECT_TRUE(PumpUntil(AllObjectsAreGone));
}

}  // namespace
