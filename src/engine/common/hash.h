// The hash that turns a context string into the key of a title's "|CONTEXT" tree.
#pragma once

#include <cstdint>
#include <string_view>

// True for ASCII letters, digits, "!", "." and "_", unless the name is empty or begins with "!".
bool HashIsValidName(std::string_view name);

// Ignores letter case and is never 0, except that "0x" and eight hexadecimal digits spell a hash
// out.
uint32_t HashName(std::string_view name);
