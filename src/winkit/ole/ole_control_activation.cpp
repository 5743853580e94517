// The control in place: it has a window while it is active, and the keyboard while it is UI-active.
// Any call to the container may deactivate the control, so sites are copied before they are used.

#include <windows.h>

#include <olectl.h>

#include "winkit/ole/keep_alive.h"
#include "winkit/ole/ole_control.h"

namespace {

struct WindowContext {
    explicit WindowContext(IOleInPlaceSite& site) {
        OLEINPLACEFRAMEINFO info{.cb = sizeof info};
        site.GetWindowContext(frame.Receive(), document.Receive(), &position, &visible, &info);
    }

    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT position{};
    RECT visible{};
};

DWORD KeyModifiers() {
    constexpr std::pair<int, DWORD> kModifiers[] = {{VK_SHIFT, 1}, {VK_CONTROL, 2}, {VK_MENU, 4}};
    DWORD modifiers = 0;
    for (const auto& [key, bit] : kModifiers)
        if (GetKeyState(key) < 0) modifiers |= bit;
    return modifiers;
}

}  // namespace

HRESULT COleControl::InPlaceActivate() {
    if (inPlaceSite_) return S_OK;
    const auto site = QueryAs<IOleInPlaceSite>(clientSite_.Get());
    if (!site || site->CanInPlaceActivate() != S_OK) return OLE_E_NOT_INPLACEACTIVE;
    if (const HRESULT status = site->OnInPlaceActivate(); FAILED(status)) return status;
    inPlaceSite_ = site;

    HWND parent = nullptr;
    site->GetWindow(&parent);
    const WindowContext context(*site.Get());
    if (!window_.Create(windowClass_, parent, context.position, ContainerReflects())) {
        InPlaceDeactivate();
        return E_FAIL;
    }
    window_.Place(context.position, context.visible);
    if (clientSite_) clientSite_->ShowObject();
    return S_OK;
}

HRESULT COleControl::UIActivate() {
    if (const HRESULT status = InPlaceActivate(); FAILED(status)) return status;
    const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    if (uiActive_ || !site) return S_OK;
    uiActive_ = true;
    if (const HRESULT status = site->OnUIActivate(); FAILED(status)) {
        uiActive_ = false;
        return status;
    }
    AnnounceActiveObject(this);
    if (!window_.HasFocus()) window_.Focus();
    return S_OK;
}

STDMETHODIMP COleControl::UIDeactivate() {
    const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    if (!std::exchange(uiActive_, false) || !site) return S_OK;
    const ComPtr<IUnknown> self(Identity());
    AnnounceActiveObject(nullptr);
    site->OnUIDeactivate(FALSE);
    return S_OK;
}

STDMETHODIMP COleControl::InPlaceDeactivate() {
    const ComPtr<IUnknown> self(Identity());
    UIDeactivate();
    const ComPtr<IOleInPlaceSite> site = std::move(inPlaceSite_);
    window_.DestroyWindow();
    if (site) site->OnInPlaceDeactivate();
    return S_OK;
}

void COleControl::AnnounceActiveObject(IOleInPlaceActiveObject* object) {
    const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    if (!site) return;
    const WindowContext context(*site.Get());
    for (IOleInPlaceUIWindow* window :
         {static_cast<IOleInPlaceUIWindow*>(context.frame.Get()), context.document.Get()}) {
        if (!window) continue;
        window->SetActiveObject(object, nullptr);
        if (object) window->SetBorderSpace(nullptr);  // We bring no tool bars.
    }
}

bool COleControl::ContainerReflects() {
    const auto ambient = QueryAs<IDispatch>(clientSite_.Get());
    DISPPARAMS noArguments{};
    Variant answer;
    return ambient &&
           SUCCEEDED(ambient->Invoke(DISPID_AMBIENT_MESSAGEREFLECT, IID_NULL, LOCALE_USER_DEFAULT,
                                     DISPATCH_PROPERTYGET, &noArguments, &answer, nullptr,
                                     nullptr)) &&
           answer.vt == VT_BOOL && answer.boolVal != VARIANT_FALSE;
}

STDMETHODIMP COleControl::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = window_.Outer().Handle();
    return *window ? S_OK : E_FAIL;
}

STDMETHODIMP COleControl::SetObjectRects(const RECT* position, const RECT* visible) {
    if (!position) return E_POINTER;
    window_.Place(*position, visible ? *visible : *position);
    return S_OK;
}

STDMETHODIMP COleControl::TranslateAccelerator(MSG* message) {
    const auto site = QueryAs<IOleControlSite>(clientSite_.Get());
    return site && site->TranslateAccelerator(message, KeyModifiers()) == S_OK ? S_OK : S_FALSE;
}

std::optional<LRESULT> COleControl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const KeepAlive alive(Identity());
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) OnFocusChange(message == WM_SETFOCUS);
    return OnMessage(message, wParam, lParam);
}

void COleControl::OnFocusChange(bool gained) {
    if (gained && inPlaceSite_) UIActivate();
    if (const auto site = QueryAs<IOleControlSite>(clientSite_.Get())) site->OnFocus(gained);
}
