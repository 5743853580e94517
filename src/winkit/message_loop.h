// The kit's share in a message loop. The loop itself is the host's.
#pragma once

#include <windows.h>

#include <memory>

#include "winkit/window.h"

namespace winkit {

// Offers a queued message to the objects of its window and of that window's parents, innermost
// first. True when one consumed it, so that it must be neither translated nor dispatched.
bool PreTranslate(MSG& message);

// Dispatches the messages that are waiting, without waiting for more. Any handler of the thread may
// run meanwhile. A request to quit is left in the queue for the host's loop.
void PumpPendingMessages();

// Deletes a window object, with its window, at a time when none of its handlers is running: at
// idle time, or when a later object is retired.
void Retire(std::unique_ptr<CWnd> object);

// Deletes the retired objects that can go by now.
void DeleteRetiredWindows();

}  // namespace winkit
