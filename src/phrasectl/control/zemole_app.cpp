#include "phrasectl/control/zemole_app.h"

#include <commctrl.h>

#include "phrasectl/art/art_ids.h"
#include "skin/message_box.h"
#include "skin/module.h"

CZEMOLEApp& CZEMOLEApp::Instance() {
    static CZEMOLEApp application;
    return application;
}

bool CZEMOLEApp::InitInstance() {
    InitCommonControls();                 // For the progress bars.
    SubSetMessageBoxId(IDD_MESSAGE_BOX);  // Tables can fail before the skin is started.
    return true;
}

void CZEMOLEApp::ExitInstance() {
    // If the host never released its control, the skin's hooks would outlive their code.
    SubTerminate();
    CWinApp::ExitInstance();
}
