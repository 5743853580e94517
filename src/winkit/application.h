// CWinApp: the one object that starts and stops a library and serves the host's message loop.
#pragma once

#include <windows.h>

#include <string>

#include "winkit/pinned.h"

class CWinApp : winkit::Pinned {
public:
    // A library defines exactly one, as a static object.
    explicit CWinApp(const char* name = nullptr);
    virtual ~CWinApp();

    // The name given to the module's application object; else the module's file name without its
    // extension.
    static std::string AppName();

    // The whole of DllMain: runs InitInstance at load and ExitInstance at unload.
    BOOL OnDllEvent(DWORD reason) noexcept;

    // Lets the module's modeless dialogs handle their keys; true when the message was consumed.
    virtual bool PreTranslateMessage(MSG& message);

    // One step of idle work, counted from 0; true when there is more to do.
    virtual bool OnIdle(int count);

protected:
    // False fails the loading of the library.
    virtual bool InitInstance() { return true; }
    // Overrides destroy their windows and then call this, which frees what the kit still holds.
    virtual void ExitInstance();
};
