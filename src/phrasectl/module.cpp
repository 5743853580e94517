// ZEMOLE.OCX as a module: its application object, its classes and its exports.

#include <windows.h>

#include <olectl.h>

#include "phrasectl/control/zemole_app.h"
#include "phrasectl/control/zemole_ctrl.h"
#include "phrasectl/control/zemole_prop_page.h"
#include "winkit/ole/ole_server.h"

namespace {

// Class lookup, registration and unregistration all go by this one table, so a class added here is
// covered by all three.
const OleClass* const kClasses[] = {&CZEMOLECtrl::InitFactory, &CZEMOLEPropPage::InitFactory};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    return CZEMOLEApp::Instance().OnDllEvent(reason);
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** result) {
    return GetOleClassObject(kClasses, classId, iid, result);
}

// S_FALSE keeps the DLL loaded while a module lock is held; unloaded then, it would leave callers
// holding pointers into code that is gone.
STDAPI DllCanUnloadNow() { return ModuleLock::AnyHeld() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() { return RegisterOleServer(kClasses); }

STDAPI DllUnregisterServer() { return UnregisterOleServer(kClasses); }
