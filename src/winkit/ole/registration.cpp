// The module's keys under HKEY_CLASSES_ROOT.

#include <windows.h>

#include <olectl.h>

#include <algorithm>
#include <vector>

#include "winkit/module.h"
#include "winkit/ole/com_object.h"
#include "winkit/ole/ole_server.h"
#include "winkit/ole/ole_text.h"

namespace {

struct RegistryValue {
    std::string key;
    std::string text;
    const char* name = nullptr;  // Null for the key's default value.
};

std::string ClassKey(const OleClass& oleClass) { return "CLSID\\" + GuidText(oleClass.classId); }

std::vector<RegistryValue> ValuesOfClass(const OleClass& oleClass) {
    const std::string key = ClassKey(oleClass);
    return {
        {key, winkit::LoadResourceString(oleClass.typeName)},
        {key + "\\InprocServer32", winkit::ModulePath()},
        {key + "\\InprocServer32", "Apartment", "ThreadingModel"},
    };
}

// Only a control is created by name; containers find a property page through its control.
std::vector<RegistryValue> ValuesOfControl(const OleClass& oleClass) {
    using std::to_string;
    const OleControlInfo& control = *oleClass.control;
    const std::string key = ClassKey(oleClass);
    const std::string progId = oleClass.progId;
    return {
        {progId, winkit::LoadResourceString(oleClass.typeName)},
        {progId + "\\CLSID", GuidText(oleClass.classId)},
        {key + "\\ProgID", progId},
        {key + "\\Control", ""},
        {key + "\\MiscStatus", "0"},
        {key + "\\MiscStatus\\" + to_string(DVASPECT_CONTENT), to_string(control.miscStatus)},
        {key + "\\ToolboxBitmap32", winkit::ModulePath() + ", " + to_string(control.toolboxBitmap)},
        {key + "\\TypeLib", GuidText(control.libraryId)},
        {key + "\\Version",
         to_string(control.majorVersion) + "." + to_string(control.minorVersion)},
    };
}

bool Write(const RegistryValue& value) {
    return RegSetKeyValueA(HKEY_CLASSES_ROOT, value.key.c_str(), value.name, REG_SZ,
                           value.text.c_str(), value.text.size() + 1) == ERROR_SUCCESS;
}

bool RemoveKey(const std::string& key) {
    const LSTATUS status = RegDeleteTreeA(HKEY_CLASSES_ROOT, key.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

bool RegisterOleClass(const OleClass* oleClass) {
    if (!std::ranges::all_of(ValuesOfClass(*oleClass), Write)) return false;
    return !oleClass->control || std::ranges::all_of(ValuesOfControl(*oleClass), Write);
}

bool UnregisterOleClass(const OleClass* oleClass) {
    return RemoveKey(ClassKey(*oleClass)) && (!oleClass->control || RemoveKey(oleClass->progId));
}

bool RegisterTypeLibrary() {
    const ComPtr<ITypeLib> library = LoadOwnTypeLibrary();
    std::wstring path = Widen(winkit::ModulePath());
    return library && SUCCEEDED(RegisterTypeLib(library.Get(), path.data(), nullptr));
}

bool UnregisterTypeLibrary() {
    const ComPtr<ITypeLib> library = LoadOwnTypeLibrary();
    TLIBATTR* borrowed = nullptr;
    if (!library || FAILED(library->GetLibAttr(&borrowed))) return false;
    const TLIBATTR about = *borrowed;
    library->ReleaseTLibAttr(borrowed);

    // The call also fails when there was nothing to remove, so success is judged by what is left.
    UnRegisterTypeLib(about.guid, about.wMajorVerNum, about.wMinorVerNum, about.lcid,
                      about.syskind);
    ComPtr<ITypeLib> registered;
    return FAILED(LoadRegTypeLib(about.guid, about.wMajorVerNum, about.wMinorVerNum, about.lcid,
                                 registered.Receive()));
}

}  // namespace

ComPtr<ITypeLib> LoadOwnTypeLibrary() {
    ComPtr<ITypeLib> library;
    ComBoundary([&] {
        return LoadTypeLibEx(Widen(winkit::ModulePath()).c_str(), REGKIND_NONE, library.Receive());
    });
    return library;
}

HRESULT RegisterOleServer(OleClasses classes) {
    return ComBoundary([&] {
        if (!RegisterTypeLibrary()) return SELFREG_E_TYPELIB;
        return std::ranges::all_of(classes, RegisterOleClass) ? S_OK : SELFREG_E_CLASS;
    });
}

HRESULT UnregisterOleServer(OleClasses classes) {
    return ComBoundary([&] {
        if (!UnregisterTypeLibrary()) return SELFREG_E_TYPELIB;
        return std::ranges::all_of(classes, UnregisterOleClass) ? S_OK : SELFREG_E_CLASS;
    });
}
