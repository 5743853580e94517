#include "phrasectl/control/zemole_app.h"

#include <commctrl.h>

#include "skin/module.h"

CZEMOLEApp& CZEMOLEApp::Instance() {
    static CZEMOLEApp application;
    return application;
}

bool CZEMOLEApp::InitInstance() {
    InitCommonControls();  // For the progress bars.
    return true;
}

void CZEMOLEApp::ExitInstance() {
    // If the host never released its control, the skin's hooks would outlive their code.
    SubTerminate();
    CWinApp::ExitInstance();
}
