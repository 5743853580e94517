// What every COM object of ours shares: counted lifetime, interface lookup and the rule that no
// exception reaches a client.
#pragma once

#include <new>
#include <utility>

#include "winkit/ole/com_ptr.h"
#include "winkit/pinned.h"

// Keeps the library loaded: it may be unloaded only while no lock exists.
class ModuleLock : winkit::Pinned {
public:
    ModuleLock() { Acquire(); }
    ~ModuleLock() { Release(); }

    static void Acquire();
    static void Release();
    static bool AnyHeld();
};

// Implements `IUnknown` for an object with the given bases. Objects start without references:
// make them with `MakeCom`.
template <class FirstBase, class... OtherBases>
class ComObject : public FirstBase, public OtherBases... {
public:
    using FirstBase::FirstBase;

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        IUnknown* found = FindInterface(iid);
        *result = found;
        if (!found) return E_NOINTERFACE;
        found->AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
    STDMETHODIMP_(ULONG) Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            references_ = kWhileDying;
            delete this;
        }
        return left;
    }

protected:
    virtual ~ComObject() = default;

    // The object as `iid`, without a new reference; null when it has no such interface.
    virtual IUnknown* FindInterface(REFIID iid) = 0;

    // For `FindInterface`: the object as `Interface` when `iid` names that or one of the
    // `Inherited` interfaces that it extends.
    template <class Interface, class... Inherited>
    IUnknown* Offer(REFIID iid) {
        const bool wanted = iid == __uuidof(Interface) || (... || (iid == __uuidof(Inherited)));
        return wanted ? static_cast<Interface*>(this) : nullptr;
    }

private:
    // A destructor may lend the object out; those references must not end it a second time.
    static constexpr LONG kWhileDying = 1 << 30;

    ModuleLock moduleLock_;
    LONG references_ = 0;
};

// An object with one interface.
template <class Interface>
class SimpleComObject : public ComObject<Interface> {
    IUnknown* FindInterface(REFIID iid) override {
        return this->template Offer<Interface, IUnknown>(iid);
    }
};

template <class Object, class... Arguments>
ComPtr<Object> MakeCom(Arguments&&... arguments) {
    return ComPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

// Runs the body of a COM method, turning an exception into a failure code.
template <class Body>
HRESULT ComBoundary(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// Stores `value` in an out-parameter that the client may have left null.
template <class Target, class Value>
HRESULT StoreResult(Target* target, const Value& value) {
    if (!target) return E_POINTER;
    *target = value;
    return S_OK;
}

// Gives the client a reference of its own to `object`, which may be null.
template <class Interface, class Object>
HRESULT StoreReference(Interface** target, Object* object) {
    if (!target) return E_POINTER;
    *target = ComPtr<Interface>(object).Detach();
    return S_OK;
}
