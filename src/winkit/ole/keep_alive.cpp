#include "winkit/ole/keep_alive.h"

namespace {

bool HoldsLastReference(IUnknown& object) {
    object.AddRef();
    return object.Release() == 1;
}

void CALLBACK ReleaseOnTimer(HWND carrier, UINT, UINT_PTR object, DWORD) {
    DestroyWindow(carrier);
    reinterpret_cast<IUnknown*>(object)->Release();
}

// Only a window's timer can carry a value of our choice, so the reference gets a window.
bool ReleaseFromMessageLoop(IUnknown* object) {
    const HWND carrier =
        CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!carrier) return false;
    if (SetTimer(carrier, reinterpret_cast<UINT_PTR>(object), 0, ReleaseOnTimer)) return true;
    DestroyWindow(carrier);
    return false;
}

}  // namespace

KeepAlive::~KeepAlive() {
    if (object_ && HoldsLastReference(*object_.Get()) && ReleaseFromMessageLoop(object_.Get()))
        object_.Detach();
}
