#include "winkit/ole/dispatch_call.h"

#include "winkit/ole/ole_text.h"

void DispatchCall::Read(std::string& value) { value = Narrow(Coerced(VT_BSTR).bstrVal); }

void DispatchCall::Read(IUnknown*& value) {
    const VARIANT* argument = NextArgument();
    if (!argument) return;
    if (argument->vt == VT_UNKNOWN)
        value = argument->punkVal;
    else
        Reject(*argument, DISP_E_TYPEMISMATCH);
}

// Named arguments come first in the array; the others follow, last one first.
VARIANT* DispatchCall::NextArgument() {
    if (FAILED(status_)) return nullptr;
    const UINT position = position_++;
    if (position + arguments_.cNamedArgs < arguments_.cArgs)
        return &arguments_.rgvarg[arguments_.cArgs - 1 - position];
    for (UINT i = 0; i < arguments_.cNamedArgs; ++i)
        if (arguments_.rgdispidNamedArgs[i] == static_cast<DISPID>(position))
            return &arguments_.rgvarg[i];
    status_ = DISP_E_PARAMNOTFOUND;
    return nullptr;
}

Variant DispatchCall::Coerced(VARTYPE type) {
    Variant value(0L);  // What a missing or rejected argument reads as.
    if (VARIANT* argument = NextArgument()) {
        const HRESULT status = VariantChangeType(&value, argument, 0, type);
        if (FAILED(status)) Reject(*argument, status);
    }
    return value;
}

void DispatchCall::Reject(const VARIANT& argument, HRESULT reason) {
    status_ = reason;
    if (badArgument_) *badArgument_ = &argument - arguments_.rgvarg;
}

void DispatchCall::Return(Variant value) {
    if (result_) *result_ = value.Detach();
}
