// A "WAVE" resource, played without waiting. Silent on a machine without a wave device.
#pragma once

#include <windows.h>

class CSubSound {
public:
    // The holder is empty afterwards when the resource is missing.
    void Load(HINSTANCE module, int id);
    bool IsLoaded() const { return data_ != nullptr; }

    // With `noInterrupt`, a sound that is still playing goes on and this one is dropped.
    void Play(bool noInterrupt) const;

    void Reset() { data_ = nullptr; }

private:
    const char* data_ = nullptr;  // belongs to the module
};
