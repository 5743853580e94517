// The control as an embedded object: its site, verbs, size and picture.

#include "winkit/ole/ole_control.h"

#include <olectl.h>

#include "winkit/gdi.h"
#include "winkit/geometry.h"
#include "winkit/module.h"
#include "winkit/ole/enumerator.h"
#include "winkit/ole/ole_text.h"

namespace {

// Containers that build a menu from our verbs show only those numbered from 0 up.
constexpr LONG kPropertiesMenuVerb = 0;

struct PropertiesVerb {
    OLEVERB Export() const {
        return {kPropertiesMenuVerb, NewTaskString(L"&Properties..."), MF_STRING,
                OLEVERBATTRIB_ONCONTAINERMENU};
    }
};

}  // namespace

COleControl::COleControl(const OleClass& oleClass, const char* windowClass)
    : ComObject(oleClass), windowClass_(windowClass) {}

IUnknown* COleControl::FindInterface(REFIID iid) {
    if (iid == Class().control->dispatchId) return Identity();
    for (IUnknown* offered : {
             Offer<IDispatch, IUnknown>(iid),
             Offer<IProvideClassInfo2, IProvideClassInfo>(iid),
             Offer<IConnectionPointContainer>(iid),
             Offer<IPersistStreamInit, IPersist>(iid),
             Offer<IPersistStorage>(iid),
             Offer<IPersistPropertyBag>(iid),
             Offer<IOleObject>(iid),
             Offer<IOleControl>(iid),
             Offer<IOleInPlaceObject, IOleWindow>(iid),
             Offer<IOleInPlaceActiveObject>(iid),
             Offer<IViewObject2, IViewObject>(iid),
             Offer<ISpecifyPropertyPages>(iid),
         }) {
        if (offered) return offered;
    }
    return nullptr;
}

STDMETHODIMP COleControl::SetClientSite(IOleClientSite* site) {
    if (site != clientSite_.Get()) InPlaceDeactivate();
    clientSite_ = ComPtr(site);
    return S_OK;
}

STDMETHODIMP COleControl::GetClientSite(IOleClientSite** site) {
    return StoreReference(site, clientSite_.Get());
}

STDMETHODIMP COleControl::Close(DWORD saveOption) {
    const ComPtr<IUnknown> self(Identity());
    InPlaceDeactivate();
    if (saveOption != OLECLOSE_NOSAVE && IsDirty() == S_OK && clientSite_)
        clientSite_->SaveObject();
    if (adviseHolder_) adviseHolder_->SendOnClose();
    return S_OK;
}

STDMETHODIMP COleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, const RECT*) {
    const ComPtr<IUnknown> self(Identity());
    return ComBoundary([&] {
        switch (verb) {
            case OLEIVERB_INPLACEACTIVATE: return InPlaceActivate();
            case OLEIVERB_SHOW:
            case OLEIVERB_UIACTIVATE: return UIActivate();
            case OLEIVERB_HIDE: return InPlaceDeactivate();
            case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
            case kPropertiesMenuVerb:
            case OLEIVERB_PROPERTIES: return OnProperties(parent);
            default: return verb > 0 ? OLEOBJ_S_INVALIDVERB : E_NOTIMPL;
        }
    });
}

STDMETHODIMP COleControl::EnumVerbs(IEnumOLEVERB** verbs) {
    return StoreEnumeratorOf(verbs, PropertiesVerb{});
}

HRESULT COleControl::OnProperties(HWND parent) {
    const std::wstring caption = Widen(winkit::LoadResourceString(Class().typeName));
    IUnknown* object = Identity();
    CLSID page = Class().control->propertyPage;
    return OleCreatePropertyFrame(parent, 0, 0, caption.c_str(), 1, &object, 1, &page,
                                  LOCALE_USER_DEFAULT, 0, nullptr);
}

STDMETHODIMP COleControl::GetPages(CAUUID* pages) {
    if (!pages) return E_POINTER;
    auto* page = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
    if (!page) return E_OUTOFMEMORY;
    *page = Class().control->propertyPage;
    return StoreResult(pages, CAUUID{1, page});
}

