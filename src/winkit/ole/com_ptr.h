// An owning pointer to a COM interface.
#pragma once

#include <unknwn.h>

#include <utility>

template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    // Takes a reference of its own; the caller keeps its one.
    explicit ComPtr(Interface* object) : object_(object) {
        if (object_) object_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.Detach()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComPtr() { Reset(); }

    Interface* Get() const { return object_; }
    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void Reset() {
        if (Interface* old = Detach()) old->Release();
    }
    // Hands our reference to the caller.
    Interface* Detach() { return std::exchange(object_, nullptr); }
    // For out-parameters: lets go of the present object and adopts whatever is stored.
    Interface** Receive() {
        Reset();
        return &object_;
    }
    void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

private:
    Interface* object_ = nullptr;
};

// `object` seen through another of its interfaces; empty when it is null or has no such interface.
template <class Interface>
ComPtr<Interface> QueryAs(IUnknown* object, REFIID iid = __uuidof(Interface)) {
    ComPtr<Interface> result;
    if (object) object->QueryInterface(iid, result.ReceiveVoid());
    return result;
}
