// The compressor's window: a binary search tree of recent positions for each first byte.
#pragma once

#include <array>
#include <cstdint>

#include "bytes/bytes.h"
#include "engine/lz/lz_format.h"

class LzMatchFinder {
public:
    // Forgets all positions, and starts on `input`, which must outlive the calls below.
    void LzInitTrees(ByteSpan input);

    // Every position passes through one of these two, in order.

    // Enters `position`, and returns the longest match met on the way. More than kLzMaxLength bytes
    // must remain from there on.
    LzMatch LzFindMatch(size_t position);

    // No later match will read the byte at `position`.
    void Exclude(size_t position);

private:
    struct Node {
        size_t position = 0;
        std::array<Node*, 2> children{};
        Node** link = nullptr;  // the pointer that leads here; null when the node is in no tree
    };

    static void Attach(Node** link, Node* node);
    static void Replace(Node& old, Node& successor);
    static void LzDeleteNode(Node& node);
    size_t CommonLength(size_t earlier, size_t position) const;

    ByteSpan input_;
    std::array<Node*, 256> roots_{};
    std::array<Node, kLzWindowSize> nodes_{};     // by position modulo the window size
    std::array<bool, kLzWindowSize> unusable_{};  // likewise: excluded, or not reached yet
};
