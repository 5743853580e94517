#include "winkit/ole/persistent_control.h"

#include "winkit/gdi.h"
#include "winkit/ole/com_object.h"
#include "winkit/ole/variant.h"

namespace {

constexpr SIZE kDefaultPixels{100, 50};
constexpr int kHimetricPerInch = 2540;

constexpr wchar_t kStreamName[] = L"Contents";
constexpr wchar_t kVersionProperty[] = L"_Version";
constexpr wchar_t kWidthProperty[] = L"_ExtentX";
constexpr wchar_t kHeightProperty[] = L"_ExtentY";

// As it stands in a stream. Any version is accepted: later ones may only append.
struct StoredProperties {
    LONG version;
    SIZEL extent;
    DWORD stockProperties;  // A bit for each standard property that follows; we have none.
};

LONG ReadNumber(IPropertyBag& bag, const wchar_t* name, IErrorLog* log, LONG fallback) {
    Variant value(0L);
    const bool found = SUCCEEDED(bag.Read(name, &value, log)) &&
                       SUCCEEDED(VariantChangeType(&value, &value, 0, VT_I4));
    return found ? value.lVal : fallback;
}

}  // namespace

STDMETHODIMP PersistentControl::GetClassID(CLSID* classId) {
    return StoreResult(classId, Class().classId);
}

STDMETHODIMP PersistentControl::InitNew() { return Loaded(extent_); }

STDMETHODIMP PersistentControl::Load(IStream* stream) {
    if (!stream) return E_POINTER;
    StoredProperties stored{};
    ULONG size = 0;
    const HRESULT status = stream->Read(&stored, sizeof stored, &size);
    if (FAILED(status)) return status;
    return size == sizeof stored ? Loaded(stored.extent) : STG_E_READFAULT;
}

STDMETHODIMP PersistentControl::Save(IStream* stream, BOOL clearDirty) {
    if (!stream) return E_POINTER;
    const StoredProperties stored{Version(), extent_, 0};
    const HRESULT status = stream->Write(&stored, sizeof stored, nullptr);
    if (SUCCEEDED(status) && clearDirty) dirty_ = false;
    return status;
}

STDMETHODIMP PersistentControl::GetSizeMax(ULARGE_INTEGER* size) {
    return StoreResult(size, ULARGE_INTEGER{.QuadPart = sizeof(StoredProperties)});
}

STDMETHODIMP PersistentControl::Load(IStorage* storage) {
    if (!storage) return E_POINTER;
    ComPtr<IStream> stream;
    const HRESULT status = storage->OpenStream(
        kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive());
    return FAILED(status) ? status : Load(stream.Get());
}

STDMETHODIMP PersistentControl::Save(IStorage* storage, BOOL sameAsLoad) {
    if (!storage) return E_POINTER;
    ComPtr<IStream> stream;
    const HRESULT status = storage->CreateStream(
        kStreamName, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, stream.Receive());
    return FAILED(status) ? status : Save(stream.Get(), sameAsLoad);
}

STDMETHODIMP PersistentControl::Load(IPropertyBag* bag, IErrorLog* log) {
    if (!bag) return E_POINTER;
    return Loaded({ReadNumber(*bag, kWidthProperty, log, extent_.cx),
                   ReadNumber(*bag, kHeightProperty, log, extent_.cy)});
}

STDMETHODIMP PersistentControl::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
    if (!bag) return E_POINTER;
    const std::pair<const wchar_t*, LONG> properties[] = {
        {kVersionProperty, Version()}, {kWidthProperty, extent_.cx}, {kHeightProperty, extent_.cy}};
    for (const auto& [name, number] : properties) {
        Variant value(number);
        if (const HRESULT status = bag->Write(name, &value); FAILED(status)) return status;
    }
    if (clearDirty) dirty_ = false;
    return S_OK;
}

void PersistentControl::ChangeExtent(SIZEL extent) {
    dirty_ = dirty_ || extent.cx != extent_.cx || extent.cy != extent_.cy;
    extent_ = extent;
}

SIZEL PersistentControl::DefaultExtent() {
    const winkit::ClientDc screen(nullptr);
    const auto himetric = [&](int pixels, int resolution) {
        return MulDiv(pixels, kHimetricPerInch, GetDeviceCaps(screen.Handle(), resolution));
    };
    return {himetric(kDefaultPixels.cx, LOGPIXELSX), himetric(kDefaultPixels.cy, LOGPIXELSY)};
}

LONG PersistentControl::Version() const {
    return MAKELONG(Class().control->minorVersion, Class().control->majorVersion);
}

HRESULT PersistentControl::Loaded(SIZEL extent) {
    extent_ = extent;
    dirty_ = false;
    return S_OK;
}
