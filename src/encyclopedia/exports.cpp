// The seven calls that a host sees, and the library's life from load to unload.

#include <memory>
#include <utility>

#include "encyclopedia/dialogs/encyclopedia_dialog.h"
#include "encyclopedia/pane/cursors.h"
#include "viewer/imagewnd/image_window.h"
#include "viewer/tidewell/viewer_layer.h"
#include "vocapane.h"
#include "winkit/application.h"
#include "winkit/guard.h"
#include "winkit/message_loop.h"
#include "winkit/module.h"

using winkit::Guarded;

namespace {

// Set while the library is initialised. A call that may dispatch messages works on a copy of the
// pointer, because the host can call DOTCleanup from any of them.
std::shared_ptr<CDOTDialog> encyclopedia;
// The parent of the last successful open. It is not cleared on closing, so it counts only while
// `encyclopedia` is set.
HWND hostWindow = nullptr;

// The global is emptied before any closing work, so a call that comes in meanwhile finds the
// library uninitialised and cannot close the same dialog twice.
void CloseEncyclopedia() {
    std::shared_ptr<CDOTDialog> closing = std::exchange(encyclopedia, nullptr);
    if (closing) closing->CloseTitles();
    winkit::Retire(std::move(closing));
}

// A repeated call with the same parent keeps the open encyclopedia and does not look at `folder`.
// Any other call closes the old one first, so a failure leaves the library uninitialised. The
// global is set only once the titles are open.
bool OpenEncyclopedia(HWND parent, const char* folder) {
    if (encyclopedia && parent == hostWindow) return true;
    CloseEncyclopedia();
    auto opening = std::make_shared<CDOTDialog>(parent, folder);
    if (!opening->OpenTitles()) {
        opening->ShowMessage("Problem with DOT initialization", "Error");
        return false;
    }
    encyclopedia = std::move(opening);
    hostWindow = parent;
    return true;
}

// Makes the window at the first call, and again if it has been destroyed since.
bool ShowEncyclopedia() {
    const std::shared_ptr<CDOTDialog> dialog = encyclopedia;
    if (!dialog) return false;
    if (!dialog->Exists()) dialog->Create(hostWindow);
    dialog->Show();
    dialog->Focus();
    return dialog->Exists();
}

class CDOTApp : public CWinApp {
public:
    CDOTApp() : CWinApp("Vocapane.dll") {}

protected:
    bool InitInstance() override {
        LoadPaneCursors();
        ViewerLayerInitialize(winkit::ModuleInstance());
        RegisterImageWindowClass(winkit::ModuleInstance());
        return true;
    }

    // The encyclopedia closes its titles first, while the cursors, the window class and the viewer
    // layer still exist.
    void ExitInstance() override {
        CloseEncyclopedia();
        FreePaneCursors();
        UnregisterImageWindowClass(winkit::ModuleInstance());
        ViewerLayerTerminate();
        CWinApp::ExitInstance();
    }
};

// The C runtime constructs this before it calls DllMain, which needs it.
CDOTApp application;

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) { return application.OnDllEvent(reason); }

int DOTInitialize(HWND parent, CStringArgument folder) {
    const CString received(folder);
    return Guarded(false, [&] { return OpenEncyclopedia(parent, received.GetString()); });
}

int DOTDialogModeless() { return Guarded(false, ShowEncyclopedia); }

int DOTFreeSearch(const CString& query, BOOL allWords) {
    if (!encyclopedia) return 0;
    return Guarded(0, [&] { return encyclopedia->FreeSearch(query.GetString(), allWords); });
}

void DOTFetchSearchResults(DOTSearchResults* results) {
    const std::shared_ptr<CDOTDialog> dialog = encyclopedia;
    if (dialog && results) Guarded([&] { dialog->FetchSearchResults(*results); });
}

void DOTCleanup() { Guarded(CloseEncyclopedia); }

BOOL FilterDOTDllMsg(MSG* message) {
    return message && Guarded(false, [&] { return application.PreTranslateMessage(*message); });
}

void ProcessDOTDllIdle() {
    Guarded([] {
        // Does all idle work in one call: if OnIdle answers true for 0 and 1 and false for 2, it
        // runs three times.
        for (int count = 0; application.OnIdle(count);) ++count;
    });
}

}  // extern "C"
