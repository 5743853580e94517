/*
 * Runs the phrase control through COM: creates it, embeds it at a fixed place, subscribes to its
 * events and then configures it. Methods are invoked by number through Call, which reverses the
 * arguments as IDispatch expects; events come back through PhraseEvents::Invoke, which undoes the
 * same reversal. Creating, embedding and connecting throw when they fail, while a failed Call
 * merely answers false.
 */
#include "phrase_control.h"

#include <zemole.h>

#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

// As the sample data numbers them.
constexpr long kContext = 1;
constexpr short kWorkExperienceSection = 1;

void Check(HRESULT result, const char* problem) {
    if (FAILED(result)) throw std::runtime_error(problem);
}

VARIANT Number(long value) {
    VARIANT number{};
    number.vt = VT_I4;
    number.lVal = value;
    return number;
}

// The first conversion only measures, the second fills a BSTR of that length. Call frees the
// result, so it should go nowhere else.
VARIANT String(const std::string& value) {
    const int size = static_cast<int>(value.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, value.data(), size, nullptr, 0);
    VARIANT string{};
    string.vt = VT_BSTR;
    string.bstrVal = SysAllocStringLen(nullptr, length);
    MultiByteToWideChar(CP_ACP, 0, value.data(), size, string.bstrVal, length);
    return string;
}

// The message travels under the type of an object pointer but is none: nothing may count
// references on it or clear this VARIANT.
VARIANT Address(MSG& message) {
    VARIANT address{};
    address.vt = VT_UNKNOWN;
    address.punkVal = reinterpret_cast<IUnknown*>(&message);
    return address;
}

// Arguments travel last first.
std::wstring StringArgument(const DISPPARAMS& arguments, UINT index) {
    // With four arguments, index 0 is rgvarg[3] and index 3 is rgvarg[0].
    const BSTR text = arguments.rgvarg[arguments.cArgs - 1 - index].bstrVal;
    return {text, SysStringLen(text)};
}

}  // namespace

// The control asks its listener for the event interface by that interface's own id. Its calls all
// arrive through IDispatch, the one interface besides IUnknown that the base class knows, so the
// id is exchanged for that one.
STDMETHODIMP PhraseEvents::QueryInterface(REFIID iid, void** object) {
    return ComMember::QueryInterface(iid == DIID__DZEMOLEEvents ? IID_IDispatch : iid, object);
}

STDMETHODIMP PhraseEvents::Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*,
                                  EXCEPINFO*, UINT*) {
    if (event == DISPID_ZEMOLE_INSERTSTRING) onInsertString(StringArgument(*arguments, 0));
    if (event == DISPID_ZEMOLE_ONSECONDARYSEL)
        onSecondarySel(StringArgument(*arguments, 2), StringArgument(*arguments, 3));
    return S_OK;
}

PhraseControl::PhraseControl(HWND parent, const RECT& place, const std::string& folder,
                             PhraseEvents& events)
    : site_(parent, place) {
    Check(CoCreateInstance(CLSID_ZEMOLE, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object_)),
          "The phrase control is not registered. Run: regsvr32 ZEMOLE.OCX");
    Check(object_.As(&methods_), "The phrase control has no methods.");
    Embed(parent, place);
    Connect(events);

    Call(DISPID_ZEMOLE_INITFL, {Number(0)});
    Call(DISPID_ZEMOLE_SETZEMDIRECTORY, {String(folder)});
    Call(DISPID_ZEMOLE_SETTWDIRECTORY, {String(folder)});
    Call(DISPID_ZEMOLE_SETCONTEXT, {Number(kContext)});
    Call(DISPID_ZEMOLE_SETPOSWINDOW, {Number(HandleToLong(parent))});
}

// Events stop first, so that closing cannot raise one. The control then drops its pointer to
// site_, which is a member and ends with this object.
PhraseControl::~PhraseControl() {
    eventSource_->Unadvise(connection_);
    object_->Close(OLECLOSE_NOSAVE);
    object_->SetClientSite(nullptr);
}

void PhraseControl::Embed(HWND parent, const RECT& place) {
    constexpr char kProblem[] = "The phrase control cannot be embedded.";
    Pointer<IPersistStreamInit> state;
    Check(object_->SetClientSite(&site_), kProblem);
    Check(object_.As(&state), kProblem);
    // There is no saved state to load, so the control is told to start from its defaults before it
    // is activated.
    Check(state->InitNew(), kProblem);
    Check(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site_, 0, parent, &place), kProblem);
}

void PhraseControl::Connect(PhraseEvents& events) {
    constexpr char kProblem[] = "The phrase control sends no events.";
    Pointer<IConnectionPointContainer> sources;
    Check(object_.As(&sources), kProblem);
    Check(sources->FindConnectionPoint(DIID__DZEMOLEEvents, &eventSource_), kProblem);
    // Keeps the number that Unadvise needs to end this connection.
    Check(eventSource_->Advise(&events, &connection_), kProblem);
}

HWND PhraseControl::Button() const {
    Pointer<IOleInPlaceObject> inPlace;
    HWND button = nullptr;
    if (SUCCEEDED(object_.As(&inPlace))) inPlace->GetWindow(&button);
    return button;
}

void PhraseControl::SetName(const std::string& name) {
    Call(DISPID_ZEMOLE_SETREPLACETEXT, {Number(1), String(name)});
}

void PhraseControl::InsertWholeJob() {
    Call(DISPID_ZEMOLE_SETSELECTION, {Number(kWorkExperienceSection), Number(-1)});
    Call(DISPID_ZEMOLE_RUNWORDLOOM, {Number(ZEMOLE_RUN_INSERT_ALL)});
}

bool PhraseControl::PreTranslate(MSG& message) {
    // Only keyboard messages are worth a call into the control; the others go straight on to the
    // host's loop.
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    return isKey && Call(DISPID_ZEMOLE_PRETRANSLATEDLGMESSAGE, {Address(message)});
}

bool PhraseControl::Call(DISPID method, std::initializer_list<VARIANT> arguments) {
    // {Number(1), String(name)} is sent as the name, then 1.
    std::vector<VARIANT> lastFirst(std::rbegin(arguments), std::rend(arguments));
    DISPPARAMS parameters{.rgvarg = lastFirst.data(), .cArgs = lastFirst.size()};
    VARIANT answer{};
    const HRESULT result = methods_->Invoke(method, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                            &parameters, &answer, nullptr, nullptr);
    // Arguments stay the caller's even when the call fails. Strings alone are freed; VariantClear
    // would also try to release the MSG that Address disguises.
    for (const VARIANT& argument : arguments)
        if (argument.vt == VT_BSTR) SysFreeString(argument.bstrVal);
    // A method without a result leaves `answer` empty, which counts as false.
    return SUCCEEDED(result) && answer.vt == VT_BOOL && answer.boolVal;
}
