// One call of `IDispatch::Invoke`, passed on to an ordinary member function.
#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "winkit/ole/variant.h"

class DispatchCall {
public:
    // `result` and `badArgument` may be null.
    DispatchCall(const DISPPARAMS& arguments, VARIANT* result, UINT* badArgument)
        : arguments_(arguments), result_(result), badArgument_(badArgument) {}

    // Coerces the arguments to the parameter types of `method`, calls it and stores its result.
    template <class Object, class Result, class... Parameters>
    HRESULT To(Object& object, Result (Object::*method)(Parameters...)) {
        if (arguments_.cArgs != sizeof...(Parameters)) return DISP_E_BADPARAMCOUNT;
        std::tuple<std::decay_t<Parameters>...> values;
        std::apply([this](auto&... value) { (Read(value), ...); }, values);
        if (FAILED(status_)) return status_;

        const auto call = [&](auto&... value) { return (object.*method)(value...); };
        if constexpr (std::is_void_v<Result>)
            std::apply(call, values);
        else
            Return(Variant(std::apply(call, values)));
        return S_OK;
    }

private:
    void Read(bool& value) { value = Coerced(VT_BOOL).boolVal != VARIANT_FALSE; }
    void Read(short& value) { value = Coerced(VT_I2).iVal; }
    void Read(long& value) { value = Coerced(VT_I4).lVal; }
    void Read(std::string& value);
    // The pointer is passed on untouched, without a reference: it need not lead to an object.
    void Read(IUnknown*& value);

    VARIANT* NextArgument();
    Variant Coerced(VARTYPE type);
    void Reject(const VARIANT& argument, HRESULT reason);
    void Return(Variant value);

    const DISPPARAMS& arguments_;
    VARIANT* result_;
    UINT* badArgument_;
    UINT position_ = 0;
    HRESULT status_ = S_OK;
};
