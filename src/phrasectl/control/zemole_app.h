// The module's application object.
#pragma once

#include "winkit/application.h"

// Readies common controls and the message box at start, and ends the skin at exit.
class CZEMOLEApp final : public CWinApp {
public:
    static CZEMOLEApp& Instance();

private:
    bool InitInstance() override;
    void ExitInstance() override;
};
