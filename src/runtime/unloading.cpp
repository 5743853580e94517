// Lets a shipped library leave the process without a trace of the C++ runtime that is linked into
// it.
//
// That runtime expects to stay until the process ends. It never frees its reserve for exceptions,
// and the threads library below it keeps a thread-local slot, two handles and several blocks for
// each time that it was loaded. The runtime only needs locks and one slot, so they are supplied
// here and that library stays out. Code that needs more of it (std::thread, say) will fail to link.

#include <windows.h>

#include <pthread.h>

#include <atomic>
#include <cerrno>

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

// One recursive lock stands for all of the runtime's mutexes, which it holds briefly and seldom.
// It is used before the first constructor and after the last destructor, so it can have neither.
class RuntimeLock {
public:
    void Enter() {
        const DWORD self = GetCurrentThreadId();
        for (DWORD holder = 0; !holder_.compare_exchange_strong(holder, self) && holder != self;
             holder = 0)
            Sleep(1);
        ++depth_;
    }

    void Leave() {
        if (--depth_ == 0) holder_ = 0;
    }

private:
    std::atomic<DWORD> holder_ = 0;
    int depth_ = 0;
};

constinit RuntimeLock runtimeLock;

// Holds each thread's thread-local variables. Unlike a TLS slot, it has them freed when the thread
// ends or the slot is given back.
DWORD threadSlot = FLS_OUT_OF_INDEXES;
void (*freeThreadData)(void*) = nullptr;

void WINAPI OnThreadDataDropped(void* data) {
    if (data && freeThreadData) freeThreadData(data);
}

struct RuntimeCleanup {
    ~RuntimeCleanup() {
        if (threadSlot != FLS_OUT_OF_INDEXES) FlsFree(threadSlot);
        __gnu_cxx::__freeres();
    }
};

// Constructed before every other static object, and so destroyed after them.
[[gnu::init_priority(101)]] RuntimeCleanup runtimeCleanup;

}  // namespace

int pthread_mutex_init(pthread_mutex_t*, const pthread_mutexattr_t*) { return 0; }

int pthread_mutex_destroy(pthread_mutex_t*) { return 0; }

int pthread_mutex_lock(pthread_mutex_t*) {
    runtimeLock.Enter();
    return 0;
}

int pthread_mutex_unlock(pthread_mutex_t*) {
    runtimeLock.Leave();
    return 0;
}

// A waiter may be woken without cause, so it can simply look again a moment later.
int pthread_cond_wait(pthread_cond_t*, pthread_mutex_t*) {
    runtimeLock.Leave();
    Sleep(1);
    runtimeLock.Enter();
    return 0;
}

int pthread_cond_broadcast(pthread_cond_t*) { return 0; }

int pthread_once(pthread_once_t* done, void (*initialize)()) {
    runtimeLock.Enter();
    if (!*done) initialize();
    *done = true;
    runtimeLock.Leave();
    return 0;
}

int pthread_key_create(pthread_key_t* key, void (*destructor)(void*)) {
    if (threadSlot != FLS_OUT_OF_INDEXES) return EAGAIN;
    freeThreadData = destructor;
    *key = threadSlot = FlsAlloc(OnThreadDataDropped);
    return threadSlot == FLS_OUT_OF_INDEXES ? EAGAIN : 0;
}

// Throwing an exception must not change what GetLastError answers.
void* pthread_getspecific(pthread_key_t key) {
    const DWORD lastError = GetLastError();
    void* const data = FlsGetValue(key);
    SetLastError(lastError);
    return data;
}

int pthread_setspecific(pthread_key_t key, const void* data) {
    return FlsSetValue(key, const_cast<void*>(data)) ? 0 : ENOMEM;
}
