// IUnknown for objects that the host owns as plain members, and that outlive every reference to
// them: counting those is then needless.
#pragma once

#include <windows.h>

#include <ole2.h>

template <class... Interfaces>
class ComMember : public Interfaces... {
public:
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        *object = nullptr;
        return (Offer<Interfaces>(iid, object) || ...) ? S_OK : E_NOINTERFACE;
    }

private:
    template <class Interface>
    bool Offer(REFIID iid, void** object) {
        if (iid != __uuidof(Interface) && iid != IID_IUnknown) return false;
        *object = static_cast<Interface*>(this);
        return true;
    }
};
