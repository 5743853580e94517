// A small CV writer that hosts both libraries. It needs only include/ and the two built files.
#include <windows.h>

#include <windowsx.h>

#include <exception>
#include <string>

#include "cv_editor.h"
#include "encyclopedia.h"
#include "phrase_control.h"
#include "resource.h"

namespace {

// Cuts the program's own path at its last backslash, so C:\App\cv.exe gives C:\App\sample\. The
// backslash at the end is needed: the encyclopedia joins its file names straight on.
std::string DataFolder() {
    char path[MAX_PATH];
    const std::string program(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return program.substr(0, program.rfind('\\')) + "\\sample\\";
}

// Ties the dialog's controls to the two libraries. The order of the members counts: Item and
// PlaceOf need window_ first, and phrases_ connects to events_, which must therefore be built
// before it and destroyed after it.
class Host {
public:
    explicit Host(HWND window)
        : window_(window),
          cv_(Item(IDC_CV)),
          encyclopedia_(window, DataFolder()),
          phrases_(window, PlaceOf(IDC_PHRASES), DataFolder(), events_) {
        events_.onInsertString = [this](const std::wstring& text) { cv_.Insert(text); };
        events_.onSecondarySel = [this](const std::wstring& section, const std::wstring& title) {
            SetDlgItemTextW(window_, IDC_STATUS, (section + L": " + title).c_str());
        };
        AdoptButton(phrases_.Button());
        SetWindowLongPtrA(window_, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
        // In a single-line edit this raises EN_CHANGE, which DialogProc passes on to phrases_. The
        // pointer to this object must be stored by then, or the first name would be lost.
        SetDlgItemTextA(window_, IDC_NAME, "Alex Morgan");
    }

    // The window lives on until WinMain destroys it. With the pointer cleared, its late commands
    // no longer reach this object.
    ~Host() { SetWindowLongPtrA(window_, DWLP_USER, 0); }

    // Both libraries see a message before the host does.
    void RunMessageLoop() {
        for (MSG message;;) {
            // Peeking leaves the message in the queue. The idle work thus runs when the queue is
            // empty, just before GetMessage blocks.
            if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) ProcessDOTDllIdle();
            // 0 stands for WM_QUIT and -1 for an error; both end the loop.
            if (GetMessageA(&message, nullptr, 0, 0) <= 0) return;
            if (FilterDOTDllMsg(&message) || phrases_.PreTranslate(message)) continue;
            if (IsDialogMessageA(window_, &message)) continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

    // Messages arrive from CreateDialogA on, before a Host exists, so `host` can be null. WM_CLOSE
    // only ends the loop and counts as handled: the window must outlast the Host, which still uses
    // it while being destroyed.
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
        auto* const host = reinterpret_cast<Host*>(GetWindowLongPtrA(window, DWLP_USER));
        if (message == WM_COMMAND && host) host->OnCommand(LOWORD(wParam), HIWORD(wParam));
        if (message == WM_CLOSE) PostQuitMessage(EXIT_SUCCESS);
        return message == WM_INITDIALOG || message == WM_CLOSE;
    }

private:
    void OnCommand(int id, int notification) {
        if (id == IDC_NAME && notification == EN_CHANGE) phrases_.SetName(TextOf(IDC_NAME));
        if (id == IDC_WHOLE_JOB) phrases_.InsertWholeJob();
        if (id == IDC_ENCYCLOPEDIA) encyclopedia_.Show();
        if (id == IDC_SEARCH) ListMatches();
        if (id == IDC_MATCHES && notification == LBN_DBLCLK) InsertMatch();
    }

    void ListMatches() {
        const std::vector<DOTSearchResult> matches = encyclopedia_.Search(TextOf(IDC_QUERY));
        ListBox_ResetContent(Item(IDC_MATCHES));
        for (const DOTSearchResult& match : matches)
            ListBox_AddString(Item(IDC_MATCHES), match.title);
        SetDlgItemTextA(window_, IDC_STATUS,
                        matches.empty() ? "No occupation has all of those words."
                                        : "Double-click an occupation to put it into your CV.");
    }

    void InsertMatch() {
        const HWND list = Item(IDC_MATCHES);
        // Each line of the list was a DOTSearchResult title, so a buffer of that size holds it
        // with its NUL.
        char title[sizeof DOTSearchResult::title];
        // Without a selection the index is itself LB_ERR, the text cannot be fetched, and nothing
        // is inserted.
        if (ListBox_GetText(list, ListBox_GetCurSel(list), title) != LB_ERR) cv_.Insert(title);
    }

    // The control's button has no caption of its own, and the group box around it must not clip it.
    void AdoptButton(HWND button) {
        SetWindowTextA(button, "Insert phrases...");
        SetWindowFont(button, GetWindowFont(window_), FALSE);
        SetWindowLongA(button, GWL_STYLE, (GetWindowStyle(button) & ~WS_CLIPSIBLINGS) | WS_TABSTOP);
        // Puts the button right behind the placeholder in the Z order, which is also the dialog's
        // tab order.
        SetWindowPos(button, Item(IDC_PHRASES), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }

    HWND Item(int id) const { return GetDlgItem(window_, id); }

    // Returns at most 255 characters, cutting longer text; an empty control gives an empty string.
    std::string TextOf(int id) const {
        char text[256];
        return {text, GetDlgItemTextA(window_, id, text, sizeof text)};
    }

    RECT PlaceOf(int id) const {
        RECT place;
        GetWindowRect(Item(id), &place);
        // From screen coordinates to those of the dialog's client area, in which a child window is
        // placed.
        MapWindowRect(nullptr, window_, &place);
        return place;
    }

    HWND window_;
    CvEditor cv_;
    Encyclopedia encyclopedia_;
    PhraseEvents events_;
    PhraseControl phrases_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char*, int show) {
    OleInitialize(nullptr);  // Not CoInitialize: dragging and the clipboard need all of OLE.
    const HWND window =
        CreateDialogA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, Host::DialogProc);
    int result = EXIT_SUCCESS;
    try {
        // The inner scope ends the Host before the calls below, since its members still need the
        // window and OLE to revoke the drop target and release the control.
        Host host(window);
        ShowWindow(window, show);
        host.RunMessageLoop();
    } catch (const std::exception& error) {
        MessageBoxA(nullptr, error.what(), "CV Writer", MB_ICONERROR);
        result = EXIT_FAILURE;
    }
    DestroyWindow(window);
    OleUninitialize();
    return result;
}
