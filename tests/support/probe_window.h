// An embedded window class that records what the viewer tells it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "viewer/records/embed_protocol.h"

// A window of class kClassName is 60 by 20 pixels and has two hotspots, its halves, which jump to
// 100 and 101. The window text "shy" keeps it hidden, "mute" makes it answer nothing, and "refuse"
// fails its creation. It copies itself as the text "[probe]" and as a DIB of 2 by 1 pixels.
struct ProbeWindow {
    static constexpr char kClassName[] = "Probe";
    static constexpr SIZE kSize{60, 20};

    // Registers the class with the test program, and forgets the windows made so far.
    static void Reset();

    // Every window made since then, in order; the records outlive their windows.
    static ProbeWindow& At(size_t index);
    static size_t Count();

    bool IsShown() const { return IsWindowVisible(window) != FALSE; }
    int Received(UINT message) const;
    // What it knows of itself, and where it is.
    std::string Described() const;

    HWND window = nullptr;
    EmbedCreateParams params;  // its texts are gone; see the two below
    std::string text;
    std::string titlePath;
    std::vector<UINT> messages;
    int focus = -1;  // which of its hotspots has the focus
    bool showsAll = false;
    bool highlighted = false;
    std::vector<int> hits;
    RECT drawnAt{};
};
