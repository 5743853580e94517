#include "winkit/ole/automation_object.h"

#include <olectl.h>

#include "winkit/ole/enumerator.h"
#include "winkit/ole/ole_server.h"

namespace {

struct ListedPoint {
    ComPtr<IConnectionPoint> point;

    IConnectionPoint* Export() const { return ComPtr(point).Detach(); }
};

}  // namespace

AutomationObject::AutomationObject(const OleClass& oleClass)
    : class_(oleClass), events_(*this, oleClass.control->eventsId) {}

STDMETHODIMP AutomationObject::GetTypeInfoCount(UINT* count) { return StoreResult(count, 1u); }

STDMETHODIMP AutomationObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    return index == 0 ? FindTypeInfo(class_.control->dispatchId, info) : DISP_E_BADINDEX;
}

STDMETHODIMP AutomationObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale,
                                             DISPID* ids) {
    ComPtr<ITypeInfo> info;
    const HRESULT status = GetTypeInfo(0, locale, info.Receive());
    return FAILED(status) ? status : info->GetIDsOfNames(names, count, ids);
}

STDMETHODIMP AutomationObject::Invoke(DISPID member, REFIID, LCID, WORD flags,
                                      DISPPARAMS* arguments, VARIANT* result, EXCEPINFO*,
                                      UINT* badArgument) {
    if (!arguments || arguments->cNamedArgs > arguments->cArgs) return E_INVALIDARG;
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    if (result) VariantInit(result);

    // A method may fire events or let messages through, and the host may release us meanwhile.
    const ComPtr<IDispatch> self(this);
    DispatchCall call(*arguments, result, badArgument);
    return ComBoundary([&] { return Dispatch(member, call); });
}

STDMETHODIMP AutomationObject::GetClassInfo(ITypeInfo** info) {
    return FindTypeInfo(class_.classId, info);
}

STDMETHODIMP AutomationObject::GetGUID(DWORD kind, GUID* guid) {
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
    return StoreResult(guid, class_.control->eventsId);
}

STDMETHODIMP AutomationObject::EnumConnectionPoints(IEnumConnectionPoints** points) {
    return StoreEnumeratorOf(points, ListedPoint{ComPtr<IConnectionPoint>(&events_)});
}

STDMETHODIMP AutomationObject::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    if (!point) return E_POINTER;
    *point = nullptr;
    if (iid != class_.control->eventsId) return CONNECT_E_NOCONNECTION;
    return StoreReference(point, &events_);
}

HRESULT AutomationObject::FindTypeInfo(REFGUID type, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (!library_) library_ = LoadOwnTypeLibrary();
    return library_ ? library_->GetTypeInfoOfGuid(type, info) : TYPE_E_CANTLOADLIBRARY;
}
