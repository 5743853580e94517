// IDispatch without names or type information, as event sinks and sites have it.
#pragma once

#include <ocidl.h>

#include "winkit/ole/com_object.h"

class DispatchStub : public IDispatch {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return StoreResult(count, 0u); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
};
