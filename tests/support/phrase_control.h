// ZEMOLE.OCX as a host uses it: created through its class factory, called through IDispatch, and
// listened to by an event sink. The library need not be registered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/window_driver.h"
#include "winkit/ole/com_ptr.h"
#include "winkit/ole/variant.h"
#include "zemole.h"

// The library beside the test program, loaded for good. OLE is started too.
HMODULE PhraseLibrary();
std::string PhraseLibraryPath();
// Calls one of the exports that take no arguments.
HRESULT CallPhraseLibrary(const char* exportName, HMODULE library = PhraseLibrary());
ComPtr<IUnknown> CreatePhraseObject(REFCLSID classId, HMODULE library = PhraseLibrary());

class PhraseControl {
public:
    // A new control, whose dialog gets the keys that the test's message pumps come across.
    PhraseControl() : PhraseControl(CreatePhraseObject(CLSID_ZEMOLE).Get()) {}
    // The same for one that a container has made.
    explicit PhraseControl(IUnknown* control);
    ~PhraseControl();

    // InitFL, both folders and the context.
    void Start(const std::string& folder, long context = 1);
    // Runs the modeless dialog and gives its window; null on failure.
    HWND Open();

    // Calls a method, which must accept the arguments: bool, short, long and std::string.
    template <class... Arguments>
    Variant Call(DISPID method, const Arguments&... arguments) {
        std::vector<Variant> values;
        (values.emplace_back(arguments), ...);
        return Invoke(method, {values.rbegin(), values.rend()});
    }
    // The same for a method that answers yes or no.
    template <class... Arguments>
    bool Ask(DISPID method, const Arguments&... arguments) {
        return IsTrue(Call(method, arguments...));
    }

    bool Run(short type) { return Ask(DISPID_ZEMOLE_RUNWORDLOOM, type); }
    bool SetContext(long context) { return Ask(DISPID_ZEMOLE_SETCONTEXT, context); }
    void SetSelection(short section, short title);
    bool SetReplaceText(short index, const std::string& text);
    std::string ReplaceText(short index);

    // The events since the last call, as in "OnSecondarySel(1, 0, Duties, Baker)".
    std::vector<std::string> TakeEvents();
    // Runs inside every event from now on, after it has been noted.
    void OnEvent(std::function<void(DISPID)> handler);

    IDispatch* Object() const { return control_.Get(); }
    // Lets go of the control, as a host may at any time.
    void Release() { control_.Reset(); }

private:
    class Sink;

    static bool IsTrue(const VARIANT& value);
    Variant Invoke(DISPID method, std::vector<VARIANT> lastFirst);
    bool PreTranslate(MSG& message);

    ComPtr<IDispatch> control_;
    ComPtr<Sink> sink_;
    MessageFilter filter_;
};

// The window of "Insert Phrases" with the texts of PhraseFolder, or null.
inline HWND InsertPhrasesWindow() { return FindTopWindow("Insert Phrases"); }
