// The kerning pairs of one font.
#pragma once

#include <windows.h>

#include <vector>

class KerningTable {
public:
    // Reads the pairs of the font that is selected into `dc`.
    explicit KerningTable(HDC dc);

    // Pixels to add to the advance of `first` when `second` follows it.
    int Amount(char first, char second) const;

private:
    std::vector<KERNINGPAIR> pairs_;  // by first character, then by second
};
