// A minimal OLE control container, which shows one control in a window of the test.
#pragma once

#include <ole2.h>

#include <string>
#include <vector>

#include "winkit/ole/com_ptr.h"

class ControlContainer {
public:
    // Activates `control` in place. With `reflects`, the site claims to send a control's
    // notifications back to it; the test then has to do so.
    ControlContainer(HWND parent, IUnknown* control, const RECT& position, bool reflects = false);
    // Closes the control and takes its site away.
    ~ControlContainer();

    HRESULT DoVerb(LONG verb);

    // The window that the control reports, and the push button, which may be a child of that.
    // Null while the control is not active.
    HWND Window() const;
    HWND Button() const;

    // What the control has told its site since the last call, such as "OnUIActivate".
    std::vector<std::string> TakeNotices();

private:
    class Site;

    ComPtr<Site> site_;
    ComPtr<IOleObject> control_;
};
