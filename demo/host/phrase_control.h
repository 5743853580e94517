// How a host uses ZEMOLE.OCX.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <wrl/client.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "control_site.h"

// Receives the control's events.
class PhraseEvents : public ComMember<IDispatch> {
public:
    std::function<void(const std::wstring& text)> onInsertString;
    std::function<void(const std::wstring& section, const std::wstring& title)> onSecondarySel;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*,
                        EXCEPINFO*, UINT*) override;

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
};

class PhraseControl {
public:
    // Embeds the control in `parent`, and starts it on the phrases in `folder`. `events` must
    // outlive this object. Throws std::runtime_error when the control is not registered.
    PhraseControl(HWND parent, const RECT& place, const std::string& folder, PhraseEvents& events);
    ~PhraseControl();
    PhraseControl(const PhraseControl&) = delete;

    // The control's push button, which opens the dialog by itself.
    HWND Button() const;

    // What "%1" stands for in the phrases.
    void SetName(const std::string& name);

    // Asks the user for a job title, and sends all of its phrases in one event.
    void InsertWholeJob();

    // For the message loop; true when the message needs no further handling.
    bool PreTranslate(MSG& message);

private:
    template <class Interface>
    using Pointer = Microsoft::WRL::ComPtr<Interface>;

    void Embed(HWND parent, const RECT& place);
    void Connect(PhraseEvents& events);
    // Frees the strings among `arguments`. True when the method answers true.
    bool Call(DISPID method, std::initializer_list<VARIANT> arguments);

    ControlSite site_;
    Pointer<IOleObject> object_;
    Pointer<IDispatch> methods_;
    Pointer<IConnectionPoint> eventSource_;
    DWORD connection_ = 0;
};
