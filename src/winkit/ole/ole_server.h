// The module as an in-process COM server: the work behind its four standard exports.
#pragma once

#include <span>

#include "winkit/ole/ole_class.h"

// The classes of a module. They, and the table, live as long as it is loaded.
using OleClasses = std::span<const OleClass* const>;

// Hands out the factory of the class `classId`.
HRESULT GetOleClassObject(OleClasses classes, REFCLSID classId, REFIID iid, void** result);

// Both answer S_OK, SELFREG_E_TYPELIB or SELFREG_E_CLASS. Unregistering what was never registered
// succeeds.
HRESULT RegisterOleServer(OleClasses classes);
HRESULT UnregisterOleServer(OleClasses classes);

// The type library in the module's resources, whether or not it is registered; empty on failure.
ComPtr<ITypeLib> LoadOwnTypeLibrary();
