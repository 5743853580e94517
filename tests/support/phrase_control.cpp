#include "support/phrase_control.h"

#include <stdexcept>

#include "support/dispatch_stub.h"
#include "winkit/module.h"
#include "winkit/ole/ole_text.h"

namespace {

// Benchmarks use the fixture too, so it cannot report through the test framework.
void Check(HRESULT status, const std::string& what) {
    if (FAILED(status)) throw std::runtime_error(what + " failed: " + std::to_string(status));
}

template <class Function>
Function* Export(HMODULE library, const char* name) {
    void* const address = reinterpret_cast<void*>(GetProcAddress(library, name));
    Check(address ? S_OK : E_NOTIMPL, name);
    return reinterpret_cast<Function*>(address);
}

std::string Describe(const VARIANT& argument) {
    if (argument.vt == VT_BSTR) return Narrow(argument.bstrVal);
    return argument.vt == VT_I2 ? std::to_string(argument.iVal) : "unexpected type";
}

std::string EventName(DISPID event) {
    switch (event) {
        case DISPID_ZEMOLE_INSERTSTRING: return "InsertString";
        case DISPID_ZEMOLE_ONCLICK: return "OnClick";
        case DISPID_ZEMOLE_ONSECONDARYSEL: return "OnSecondarySel";
        default: return "unexpected event";
    }
}

}  // namespace

std::string PhraseLibraryPath() {
    const std::string program = winkit::ModulePath();
    return program.substr(0, program.rfind('\\') + 1) + "ZEMOLE.OCX";
}

HMODULE PhraseLibrary() {
    static const HMODULE library = [] {
        Check(OleInitialize(nullptr), "OleInitialize");
        return LoadLibraryA(PhraseLibraryPath().c_str());
    }();
    return library;
}

HRESULT CallPhraseLibrary(const char* exportName, HMODULE library) {
    return Export<decltype(DllCanUnloadNow)>(library, exportName)();
}

ComPtr<IUnknown> CreatePhraseObject(REFCLSID classId, HMODULE library) {
    ComPtr<IClassFactory> factory;
    Check(Export<decltype(DllGetClassObject)>(library, "DllGetClassObject")(
              classId, IID_IClassFactory, factory.ReceiveVoid()),
          "DllGetClassObject");
    ComPtr<IUnknown> object;
    Check(factory->CreateInstance(nullptr, IID_IUnknown, object.ReceiveVoid()), "CreateInstance");
    return object;
}

class PhraseControl::Sink final : public ComObject<DispatchStub> {
public:
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*,
                        EXCEPINFO*, UINT*) override {
        std::string list;
        for (UINT i = arguments->cArgs; i-- > 0;)
            list += Describe(arguments->rgvarg[i]) + (i > 0 ? ", " : "");
        events.push_back(EventName(event) + "(" + list + ")");
        if (handler) handler(event);
        return S_OK;
    }

    std::vector<std::string> events;
    std::function<void(DISPID)> handler;

private:
    IUnknown* FindInterface(REFIID iid) override {
        return iid == DIID__DZEMOLEEvents ? this : Offer<IDispatch, IUnknown>(iid);
    }
};

PhraseControl::PhraseControl(IUnknown* control)
    : control_(QueryAs<IDispatch>(control)),
      sink_(MakeCom<Sink>()),
      filter_([this](MSG& message) { return PreTranslate(message); }) {
    ComPtr<IConnectionPoint> point;
    Check(QueryAs<IConnectionPointContainer>(Object())->FindConnectionPoint(DIID__DZEMOLEEvents,
                                                                            point.Receive()),
          "FindConnectionPoint");
    DWORD cookie = 0;
    Check(point->Advise(sink_.Get(), &cookie), "Advise");
}

PhraseControl::~PhraseControl() {
    sink_->handler = nullptr;
    Release();
}

void PhraseControl::Start(const std::string& folder, long context) {
    Call(DISPID_ZEMOLE_INITFL, 0L);
    const bool accepted = Ask(DISPID_ZEMOLE_SETZEMDIRECTORY, folder) &&
                          Ask(DISPID_ZEMOLE_SETTWDIRECTORY, folder) && SetContext(context);
    Check(accepted ? S_OK : E_FAIL, "Start");
}

HWND PhraseControl::Open() { return Run(ZEMOLE_RUN_MODELESS) ? InsertPhrasesWindow() : nullptr; }

void PhraseControl::SetSelection(short section, short title) {
    Call(DISPID_ZEMOLE_SETSELECTION, section, title);
}

bool PhraseControl::SetReplaceText(short index, const std::string& text) {
    return Ask(DISPID_ZEMOLE_SETREPLACETEXT, index, text);
}

std::string PhraseControl::ReplaceText(short index) {
    return Describe(Call(DISPID_ZEMOLE_GETREPLACETEXT, index));
}

std::vector<std::string> PhraseControl::TakeEvents() { return std::exchange(sink_->events, {}); }

void PhraseControl::OnEvent(std::function<void(DISPID)> handler) {
    sink_->handler = std::move(handler);
}

bool PhraseControl::IsTrue(const VARIANT& value) {
    Check(value.vt == VT_BOOL ? S_OK : DISP_E_TYPEMISMATCH, "Reading a yes or no");
    return value.boolVal == VARIANT_TRUE;
}

// Takes no reference of its own, so that tests see whether the control looks after itself.
Variant PhraseControl::Invoke(DISPID method, std::vector<VARIANT> lastFirst) {
    DISPPARAMS arguments{lastFirst.data(), nullptr, lastFirst.size(), 0};
    Variant result;
    Check(control_->Invoke(method, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments,
                           &result, nullptr, nullptr),
          "Method " + std::to_string(method));
    return result;
}

bool PhraseControl::PreTranslate(MSG& message) {
    if (!control_ || message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    VARIANT address{};
    address.vt = VT_UNKNOWN;
    address.punkVal = reinterpret_cast<IUnknown*>(&message);
    return IsTrue(Invoke(DISPID_ZEMOLE_PRETRANSLATEDLGMESSAGE, {address}));
}
