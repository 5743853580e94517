// What a module tells the OLE layer about its creatable classes.
#pragma once

#include <ole2.h>

#include "winkit/ole/com_ptr.h"

// What only a control has.
struct OleControlInfo {
    const GUID& libraryId;
    WORD majorVersion;  // Of the type library, and of the stored properties.
    WORD minorVersion;
    const IID& dispatchId;
    const IID& eventsId;
    DWORD miscStatus;  // OLEMISC_ bits.
    UINT toolboxBitmap;
    const CLSID& propertyPage;
};

struct OleClass {
    const CLSID& classId;
    const char* progId;  // Registered only for a control.
    UINT typeName;       // String resource: the name that users see.
    ComPtr<IUnknown> (*create)();
    const OleControlInfo* control = nullptr;  // Null for a property page.
};
