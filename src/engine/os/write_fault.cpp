#include "engine/os/write_fault.h"

namespace {

std::atomic<WriteFault*> activeFault = nullptr;

}  // namespace

WriteFault::WriteFault(int nth, Kind kind) : nth_(nth), kind_(kind) { activeFault = this; }

WriteFault::~WriteFault() { activeFault = nullptr; }

bool WriteFault::FailsNextWrite() {
    WriteFault* fault = activeFault;
    if (!fault) return false;
    const int write = ++fault->writes_;
    return fault->kind_ == Kind::kOnce ? write == fault->nth_ : write >= fault->nth_;
}
