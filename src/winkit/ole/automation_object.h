// The scriptable side of a control: methods by name and number, type information and events.
#pragma once

#include <algorithm>
#include <array>

#include "winkit/ole/dispatch_call.h"
#include "winkit/ole/event_source.h"
#include "winkit/ole/ole_class.h"

// Leaves `IUnknown` to the class that derives from it.
class AutomationObject : public IDispatch,
                         public IProvideClassInfo2,
                         public IConnectionPointContainer {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments,
                        VARIANT* result, EXCEPINFO*, UINT* badArgument) override;

    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

protected:
    // `oleClass` describes a control, and outlives the object.
    explicit AutomationObject(const OleClass& oleClass);
    ~AutomationObject() = default;

    // Passes `call` to the method with this number, or answers DISP_E_MEMBERNOTFOUND.
    virtual HRESULT Dispatch(DISPID member, DispatchCall& call) = 0;

    // The caller keeps the object alive: a handler may release it.
    template <class... Arguments>
    void FireEvent(DISPID event, const Arguments&... arguments) {
        const std::array<Variant, sizeof...(Arguments)> owned{Variant(arguments)...};
        std::array<VARIANT, sizeof...(Arguments)> lastFirst;
        std::reverse_copy(owned.begin(), owned.end(), lastFirst.begin());
        events_.Fire(event, lastFirst);
    }

    const OleClass& Class() const { return class_; }
    EventSource& Events() { return events_; }

private:
    HRESULT FindTypeInfo(REFGUID type, ITypeInfo** info);

    const OleClass& class_;
    EventSource events_;
    ComPtr<ITypeLib> library_;  // Loaded on first use.
};
