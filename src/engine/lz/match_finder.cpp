/*
 * Looks for an earlier repeat of the bytes at a position by walking down a binary tree, and hangs
 * the new position where the walk ends. Nodes sit in a ring of window size, so entering or
 * excluding a position first removes the one 4096 back, and distances stay below 4096. Each node
 * knows the pointer that leads to it, so it can be unhooked without a search.
 */
#include "engine/lz/match_finder.h"

#include <algorithm>

void LzMatchFinder::LzInitTrees(ByteSpan input) {
    input_ = input;
    roots_.fill(nullptr);
    nodes_.fill({});
    unusable_.fill(true);
}

LzMatch LzMatchFinder::LzFindMatch(size_t position) {
    Node& node = nodes_[position % kLzWindowSize];
    LzDeleteNode(node);
    node = {.position = position};
    // Cleared before the search, because a match one byte back reads `position` itself as its
    // second byte.
    unusable_[position % kLzWindowSize] = false;

    LzMatch best;
    Node** link = &roots_[input_[position]];
    while (Node* other = *link) {
        const size_t length = CommonLength(other->position, position);
        if (length > best.length) {
            best = {.length = std::min(length, kLzMaxLength),
                    .distance = position - other->position};
        }
        if (length > kLzMaxLength) {
            Replace(*other, node);  // as good for every later match, and nearer
            return best;
        }
        // The sign only picks the branch; CommonLength() measures every candidate, so a match is
        // right whatever the tree's order.
        const auto difference =
            static_cast<int8_t>(input_[position + length] - input_[other->position + length]);
        link = &other->children[difference < 0];
    }
    Attach(link, &node);
    return best;
}

void LzMatchFinder::Exclude(size_t position) {
    LzDeleteNode(nodes_[position % kLzWindowSize]);
    unusable_[position % kLzWindowSize] = true;
}

void LzMatchFinder::Attach(Node** link, Node* node) {
    *link = node;
    if (node) node->link = link;
}

void LzMatchFinder::Replace(Node& old, Node& successor) {
    Attach(&successor.children[0], old.children[0]);
    Attach(&successor.children[1], old.children[1]);
    Attach(old.link, &successor);
    old.link = nullptr;
}

void LzMatchFinder::LzDeleteNode(Node& node) {
    if (!node.link) return;
    if (!node.children[0] || !node.children[1]) {
        Attach(node.link, node.children[0] ? node.children[0] : node.children[1]);
        node.link = nullptr;
        return;
    }
    Node* neighbour = node.children[0];
    while (neighbour->children[1]) neighbour = neighbour->children[1];
    // Detached first: if the neighbour is node's own child, this updates node.children[0] before
    // Replace() hands it on.
    Attach(neighbour->link, neighbour->children[0]);
    Replace(node, *neighbour);
}

// At most one more than the longest match, which tells a full repeat from one that just fits.
size_t LzMatchFinder::CommonLength(size_t earlier, size_t position) const {
    size_t length = 0;
    while (length <= kLzMaxLength && input_[earlier + length] == input_[position + length] &&
           !unusable_[(earlier + length) % kLzWindowSize]) {
        ++length;
    }
    return length;
}
