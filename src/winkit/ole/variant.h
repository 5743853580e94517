// An automation value that frees what it holds.
#pragma once

#include <ole2.h>

#include <string>

class Variant : public VARIANT {
public:
    Variant() { VariantInit(this); }
    explicit Variant(bool value);
    explicit Variant(short value);
    explicit Variant(long value);
    explicit Variant(const std::string& text);
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    ~Variant() { VariantClear(this); }

    // Hands the value, and the duty to clear it, to the caller.
    VARIANT Detach();
};
