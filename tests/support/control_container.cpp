/*
 * Hosts one control the way an OLE container does. The constructor gives the control a site,
 * initialises it and activates it in place; the control then calls the site back for its window,
 * its position and the ambient properties. The site writes down the calls that tests care about,
 * and TakeNotices hands them out. The destructor undoes the activation in the opposite order.
 */
#include "support/control_container.h"

#include <olectl.h>

#include "support/dispatch_stub.h"
#include "winkit/ole/variant.h"
#include "winkit/window_query.h"

class ControlContainer::Site final
    : public ComObject<DispatchStub, IOleClientSite, IOleInPlaceSite> {
public:
    Site(HWND window, const RECT& place, bool reflects)
        : parent(window), position(place), reflects_(reflects) {}

    // The ambient properties.
    STDMETHODIMP Invoke(DISPID property, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                        EXCEPINFO*, UINT*) override {
        // Message reflection is the only ambient property on offer; for any other the control has
        // to use its own default.
        if (property != DISPID_AMBIENT_MESSAGEREFLECT) return DISP_E_MEMBERNOTFOUND;
        return StoreResult(result, Variant(reflects_).Detach());
    }

    STDMETHODIMP SaveObject() override { return Note("SaveObject"); }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    STDMETHODIMP GetWindow(HWND* window) override { return StoreResult(window, parent); }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return Note("OnInPlaceActivate"); }
    STDMETHODIMP OnUIActivate() override { return Note("OnUIActivate"); }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return Note("OnUIDeactivate"); }
    STDMETHODIMP OnInPlaceDeactivate() override { return Note("OnInPlaceDeactivate"); }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                  RECT* place, RECT* visible, OLEINPLACEFRAMEINFO*) override {
        *frame = nullptr;
        *document = nullptr;
        *place = position;
        // The control may draw in the whole client area of the parent, even where its own position
        // is smaller.
        return StoreResult(visible, winkit::ClientRect(parent));
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(const RECT*) override { return E_NOTIMPL; }

    const HWND parent;
    const RECT position;
    std::vector<std::string> notices;

private:
    IUnknown* FindInterface(REFIID iid) override {
        // IUnknown is answered here alone, so each query for it yields the same pointer, as COM's
        // identity rule demands.
        if (IUnknown* site = Offer<IOleClientSite, IUnknown>(iid)) return site;
        if (IUnknown* site = Offer<IOleInPlaceSite, IOleWindow>(iid)) return site;
        return Offer<IDispatch>(iid);
    }

    HRESULT Note(const char* notice) {
        notices.push_back(notice);
        return S_OK;
    }

    bool reflects_;
};

ControlContainer::ControlContainer(HWND parent, IUnknown* control, const RECT& position,
                                   bool reflects)
    : site_(MakeCom<Site>(parent, position, reflects)), control_(QueryAs<IOleObject>(control)) {
    // The site has to be in place before the control is initialised and activated, since the
    // control may ask it for ambient properties and needs it to find its parent window.
    control_->SetClientSite(site_.Get());
    QueryAs<IPersistStreamInit>(control)->InitNew();
    DoVerb(OLEIVERB_INPLACEACTIVATE);
}

ControlContainer::~ControlContainer() {
    // Closing comes first, while the site can still take the calls that a control makes as it
    // deactivates.
    control_->Close(OLECLOSE_NOSAVE);
    control_->SetClientSite(nullptr);
}

HRESULT ControlContainer::DoVerb(LONG verb) {
    return control_->DoVerb(verb, nullptr, site_.Get(), 0, site_->parent, &site_->position);
}

HWND ControlContainer::Window() const {
    // Stays null if the control has no window to report, which is how callers tell that it is
    // inactive.
    HWND window = nullptr;
    QueryAs<IOleWindow>(control_.Get())->GetWindow(&window);
    return window;
}

HWND ControlContainer::Button() const {
    const HWND child = GetWindow(Window(), GW_CHILD);
    // Without a child the control's window is itself the button. If there is no window at all,
    // this gives null as well.
    return child ? child : Window();
}

std::vector<std::string> ControlContainer::TakeNotices() {
    return std::exchange(site_->notices, {});
}
