// COleControl: a scriptable OLE control whose window is a subclassed system control. It embeds in
// any standard container, and also serves a client that gives it no site and no window.
#pragma once

#include "winkit/ole/automation_object.h"
#include "winkit/ole/com_object.h"
#include "winkit/ole/control_window.h"
#include "winkit/ole/persistent_control.h"

class COleControl : public ComObject<AutomationObject, PersistentControl, IOleObject, IOleControl,
                                     IOleInPlaceObject, IOleInPlaceActiveObject, IViewObject2,
                                     ISpecifyPropertyPages>,
                    private ControlWindow::Listener {
public:
    IUnknown* Identity() { return static_cast<IDispatch*>(this); }

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, const RECT*) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
    STDMETHODIMP GetUserClassID(CLSID* classId) override { return GetClassID(classId); }
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override;
    STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** sinks) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleControl
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
    STDMETHODIMP FreezeEvents(BOOL freeze) override;
    STDMETHODIMP OnMnemonic(MSG*) override { return S_OK; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }

    // IOleInPlaceObject and IOleInPlaceActiveObject
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(const RECT* position, const RECT* visible) override;
    STDMETHODIMP TranslateAccelerator(MSG* message) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // IViewObject2
    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                      const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) override;
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }

    // ISpecifyPropertyPages
    STDMETHODIMP GetPages(CAUUID* pages) override;

protected:
    // `oleClass` describes a control and outlives it; `windowClass` names a system control.
    COleControl(const OleClass& oleClass, const char* windowClass);

    // Draws the control for a container that shows it without its window, or prints it.
    virtual void OnDraw(HDC dc, const RECT& bounds) = 0;
    // A message for the control's window; no value passes it on to the system control. What that
    // reports to its parent comes back as OCM_COMMAND.
    virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // Null while the control is not active.
    HWND WindowHandle() const { return window_.Handle(); }

    // Lets the system control paint itself over `bounds`, with the caption and font that its
    // window has or last had, whether or not it has one now.
    void DoSuperclassPaint(HDC dc, const RECT& bounds) const;

private:
    struct ViewAdvice {
        ComPtr<IAdviseSink> sink;
        DWORD aspects = 0;
        DWORD flags = 0;
    };

    IUnknown* FindInterface(REFIID iid) override;
    const OleClass& Class() const override { return AutomationObject::Class(); }
    std::optional<LRESULT> OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    HRESULT InPlaceActivate();
    HRESULT UIActivate();
    void AnnounceActiveObject(IOleInPlaceActiveObject* object);
    void OnFocusChange(bool gained);
    bool ContainerReflects();
    HRESULT OnProperties(HWND parent);
    void NotifyViewChange();

    const char* windowClass_;
    ComPtr<IOleClientSite> clientSite_;
    ComPtr<IOleInPlaceSite> inPlaceSite_;  // Set while the control is active.
    ComPtr<IOleAdviseHolder> adviseHolder_;
    ViewAdvice viewAdvice_;
    bool uiActive_ = false;
    ControlWindow window_{*this};
};
