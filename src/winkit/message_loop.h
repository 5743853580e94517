// The kit's share in a message loop. The loop itself is the host's.
#pragma once

#include <windows.h>

#include <memory>

#include "winkit/window.h"

namespace winkit {

// Offers a queued message to the objects of its window and of that window's parents, innermost
// first. True when one consumed it, so that it must be neither translated nor dispatched.
bool PreTranslate(MSG& message);

// Dispatches the messages that are waiting, without waiting for more: those that their handlers
// post wait for the next pump, and a few hundred at most go through at once. Any handler of the
// thread may run meanwhile. A request to quit is left in the queue for the host's loop. False when
// there was none to dispatch.
bool PumpPendingMessages();
// The same for the first of them alone.
bool PumpOneMessage();

// Lets go of a window object that a running handler may still be using, its own or a member's: at
// once when no handler is running, else at the next idle time.
void Retire(std::shared_ptr<CWnd> object);

// Lets go of the retired objects, unless a handler is running.
void DeleteRetiredWindows();

}  // namespace winkit
