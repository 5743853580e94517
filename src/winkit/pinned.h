// Base of scope guards and window objects, which can be neither copied nor moved.
#pragma once

namespace winkit {

class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

}  // namespace winkit
