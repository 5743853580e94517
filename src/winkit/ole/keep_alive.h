// Keeps a COM object alive while one of its windows handles a message.
#pragma once

#include "winkit/ole/com_ptr.h"
#include "winkit/pinned.h"

// The host may release an object from inside an event or a nested message loop. If this scope then
// holds the last reference, it passes that to the thread's message loop: the window procedures
// that called the scope are still running, and the object's end would take their windows away.
class KeepAlive : winkit::Pinned {
public:
    // `object` is null, or one of ours, whose `Release` tells the true count.
    explicit KeepAlive(IUnknown* object) : object_(object) {}
    ~KeepAlive();

private:
    ComPtr<IUnknown> object_;
};
