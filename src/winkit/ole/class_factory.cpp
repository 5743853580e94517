#include "winkit/ole/com_object.h"
#include "winkit/ole/ole_server.h"

namespace {

class ClassFactory final : public SimpleComObject<IClassFactory> {
public:
    explicit ClassFactory(const OleClass& oleClass) : class_(oleClass) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return ComBoundary([&] { return class_.create()->QueryInterface(iid, result); });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? ModuleLock::Acquire() : ModuleLock::Release();
        return S_OK;
    }

private:
    const OleClass& class_;
};

}  // namespace

HRESULT GetOleClassObject(OleClasses classes, REFCLSID classId, REFIID iid, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    for (const OleClass* oleClass : classes) {
        if (oleClass->classId != classId) continue;
        return ComBoundary(
            [&] { return MakeCom<ClassFactory>(*oleClass)->QueryInterface(iid, result); });
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}
