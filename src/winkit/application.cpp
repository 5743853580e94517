#include "winkit/application.h"

#include "winkit/guard.h"
#include "winkit/message_loop.h"
#include "winkit/module.h"

namespace {

const char* applicationName = nullptr;

}  // namespace

CWinApp::CWinApp(const char* name) { applicationName = name; }

CWinApp::~CWinApp() { applicationName = nullptr; }

std::string CWinApp::AppName() {
    if (applicationName) return applicationName;
    const std::string path = winkit::ModulePath();
    const std::string file = path.substr(path.find_last_of("\\/") + 1);
    return file.substr(0, file.rfind('.'));
}

BOOL CWinApp::OnDllEvent(DWORD reason) noexcept {
    if (reason == DLL_PROCESS_ATTACH) return winkit::Guarded(false, [&] { return InitInstance(); });
    if (reason == DLL_PROCESS_DETACH) winkit::Guarded([&] { ExitInstance(); });
    return TRUE;
}

bool CWinApp::PreTranslateMessage(MSG& message) { return winkit::PreTranslate(message); }

bool CWinApp::OnIdle(int) {
    winkit::DeleteRetiredWindows();
    return false;
}

void CWinApp::ExitInstance() {
    winkit::DeleteRetiredWindows();
    winkit::UnregisterWindowClasses();
}