STDMETHODIMP COleControl::GetUserType(DWORD, LPOLESTR* name) {
    if (!name) return E_POINTER;
    return ComBoundary([&] {
        *name = NewTaskString(Widen(winkit::LoadResourceString(Class().typeName)));
        return *name ? S_OK : E_OUTOFMEMORY;
    });
}

STDMETHODIMP COleControl::GetMiscStatus(DWORD, DWORD* status) {
    return StoreResult(status, Class().control->miscStatus);
}

STDMETHODIMP COleControl::SetExtent(DWORD aspect, SIZEL* extent) {
    if (!extent) return E_POINTER;
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    ChangeExtent(*extent);
    NotifyViewChange();
    return S_OK;
}

STDMETHODIMP COleControl::GetExtent(DWORD aspect, SIZEL* extent) {
    return aspect == DVASPECT_CONTENT ? StoreResult(extent, Extent()) : DV_E_DVASPECT;
}

STDMETHODIMP COleControl::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) {
    return GetExtent(aspect, extent);
}

STDMETHODIMP COleControl::Advise(IAdviseSink* sink, DWORD* cookie) {
    if (!adviseHolder_) CreateOleAdviseHolder(adviseHolder_.Receive());
    return adviseHolder_ ? adviseHolder_->Advise(sink, cookie) : E_OUTOFMEMORY;
}

STDMETHODIMP COleControl::Unadvise(DWORD cookie) {
    return adviseHolder_ ? adviseHolder_->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP COleControl::EnumAdvise(IEnumSTATDATA** sinks) {
    return adviseHolder_ ? adviseHolder_->EnumAdvise(sinks) : StoreResult(sinks, nullptr);
}

STDMETHODIMP COleControl::GetControlInfo(CONTROLINFO* info) {
    return StoreResult(info, CONTROLINFO{.cb = sizeof(CONTROLINFO)});
}

STDMETHODIMP COleControl::FreezeEvents(BOOL freeze) {
    Events().Freeze(freeze);
    return S_OK;
}

STDMETHODIMP COleControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc,
                               const RECTL* bounds, const RECTL*,
                               BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!dc || !bounds) return E_INVALIDARG;
    return ComBoundary([&] {
        const winkit::SavedDc saved(dc);
        OnDraw(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom});
        return S_OK;
    });
}

// A system control paints at the origin of a device context and draws nothing where a moved
// origin would put it, so it paints into a bitmap of its own size, which is then copied.
void COleControl::DoSuperclassPaint(HDC dc, const RECT& bounds) const {
    const SIZE size = winkit::Size(bounds);
    CWnd painter;
    if (size.cx <= 0 || size.cy <= 0 ||
        !painter.CreateEx(0, windowClass_, window_.Caption().c_str(), WS_POPUP,
                          {0, 0, size.cx, size.cy}, nullptr)) {
        return;
    }
    if (window_.Font()) painter.Send(WM_SETFONT, reinterpret_cast<WPARAM>(window_.Font()));
    const winkit::ClientDc screen(nullptr);
    const winkit::Bitmap picture(screen.Handle(), size.cx, size.cy);
    const winkit::MemoryDc canvas(screen.Handle(), picture.Handle());
    painter.Send(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Handle()), PRF_CLIENT);
    BitBlt(dc, bounds.left, bounds.top, size.cx, size.cy, canvas.Handle(), 0, 0, SRCCOPY);
}

STDMETHODIMP COleControl::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    viewAdvice_ = {ComPtr(sink), aspects, flags};
    if (flags & ADVF_PRIMEFIRST) NotifyViewChange();
    return S_OK;
}

STDMETHODIMP COleControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    StoreResult(aspects, viewAdvice_.aspects);  // All three are optional.
    StoreResult(flags, viewAdvice_.flags);
    StoreReference(sink, viewAdvice_.sink.Get());
    return S_OK;
}

void COleControl::NotifyViewChange() {
    const ComPtr<IAdviseSink> sink = viewAdvice_.sink;
    if (viewAdvice_.flags & ADVF_ONLYONCE) viewAdvice_ = {};
    if (sink) sink->OnViewChange(DVASPECT_CONTENT, -1);
}
