#include "winkit/ole/com_object.h"

#include <atomic>

namespace {

std::atomic<long> lockCount;

}  // namespace

void ModuleLock::Acquire() { ++lockCount; }

void ModuleLock::Release() { --lockCount; }

bool ModuleLock::AnyHeld() { return lockCount > 0; }
