// A control's stored properties, in the three forms that containers ask for: stream, storage and
// property bag. They are a version and the size.
#pragma once

#include <ocidl.h>

#include "winkit/ole/ole_class.h"

// Leaves `IUnknown` to the class that derives from it.
class PersistentControl : public IPersistStreamInit,
                          public IPersistStorage,
                          public IPersistPropertyBag {
public:
    STDMETHODIMP GetClassID(CLSID* classId) override;
    STDMETHODIMP IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
    STDMETHODIMP InitNew() override;

    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;

    STDMETHODIMP InitNew(IStorage*) override { return InitNew(); }
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }

    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

protected:
    ~PersistentControl() = default;

    virtual const OleClass& Class() const = 0;

    // The control's size in hundredths of a millimetre.
    SIZEL Extent() const { return extent_; }
    void ChangeExtent(SIZEL extent);

private:
    static SIZEL DefaultExtent();
    LONG Version() const;
    HRESULT Loaded(SIZEL extent);

    SIZEL extent_ = DefaultExtent();
    bool dirty_ = false;
};
