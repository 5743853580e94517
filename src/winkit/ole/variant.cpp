#include "winkit/ole/variant.h"

#include <new>

#include "winkit/ole/ole_text.h"

Variant::Variant(bool value) {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(short value) {
    vt = VT_I2;
    iVal = value;
}

Variant::Variant(long value) {
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(const std::string& text) {
    const std::wstring wide = Widen(text);
    vt = VT_BSTR;
    bstrVal = SysAllocStringLen(wide.data(), wide.size());
    if (!bstrVal) throw std::bad_alloc();
}

VARIANT Variant::Detach() {
    const VARIANT value = *this;
    VariantInit(this);
    return value;
}
